// Where each kind of sea object may lie, and the scatter that places them.
#include "datagen/MapSeaObjects.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "datagen/MapNoise.h"

namespace thalvane::datagen {
namespace {

// The distance from land and from the nearest port a texture wants.
struct Placement {
  // All three limits are inclusive and count squares as chebyshev does for ports. A port_max of
  // kAnywhere switches the port test off.
  int land_min, land_max, port_max;
};
constexpr int kAnywhere = kFarAway;

Placement placement_of(int texture) {
  // The row position is the texture number, so rows must not be reordered, and the filler at index
  // 0 saves an offset in the lookup.
  static constexpr std::array<Placement, 21> kTable = {{
      {0, 0, 0},                  // (no texture 0)
      {2, 4, kAnywhere},          // 1..4 islets
      {2, 4, kAnywhere},          //
      {2, 5, kAnywhere},          //
      {2, 5, kAnywhere},          //
      {1, 3, kAnywhere},          // 5, 6 reefs
      {1, 3, kAnywhere},          //
      {1, 2, kAnywhere},          // 7, 8 rocks
      {1, 2, kAnywhere},          //
      {3, kAnywhere, kAnywhere},  // 9 wreck
      {3, kAnywhere, kAnywhere},  // 10 mine field
      {1, 1, 3},                  // 11 lighthouse
      {1, kAnywhere, 3},          // 12 buoy
      {1, 3, kAnywhere},          // 13, 14 sandbanks
      {1, 3, kAnywhere},          //
      {1, 4, kAnywhere},          // 15, 16 the theatre's features
      {1, 4, kAnywhere},          //
      {3, kAnywhere, kAnywhere},  // 17 fishing fleet
      {3, kAnywhere, kAnywhere},  // 18 oil slick
      {1, kAnywhere, 3},          // 19 seaplane buoy
      {1, 1, 3},                  // 20 fort
  }};
  // The check has to come before the lookup, because operator[] of std::array does not test its
  // index.
  if (texture < 1 || texture > 20) throw std::runtime_error("sea object " + std::to_string(texture) + " is not 1..20");
  return kTable[texture];
}

// A diagonal step counts as one, so the squares within distance n form a block of side 2n + 1; (0,
// 0) to (3, 1) is 3.
int chebyshev(int c0, int r0, int c1, int r1) { return std::max(std::abs(c0 - c1), std::abs(r0 - r1)); }

class Scatter {
 public:
  // The distances from land are worked out once here, since placing objects does not change the
  // land. The three arguments are kept as references and must outlive the Scatter.
  Scatter(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked)
      : design_(design), land_(land), blocked_(blocked), from_land_(distance_to(land, true)) {}

  // The first square in a fixed shuffled order that suits the texture at
  // the given spacing; false when there is none.
  bool place(int texture, int spacing, bool strict) {
    const Placement want = placement_of(texture);
    // The count of objects already placed changes the seed, so each new object sees another
    // shuffle: on map 181 the first uses 181 * 131 = 23711, the second 23712. A failed attempt
    // leaves the count alone, so a looser retry keeps the same order.
    const std::uint32_t seed = static_cast<std::uint32_t>(design_.number * 131 + placed_.size());
    // 2.0 lies above any lattice value and marks that no square has been found yet.
    std::pair<double, std::pair<int, int>> best{2.0, {0, 0}};
    for (int r = 1; r <= land_.height(); ++r)
      for (int c = 1; c <= land_.width(); ++c) {
        // Dropping strict waives the wishes about land and ports, but never the rules of free_at.
        if (!free_at(c, r, spacing) || (strict && !suits(want, c, r))) continue;
        // The shuffled order is never built: the square with the smallest hash is its first, found
        // in one pass. Equal hashes fall back to the lower column, then the lower row.
        best = std::min(best, {lattice_value(c, r, seed), {c, r}});
      }
    // Nothing has been added at this point, so the caller can try again with looser terms.
    if (best.first > 1.0) return false;
    placed_.push_back({best.second.first, best.second.second, texture});
    return true;
  }
  // Moves the list out, and with it the record that free_at checks spacing against, so it belongs
  // after the last place.
  std::vector<SeaObject> take() { return std::move(placed_); }

 private:
  // A distance equal to spacing is allowed: objects three columns apart in one row clash at
  // spacing 4 but not at 2, and spacing 1 merely forbids sharing a square.
  bool free_at(int c, int r, int spacing) const {
    if (land_.at(c, r).land || blocked_.at(c, r)) return false;
    return std::none_of(placed_.begin(), placed_.end(),
                        [&](const SeaObject& o) { return chebyshev(o.column, o.row, c, r) < spacing; });
  }
  bool suits(const Placement& want, int c, int r) const {
    const int from_land = from_land_.at(c, r);
    if (from_land < want.land_min || from_land > want.land_max) return false;
    // Without this return, a map with no ports would refuse even textures that do not care about
    // ports, as any_of over an empty list is false.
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

// Objects are placed in the order the design lists them, so earlier ones get the wider choice and
// reordering the list moves objects.
std::vector<SeaObject> place_sea_objects(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked) {
  Scatter scatter(design, land, blocked);
  for (int texture : design.sea_objects) {
    // The || chain stops at the first success, so one object is placed per texture. Closer spacing
    // is tried before the placement wishes are given up, and without them the wide spacing is
    // tried again before mere separate squares.
    const bool placed = scatter.place(texture, 4, true) || scatter.place(texture, 2, true) ||
                        scatter.place(texture, 4, false) || scatter.place(texture, 1, false);
    // Reached when no unblocked, unoccupied sea square is left; build_map puts the map number in
    // front of the message.
    if (!placed) throw std::runtime_error("no sea left for its objects");
  }
  return scatter.take();
}

}  // namespace thalvane::datagen
