// Where each kind of sea object may lie, and the scatter that places them.
#include "datagen/MapSeaObjects.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>

#include "datagen/MapNoise.h"

namespace thalvane::datagen {
namespace {

// The distance from land and from the nearest port a texture wants.
struct Placement {
  int land_min, land_max, port_max;
};
constexpr int kAnywhere = 99;

Placement placement_of(int texture) {
  static constexpr std::array<Placement, 21> kTable = {{
      {1, kAnywhere, kAnywhere},                                                // (unused)
      {2, 4, kAnywhere}, {2, 4, kAnywhere}, {2, 5, kAnywhere}, {2, 5, kAnywhere},  // islets
      {1, 3, kAnywhere}, {1, 3, kAnywhere},                                     // reefs
      {1, 2, kAnywhere}, {1, 2, kAnywhere},                                     // rocks
      {3, kAnywhere, kAnywhere},                                                // wreck
      {3, kAnywhere, kAnywhere},                                                // mine field
      {1, 1, 3},                                                                // lighthouse
      {1, kAnywhere, 3},                                                        // buoy
      {1, 3, kAnywhere}, {1, 3, kAnywhere},                                     // sandbanks
      {1, 4, kAnywhere}, {1, 4, kAnywhere},                                     // theatre features
      {3, kAnywhere, kAnywhere},                                                // fishing fleet
      {3, kAnywhere, kAnywhere},                                                // oil slick
      {1, kAnywhere, 3},                                                        // seaplane buoy
      {1, 1, 3},                                                                // fort
  }};
  if (texture < 1 || texture > 20) throw std::runtime_error("sea object " + std::to_string(texture) + " is not 1..20");
  return kTable[texture];
}

// King-move distance from every sea square to the nearest land, up to kAnywhere.
SquareMap<int> distance_from_land(const LandMap& land) {
  SquareMap<int> distance(land.width(), land.height(), kAnywhere);
  std::deque<std::pair<int, int>> open;
  for (int r = 1; r <= land.height(); ++r)
    for (int c = 1; c <= land.width(); ++c)
      if (land.at(c, r).land) distance.at(c, r) = 0, open.push_back({c, r});
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!land.inside(c + dx, r + dy) || distance.at(c + dx, r + dy) <= distance.at(c, r) + 1) continue;
        distance.at(c + dx, r + dy) = distance.at(c, r) + 1;
        open.push_back({c + dx, r + dy});
      }
  }
  return distance;
}

int chebyshev(int c0, int r0, int c1, int r1) { return std::max(std::abs(c0 - c1), std::abs(r0 - r1)); }

class Scatter {
 public:
  Scatter(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked)
      : design_(design), land_(land), blocked_(blocked), from_land_(distance_from_land(land)) {}

  // The first square in a fixed shuffled order that suits the texture at
  // the given spacing; false when there is none.
  bool place(int texture, int spacing, bool strict) {
    const Placement want = placement_of(texture);
    const std::uint32_t seed = static_cast<std::uint32_t>(design_.number * 131 + placed_.size());
    std::pair<double, std::pair<int, int>> best{2.0, {0, 0}};
    for (int r = 1; r <= land_.height(); ++r)
      for (int c = 1; c <= land_.width(); ++c) {
        if (!free_at(c, r, spacing) || (strict && !suits(want, c, r))) continue;
        best = std::min(best, {lattice_value(c, r, seed), {c, r}});
      }
    if (best.first > 1.0) return false;
    placed_.push_back({best.second.first, best.second.second, texture});
    return true;
  }
  std::vector<SeaObject> take() { return std::move(placed_); }

 private:
  bool free_at(int c, int r, int spacing) const {
    if (land_.at(c, r).land || blocked_.at(c, r)) return false;
    return std::none_of(placed_.begin(), placed_.end(),
                        [&](const SeaObject& o) { return chebyshev(o.column, o.row, c, r) < spacing; });
  }
  bool suits(const Placement& want, int c, int r) const {
    const int from_land = from_land_.at(c, r);
    if (from_land < want.land_min || from_land > want.land_max) return false;
    if (want.port_max == kAnywhere) return true;
    return std::any_of(design_.ports.begin(), design_.ports.end(),
                       [&](const PortSite& p) { return chebyshev(p.column, p.row, c, r) <= want.port_max; });
  }

  const MapDesign& design_;
  const LandMap& land_;
  const SquareMap<bool>& blocked_;
  SquareMap<int> from_land_;
  std::vector<SeaObject> placed_;
};

}  // namespace

std::vector<SeaObject> place_sea_objects(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked) {
  Scatter scatter(design, land, blocked);
  for (int texture : design.sea_objects) {
    const bool placed = scatter.place(texture, 4, true) || scatter.place(texture, 2, true) ||
                        scatter.place(texture, 4, false) || scatter.place(texture, 1, false);
    if (!placed) throw std::runtime_error("map " + std::to_string(design.number) + " has no sea left for its objects");
  }
  return scatter.take();
}

}  // namespace thalvane::datagen
