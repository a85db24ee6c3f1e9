// The zone list of a map: the four home zones, the design's sea zones, and a
// harbour zone of 6 squares around every port, all linked to their
// neighbours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "datagen/maps/MapDesign.h"
#include "datagen/maps/MapLand.h"

namespace thalvane::datagen {

constexpr int kHarbourZoneSize = 6;
constexpr int kHomeBlock = 6;  // a home zone places ships in a 6 x 6 block
constexpr int kZoneLinks = 5;

// One zone line of the map file.
struct BuiltZone {
  int number = 0;
  std::uint8_t size = 0, X0 = 0, Y0 = 0;  // size: placement direction for a home zone
  std::array<std::uint8_t, kZoneLinks> links{};
  std::uint8_t nation = 0;
  std::uint8_t port = 0;
};

// The start squares of a port garrison, from the zone origin, with the way
// each one steps along its row while the square is taken.
struct GarrisonStart {
  int dx, dy, step;
};
constexpr std::array<GarrisonStart, 3> kGarrisonStarts = {{{1, 1, 1}, {4, 1, -1}, {1, 4, 1}}};

// Zones 1..4 (home zones; a nation without a site gets nation 0), then the
// sea zones in design order, then one harbour zone per port in port order.
// Sea zones link to the sea zones beside them, harbour zones to the sea zone
// around their port and back, home zones to the sea zones they touch.
// Throws when a zone would need more than five links.
std::vector<BuiltZone> build_zones(const MapDesign& design, const LandMap& land);

}  // namespace thalvane::datagen
