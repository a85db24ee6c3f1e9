// LOAD GAME: a saved game read and made ready to be played on. The main
// menu's LOAD GAME and the command line share it, so that a loaded game is
// resumed the same way wherever it was chosen.
#pragma once

#include <filesystem>

#include "setup/PrepareMission.h"
#include "world/Game.h"
#include "world/LoadResult.h"

namespace thalvane {

// Loads file into g as load_game does, then readies it: mission over
// cleared; the game marked loaded (the briefing builds nothing and offers no
// purchase) and to be resumed (the reload flag: the battle window starts a
// new player phase, which gives every player unit its shots); the computer's
// groups rebuilt from their ships in play and put back into the sea zones
// those ships were sent to. A refused file changes nothing in g.
LoadResult load_game_for_play(Game& g, const std::filesystem::path& file, const TextureSetLoader& load_textures = {});

}  // namespace thalvane
