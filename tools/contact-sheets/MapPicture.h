// A picture of a loaded map for people to look at, drawn from the graphics
// set much as the battle map draws its squares: the sea tile, sea
// objects, port and grid-line symbols, land pieces with the land texture
// under their green. Over it, each port's number on its holder's colour
// (gold: side 1, red: side 2) and the zones outlined (white: sea zones,
// orange: harbour zones, yellow: home zones of the nations in play).
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/gfx/Bitmap.h"
#include "world/GameState.h"

namespace thalvane::contact {

// The map of s drawn from set, whose terrain textures must be those of the
// map's texture row: 21 pixels a square for maps up to 48 squares, 14 for
// larger ones.
platform::Bitmap map_picture(const GameState& s, const GraphicsSet& set);

}  // namespace thalvane::contact
