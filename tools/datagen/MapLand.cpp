// Shaping the land of a map and choosing its pieces.
#include "datagen/MapLand.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>

#include "datagen/LandPieces.h"
#include "datagen/MapNoise.h"

namespace thalvane::datagen {
namespace {

struct Offset {
  int dx, dy;
  std::uint8_t bit;
};
constexpr std::array<Offset, 8> kNeighbours = {{{0, -1, kNorth}, {1, -1, kNorthEast}, {1, 0, kEast},
                                                {1, 1, kSouthEast}, {0, 1, kSouth}, {-1, 1, kSouthWest},
                                                {-1, 0, kWest}, {-1, -1, kNorthWest}}};

int orthogonal_land(const LandMap& land, int column, int row) {
  int n = 0;
  for (const Offset& o : kNeighbours)
    if ((o.dx == 0 || o.dy == 0) && land.clamped(column + o.dx, row + o.dy).land) ++n;
  return n;
}

// One pass that takes away the single squares the coast noise leaves
// sticking out into the sea and fills the single squares it bites out of the
// land. One pass only: a thin ridge loses at most its two end squares.
void smooth_coast(LandMap& land) {
  const LandMap before = land;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column) {
      const int sides = orthogonal_land(before, column, row);
      RasterSquare& square = land.at(column, row);
      if (square.land && sides <= 1) square = {};
      if (!square.land && sides >= 3) square = {true, before.clamped(column, row - 1).relief};
    }
}

// Waters of fewer squares than this, cut off from the rest of the sea, are filled.
constexpr int kSmallestWater = 12;

// The squares of one body of water, reached by king moves as ships move.
std::vector<Spot> water_body(const LandMap& land, SquareMap<int>& body_of, int column, int row, int body) {
  std::vector<Spot> squares;
  std::deque<std::pair<int, int>> open{{column, row}};
  body_of.at(column, row) = body;
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    squares.push_back({double(c), double(r)});
    for (const Offset& o : kNeighbours) {
      const int nc = c + o.dx, nr = r + o.dy;
      if (!land.inside(nc, nr) || land.at(nc, nr).land || body_of.at(nc, nr) != 0) continue;
      body_of.at(nc, nr) = body;
      open.push_back({nc, nr});
    }
  }
  return squares;
}

// The squares of the largest body of water.
SquareMap<bool> open_sea(const LandMap& land) {
  SquareMap<int> body_of(land.width(), land.height(), 0);
  std::vector<Spot> largest;
  int bodies = 0;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column) {
      if (land.at(column, row).land || body_of.at(column, row) != 0) continue;
      auto squares = water_body(land, body_of, column, row, ++bodies);
      if (squares.size() > largest.size()) largest = std::move(squares);
    }
  SquareMap<bool> sea(land.width(), land.height(), false);
  for (const Spot& s : largest) sea.at(int(s.x), int(s.y)) = true;
  return sea;
}

bool touches_land(const LandMap& land, int column, int row) {
  for (const Offset& o : kNeighbours)
    if (land.inside(column + o.dx, row + o.dy) && land.at(column + o.dx, row + o.dy).land) return true;
  return false;
}

void fill_small_waters(LandMap& land, const SquareMap<bool>& keep_sea) {
  SquareMap<int> body_of(land.width(), land.height(), 0);
  int bodies = 0;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column) {
      if (land.at(column, row).land || body_of.at(column, row) != 0) continue;
      const auto squares = water_body(land, body_of, column, row, ++bodies);
      if (static_cast<int>(squares.size()) >= kSmallestWater) continue;
      for (const Spot& s : squares) {
        RasterSquare& square = land.at(int(s.x), int(s.y));
        if (!keep_sea.at(int(s.x), int(s.y))) square = {true, 1};
      }
    }
}

// Mends one square of the missing shape; true when the square was one.
bool mend_missing_shape(LandMap& land, const SquareMap<bool>& keep_sea, int column, int row) {
  if (!land.at(column, row).land || reduced_mask(neighbour_mask(land, column, row)) != kMissingShape) return false;
  for (const Offset& o : kNeighbours) {
    const int c = column + o.dx, r = row + o.dy;
    if (o.dx == 0 || o.dy == 0 || !land.inside(c, r) || keep_sea.at(c, r)) continue;
    land.at(c, r) = land.at(column, row);
    return true;
  }
  land.at(column, row) = {};
  return true;
}

// Each mend adds land for good or takes away a square that can never come
// back, so the passes end.
void mend_missing_shapes(LandMap& land, const SquareMap<bool>& keep_sea) {
  for (int pass = 0; pass < land.width() * land.height(); ++pass) {
    bool mended = false;
    for (int row = 1; row <= land.height(); ++row)
      for (int column = 1; column <= land.width(); ++column) mended |= mend_missing_shape(land, keep_sea, column, row);
    if (!mended) return;
  }
  throw std::runtime_error("the coast cannot be mended");
}

