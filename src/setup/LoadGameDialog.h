// LOAD GAME's dialog: the saved games a player has, newest first: the
// autosaves under their heading, by game, turn and time, then the player's
// own saves (the user's saves folder and the data tree's) under theirs; the
// chosen one read and made ready to be played on.
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

constexpr const char* kAutosavesHeading = "-- AUTOSAVES --";
constexpr const char* kSavedGamesHeading = "-- SAVED GAMES --";

// Shows the load dialog and loads the chosen save for play
// (load_game_for_play), its terrain textures into pictures. A cancelled
// dialog changes nothing; a file the loader refuses is told to the player
// with the loader's message, and the game stays exactly as it was. True
// when a game was loaded.
bool load_game_dialog(platform::Application& app, Game& g, GraphicsSet& pictures);

}  // namespace thalvane
