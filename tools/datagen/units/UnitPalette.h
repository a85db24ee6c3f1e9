// The colours units are drawn in. The player's units are grey-blue with light
// decks and blue marks, the computer's dark red-brown with red marks; port
// guns and the generic corner pieces are in neutral greys because both sides
// draw them. No colour is pure white (the transparent colour of unit
// pictures) or the pure green (0, 128, 0) that squares replace by land.
#pragma once

#include <array>
#include <cstddef>

#include "platform/gfx/Color.h"

namespace thalvane::datagen {

enum class Side { player, computer, neutral };

// What a colour is used for.
enum class Role : std::size_t {
  outline,         // silhouette edge of hulls, wings and decks
  hull,            // hull sides
  deck,            // main deck
  superstructure,  // deckhouses, conning towers
  bridge,          // bridges, islands, parked aircraft: the light tops
  structure_edge,  // edge of superstructure and turrets
  turret,          // gun houses
  gun,             // barrels, masts, booms
  funnel,          // funnel casing
  funnel_top,      // funnel opening
  hatch,           // holds, elevators, racks
  flight_deck,     // carrier deck
  marking,         // deck lines and landing marks
  accent,          // the side's colour mark
  sub_hull,        // submarine hull, dark and low
  body,            // aircraft fuselage and wings
  canopy,          // cockpit glass
  engine,          // engine cowlings
  concrete,        // gun emplacement floor
  sandbag,         // emplacement rim
  count
};

using Palette = std::array<platform::Color, std::size_t(Role::count)>;

// The colours of one side.
const Palette& palette(Side side);

inline platform::Color colour(Side side, Role role) { return palette(side)[std::size_t(role)]; }

}  // namespace thalvane::datagen
