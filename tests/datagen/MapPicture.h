// A picture of a loaded map for people to look at, drawn from the data
// tree's sheets much as the battle map draws its squares: the sea tile, sea
// objects, port and grid-line symbols, land pieces with the land texture
// under their green. Over it, each port's number on its holder's colour
// (gold: side 1, red: side 2) and the zones outlined (white: sea zones,
// orange: harbour zones, yellow: home zones of the nations in play).
#pragma once

#include <filesystem>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureList.h"
#include "world/GameState.h"

namespace thalvane::datagen {

// The pictures a map is drawn from.
struct MapArt {
  platform::PictureList sea{42, 42, true};       // MR_POZ
  platform::PictureList symbols{42, 42, true};   // MR_SIM
  platform::PictureList textures{42, 42, true};  // one row of MR_TEX
  platform::PictureList pieces{42, 42, true};    // MR_ZEM
  platform::PictureList land{42, 42, false};     // jungleMEGA
};

// The sheets of the tree at root cut the way the game cuts them, with the
// sea textures of a texture row.
MapArt map_art(const std::filesystem::path& root, int texture_row);

// The map of s: 21 pixels a square for maps up to 48 squares, 14 for larger ones.
platform::Bitmap map_picture(const GameState& s, const MapArt& art);

}  // namespace thalvane::datagen
