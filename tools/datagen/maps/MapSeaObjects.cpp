// Where each kind of sea object may lie, and the scatter that places them.
#include "datagen/maps/MapSeaObjects.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "datagen/Paint.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {
namespace {

// Where a sea object goes: its distance from land and from the nearest port.
struct Placement {
  int texture;
  // Limits are inclusive king-move distances; a port_max of kAnywhere drops the port condition.
  int land_min, land_max, port_max;
};
// Equals what distance_to gives every square of a map without land, so kinds with this land_max
// still fit there.
constexpr int kAnywhere = kFarAway;

Placement placement_of(int texture) {
  using namespace sea_textures;
  static constexpr Placement kTable[] = {
      {kIsletTiny, 2, 4, kAnywhere},        {kIsletSmall, 2, 4, kAnywhere},
      {kIsletMedium, 2, 5, kAnywhere},      {kIsletLarge, 2, 5, kAnywhere},
      {kReef, 1, 3, kAnywhere},             {kReefWide, 1, 3, kAnywhere},
      {kRock, 1, 2, kAnywhere},             {kRocks, 1, 2, kAnywhere},
      {kWreck, 3, kAnywhere, kAnywhere},    {kMineField, 3, kAnywhere, kAnywhere},
      {kLighthouse, 1, 1, 3},               {kBuoy, 1, kAnywhere, 3},
      {kSandbank, 1, 3, kAnywhere},         {kSandbankLong, 1, 3, kAnywhere},
      {kTheatreFeature, 1, 4, kAnywhere},   {kTheatreFeatureOther, 1, 4, kAnywhere},
      {kFishingFleet, 3, kAnywhere, kAnywhere}, {kOilSlick, 3, kAnywhere, kAnywhere},
      {kSeaplaneBuoy, 1, kAnywhere, 3},     {kCoastalFort, 1, 1, 3},
  };
  for (const Placement& p : kTable)
    if (p.texture == texture) return p;
  throw std::runtime_error("sea object " + std::to_string(texture) + " is not a map object's texture (1..20)");
}

// The king-move measure distance_to also uses: (2, 3) to (5, 4) gives 3.
int chebyshev(int c0, int r0, int c1, int r1) { return std::max(std::abs(c0 - c1), std::abs(r0 - r1)); }

class Scatter {
 public:
  Scatter(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked)
      : design_(design), land_(land), blocked_(blocked), from_land_(distance_to(land, true)) {}

  // The first square in a fixed shuffled order that suits the texture at
  // the given spacing; false when there is none.
  bool place(int texture, int spacing, bool strict) {
    const Placement want = placement_of(texture);
    // The count of objects already placed enters the seed, so each object gets its own order,
    // while looser retries for the same object keep theirs.
    const int seed = design_.number * 131 + static_cast<int>(placed_.size());
    // 2.0 marks "nothing found"; the test after the scan relies on hash01 never exceeding 1.
    std::pair<double, std::pair<int, int>> best{2.0, {0, 0}};
    for (int r = 1; r <= land_.height(); ++r)
      for (int c = 1; c <= land_.width(); ++c) {
        if (!free_at(c, r, spacing) || (strict && !suits(want, c, r))) continue;
        // Keeping the smallest hash picks the first square of the shuffled order without sorting;
        // equal hashes fall to the lower column, then the lower row.
        best = std::min(best, {hash01(c, r, seed), {c, r}});
      }
    if (best.first > 1.0) return false;
    placed_.push_back({best.second.first, best.second.second, texture});
    return true;
  }
  // Call this last: it empties placed_, which both the spacing test and the seed depend on.
  std::vector<SeaObject> take() { return std::move(placed_); }

 private:
  bool free_at(int c, int r, int spacing) const {
    if (land_.at(c, r).land || blocked_.at(c, r)) return false;
    // With spacing 4, an object at column 10 rules out column 13 of its row but not 14; spacing 1
    // rules out only its own square.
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
  // Computed once at construction, so the land must not change while the scatter is in use.
  SquareMap<int> from_land_;
  std::vector<SeaObject> placed_;
};

}  // namespace

std::vector<SeaObject> place_sea_objects(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked) {
  Scatter scatter(design, land, blocked);
  for (int texture : design.sea_objects) {
    // Attempts run from strictest to loosest and stop at the first success; a failed one places
    // nothing. Spacing gives way before the land and port limits do, and the last attempt accepts
    // any unblocked sea square not yet taken.
    const bool placed = scatter.place(texture, 4, true) || scatter.place(texture, 2, true) ||
                        scatter.place(texture, 4, false) || scatter.place(texture, 1, false);
    if (!placed) throw std::runtime_error("no sea left for its objects");
  }
  return scatter.take();
}

}  // namespace thalvane::datagen
