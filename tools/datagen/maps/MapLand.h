// The land of a map under construction and the pieces that draw it.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/maps/MapDesign.h"
#include "datagen/maps/MapRaster.h"
#include "datagen/maps/SquareMap.h"

namespace thalvane::datagen {

using LandMap = SquareMap<RasterSquare>;

// The eight neighbours of a square as a mask of land (LandPieces.h); squares
// beyond the map's edge continue the edge.
std::uint8_t neighbour_mask(const LandMap& land, int column, int row);

// The design's shapes laid out, then: single squares jutting out of the coast
// or bitten into it smoothed away, the squares marked in keep_sea made sea,
// small waters cut off from the open sea filled in, and every square of the
// shape the piece set lacks mended (a diagonal filled, or the square given
// to the sea).
LandMap shape_land(const MapDesign& design, int width, int height, const SquareMap<bool>& keep_sea);

// Each port moved to the nearest square of the open sea (the largest body of
// water) that touches land and is not marked in keep_sea, at most four
// squares from where the design puts it. Throws when a port finds no coast.
std::vector<PortSite> settle_ports(const LandMap& land, const std::vector<PortSite>& ports,
                                   const SquareMap<bool>& keep_sea);

// The king-move distance from every square to the nearest land (to_land) or
// sea (otherwise); 0 on such a square, kFarAway when the map has none.
constexpr int kFarAway = 999;
SquareMap<int> distance_to(const LandMap& land, bool to_land);

// The land piece of every square, -1 for sea: coast pieces by their
// neighbours, full land by its relief and its distance from the sea, and a
// town beside each port.
SquareMap<std::int8_t> choose_pieces(const LandMap& land, const std::vector<PortSite>& ports, std::uint32_t seed);

}  // namespace thalvane::datagen
