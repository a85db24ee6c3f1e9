// A picture of a loaded map for people to look at: the land pieces of
// MR_ZEM.BMP on a blue sea, ports (gold: side 1, red: side 2; large: major)
// with their numbers, sea objects as dots, and the zones outlined (white:
// sea zones, orange: harbour zones, yellow: home zones of nations in play).
#pragma once

#include <filesystem>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureList.h"
#include "world/GameState.h"

namespace thalvane::datagen {

// The land pieces cut from a MR_ZEM.BMP file the way the game cuts them.
platform::PictureList land_pieces_from(const std::filesystem::path& sheet_file);

// The map of s: 21 pixels a square for maps up to 48 squares, 14 for larger ones.
platform::Bitmap map_picture(const GameState& s, const platform::PictureList& pieces);

}  // namespace thalvane::datagen
