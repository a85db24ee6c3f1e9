// Saving from a screen: the save dialog in the saves folder, proposing the
// game's own name for the save, then the save itself. The turn report and
// the HQ screen both save this way.
#pragma once

#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

// Shows the save dialog and, once a name is confirmed, saves the game with
// stored_turn as its turn. A cancelled dialog writes nothing; a name that
// cannot be used or a failed write is told to the player. True when saved.
bool save_game_dialog(platform::Application& app, const Game& g, int stored_turn);

}  // namespace thalvane
