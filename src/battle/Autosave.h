// The battle window's autosaves (setup/Autosaves.h): one at the start of
// every player phase, so that a crash or a kill loses at most the turn in
// progress, and one when the window is closed or the program is asked to
// end while a battle runs. The latter is the newest of the three, the one
// `--continue` opens.
#pragma once

#include <string>

#include "world/Game.h"

namespace thalvane {

// Writes g as the newest autosave, with the turn before the running one as
// its turn (as the turn report saves, so that loading it goes on with the
// running turn). Empty when it is saved, else why not.
std::string autosave(const Game& g);

// Autosaves g and says so in a sentence for the player: where LOAD GAME
// lists it, or why it could not be saved.
std::string autosave_on_closing(const Game& g);

}  // namespace thalvane
