// Shaping the land of a map and choosing its pieces.
#include "datagen/maps/MapLand.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>

#include "datagen/Paint.h"
#include "datagen/terrain/LandPieces.h"
#include "world/Grid.h"

namespace thalvane::datagen {
namespace {

struct Offset {
  int dx, dy;
  std::uint8_t bit;
};
constexpr std::array<Offset, 8> kNeighbours = {{{0, -1, kNorth},
                                                {1, -1, kNorthEast},
                                                {1, 0, kEast},
                                                {1, 1, kSouthEast},
                                                {0, 1, kSouth},
                                                {-1, 1, kSouthWest},
                                                {-1, 0, kWest},
                                                {-1, -1, kNorthWest}}};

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

// Noise over map squares repeats only beyond the largest map.
constexpr int kNoisePeriod = 480;

// Waters of fewer squares than this, cut off from the rest of the sea, are filled.
constexpr int kSmallestWater = 12;

using Squares = std::vector<Square>;

// The squares of one body of water, reached by king moves as ships move.
Squares water_body(const LandMap& land, SquareMap<bool>& seen, Square start) {
  Squares squares{start};
  seen.at(start.column, start.row) = true;
  for (std::size_t next = 0; next < squares.size(); ++next) {
    const Square s = squares[next];
    for (const Offset& o : kNeighbours) {
      const int c = s.column + o.dx, r = s.row + o.dy;
      if (!land.inside(c, r) || land.at(c, r).land || seen.at(c, r)) continue;
      seen.at(c, r) = true;
      squares.push_back({c, r});
    }
  }
  return squares;
}

// Every body of water of the map.
std::vector<Squares> water_bodies(const LandMap& land) {
  SquareMap<bool> seen(land.width(), land.height(), false);
  std::vector<Squares> bodies;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column)
      if (!land.at(column, row).land && !seen.at(column, row)) bodies.push_back(water_body(land, seen, {column, row}));
  return bodies;
}

// The squares of the largest body of water.
SquareMap<bool> open_sea(const LandMap& land) {
  const std::vector<Squares> bodies = water_bodies(land);
  SquareMap<bool> sea(land.width(), land.height(), false);
  const auto largest = std::max_element(bodies.begin(), bodies.end(),
                                        [](const Squares& a, const Squares& b) { return a.size() < b.size(); });
  if (largest != bodies.end())
    for (const Square& s : *largest) sea.at(s.column, s.row) = true;
  return sea;
}

bool touches_land(const LandMap& land, int column, int row) {
  for (const Offset& o : kNeighbours)
    if (land.inside(column + o.dx, row + o.dy) && land.at(column + o.dx, row + o.dy).land) return true;
  return false;
}

void fill_small_waters(LandMap& land, const SquareMap<bool>& keep_sea) {
  for (const Squares& body : water_bodies(land)) {
    if (static_cast<int>(body.size()) >= kSmallestWater) continue;
    for (const Square& s : body)
      if (!keep_sea.at(s.column, s.row)) land.at(s.column, s.row) = {true, 1};
  }
}

// The free square of the open sea on the coast nearest to a port's design
// spot, at most kReach squares away; {0, 0} when there is none.
Square nearest_coast(const LandMap& land, const SquareMap<bool>& sea, const SquareMap<bool>& taken, PortSite want) {
  constexpr int kReach = 4;
  int best = 2 * kReach * kReach + 1;
  Square found;
  for (int r = want.row - kReach; r <= want.row + kReach; ++r)
    for (int c = want.column - kReach; c <= want.column + kReach; ++c) {
      const int d = (c - want.column) * (c - want.column) + (r - want.row) * (r - want.row);
      if (d >= best || !land.inside(c, r) || !sea.at(c, r) || taken.at(c, r) || !touches_land(land, c, r)) continue;
      best = d;
      found = {c, r};
    }
  return found;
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

// Mends until no square of the missing shape is left; the passes are bounded
// in case mends undo each other.
void mend_missing_shapes(LandMap& land, const SquareMap<bool>& keep_sea) {
  for (int pass = 0; pass < land.width() * land.height(); ++pass) {
    bool mended = false;
    for (int row = 1; row <= land.height(); ++row)
      for (int column = 1; column <= land.width(); ++column) mended |= mend_missing_shape(land, keep_sea, column, row);
    if (!mended) return;
  }
  throw std::runtime_error("the coast cannot be mended");
}

// The land class of a square of full land. Relief 0 flat, 1 low, 2 hilly,
// 3 mountainous (deeper inland the land rises), 4 bare rock or ice.
LandClass class_of(int relief, int depth, double noise) {
  switch (relief) {
    case 0:
      return noise < 0.3 ? kForest : kPlain;
    case 1:
      return noise < 0.45 ? kForest : noise > 0.82 && depth >= 3 ? kHills : kPlain;
    case 2:
      return depth >= 3 && noise > 0.4 ? kHills : noise < 0.5 ? kForest : kPlain;
    case 3:
      return depth >= 3 && noise > 0.45 ? kMountains : noise < 0.4 ? kForest : kHills;
    default:
      return kMountains;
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
  const SquareMap<bool> sea = open_sea(land);
  SquareMap<bool> taken = keep_sea;
  std::vector<PortSite> settled;
  for (const PortSite& want : ports) {
    const Square found = nearest_coast(land, sea, taken, want);
    if (found.column == 0)
      throw std::runtime_error("no coast near the port at (" + std::to_string(want.column) + ", " +
                               std::to_string(want.row) + ")");
    taken.at(found.column, found.row) = true;
    settled.push_back({found.column, found.row});
  }
  return settled;
}

SquareMap<int> distance_to(const LandMap& land, bool to_land) {
  SquareMap<int> distance(land.width(), land.height(), kFarAway);
  std::deque<Square> open;
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column)
      if (land.at(column, row).land == to_land) distance.at(column, row) = 0, open.push_back({column, row});
  for (; !open.empty(); open.pop_front()) {
    const Square s = open.front();
    for (const Offset& o : kNeighbours) {
      const int c = s.column + o.dx, r = s.row + o.dy;
      if (!land.inside(c, r) || distance.at(c, r) <= distance.at(s.column, s.row) + 1) continue;
      distance.at(c, r) = distance.at(s.column, s.row) + 1;
      open.push_back({c, r});
    }
  }
  return distance;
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
  const SquareMap<int> depth = distance_to(land, false);
  for (int row = 1; row <= land.height(); ++row)
    for (int column = 1; column <= land.width(); ++column) {
      if (!land.at(column, row).land) continue;
      const int coast = coast_piece(neighbour_mask(land, column, row));
      const double noise = tiled_noise(column, row, kNoisePeriod, 3, static_cast<int>(seed));
      pieces.at(column, row) = static_cast<std::int8_t>(
          coast >= 0 ? coast : class_of(land.at(column, row).relief, depth.at(column, row), noise));
    }
  for (const PortSite& port : ports) place_town(pieces, port);
  return pieces;
}

}  // namespace thalvane::datagen
