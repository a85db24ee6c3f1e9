// The corner pieces of diagonal two-square ships. A ship lying diagonally
// reaches into the two squares beside its diagonal; each of them records a
// piece in the overlay grid (direction p towards the ship square it belongs
// to, drawn when the ship was visible) and counts its pieces in the units
// digit of its terrain code. Movement reads the same pieces as closed corners.
#pragma once

#include <cstdint>

#include "world/Game.h"

namespace thalvane {

enum class CornerMode : std::uint8_t { add = 0, remove = 1 };

// Adds or removes the corner pieces of ship id for its square and heading
// and redraws the two squares; nothing for an even heading.
void update_corner_pieces(Game& g, std::uint16_t id, CornerMode mode);

// A saved game holds no corner pieces: the first paint after a load adds
// those of every diagonal two-square ship in play, the player's first.
void add_corner_pieces_after_load(Game& g);

}  // namespace thalvane