// Squares between each land square and the nearest sea (1 for a coast square).
SquareMap<int> distance_from_sea(const LandMap& land) {
  SquareMap<int> distance(land.width(), land.height(), 0);
  std::deque<std::pair<int, int>> open;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column)
      if (!land.at(column, row).land) open.push_back({column, row});
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    for (const Offset& o : kNeighbours) {
      const int nc = c + o.dx, nr = r + o.dy;
      if (!land.inside(nc, nr) || !land.at(nc, nr).land || distance.at(nc, nr) != 0) continue;
      distance.at(nc, nr) = distance.at(c, r) + 1;
      open.push_back({nc, nr});
    }
  }
  return distance;
}

// The land class of a square of full land. Relief 0 flat, 1 low, 2 hilly,
// 3 mountainous; deeper inland the land rises.
LandClass class_of(int relief, int depth, double noise) {
  switch (relief) {
    case 0: return noise < 0.3 ? kForest : kPlain;
    case 1: return noise < 0.45 ? kForest : noise > 0.82 && depth >= 3 ? kHills : kPlain;
    case 2: return depth >= 3 && noise > 0.4 ? kHills : noise < 0.5 ? kForest : kPlain;
    default: return depth >= 3 && noise > 0.45 ? kMountains : noise < 0.4 ? kForest : kHills;
  }
}

// The full-land square nearest to a port within two squares, if any: its town.
void place_town(SquareMap<std::int8_t>& pieces, const PortSite& port) {
  for (int d = 1; d <= 2; ++d)
    for (int dy = -d; dy <= d; ++dy)
      for (int dx = -d; dx <= d; ++dx) {
        const int c = port.column + dx, r = port.row + dy;
        if (!pieces.inside(c, r) || pieces.at(c, r) < 0 || pieces.at(c, r) >= kFirstCoastPiece) continue;
        pieces.at(c, r) = kTown;
        return;
      }
}

}  // namespace

std::vector<PortSite> settle_ports(const LandMap& land, const std::vector<PortSite>& ports,
                                   const SquareMap<bool>& keep_sea) {
  constexpr int kReach = 4;
  const SquareMap<bool> sea = open_sea(land);
  std::vector<PortSite> settled;
  for (const PortSite& want : ports) {
    int best = kReach * kReach * 2 + 1;
    PortSite found{};
    for (int r = want.row - kReach; r <= want.row + kReach; ++r)
      for (int c = want.column - kReach; c <= want.column + kReach; ++c) {
        const int d = (c - want.column) * (c - want.column) + (r - want.row) * (r - want.row);
        const bool taken = std::any_of(settled.begin(), settled.end(), [&](PortSite p) { return p.column == c && p.row == r; });
        if (d >= best || !land.inside(c, r) || !sea.at(c, r) || keep_sea.at(c, r) || taken || !touches_land(land, c, r)) continue;
        best = d;
        found = {c, r};
      }
    if (found.column == 0) throw std::runtime_error("no coast near the port at (" + std::to_string(want.column) + ", " + std::to_string(want.row) + ")");
    settled.push_back(found);
  }
  return settled;
}

std::uint8_t neighbour_mask(const LandMap& land, int column, int row) {
  std::uint8_t mask = 0;
  for (const Offset& o : kNeighbours)
    if (land.clamped(column + o.dx, row + o.dy).land) mask |= o.bit;
  return mask;
}

LandMap shape_land(const MapDesign& design, int width, int height, const SquareMap<bool>& keep_sea) {
  LandMap land = rasterise(design.shapes, width, height, static_cast<std::uint32_t>(design.number));
  smooth_coast(land);
  for (int row = 1; row <= height; ++row)
    for (int column = 1; column <= width; ++column)
      if (keep_sea.at(column, row)) land.at(column, row) = {};
  fill_small_waters(land, keep_sea);
  mend_missing_shapes(land, keep_sea);
  return land;
}

SquareMap<std::int8_t> choose_pieces(const LandMap& land, const std::vector<PortSite>& ports, std::uint32_t seed) {
  SquareMap<std::int8_t> pieces(land.width(), land.height(), -1);
  const SquareMap<int> depth = distance_from_sea(land);
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column) {
      if (!land.at(column, row).land) continue;
      const int coast = coast_piece(neighbour_mask(land, column, row));
      const double noise = value_noise(column, row, 2.5, seed);
      pieces.at(column, row) = static_cast<std::int8_t>(
          coast >= 0 ? coast : class_of(land.at(column, row).relief, depth.at(column, row), noise));
    }
  for (const PortSite& port : ports) place_town(pieces, port);
  return pieces;
}

}  // namespace thalvane::datagen
