// The save that closing the battle window makes before the program ends: a
// normal saved game in the saves folder, which LOAD GAME lists and resumes
// at the turn that was running.
#pragma once

#include <string>

#include "world/Game.h"

namespace thalvane {

constexpr const char* kAutosaveName = "autosave.sav";

// Saves g as autosave.sav in the saves folder, replacing the last one, with
// the turn before the running one as its turn (as the turn report saves, so
// that loading it reports the running turn again). The sentence the player
// is told: where it was saved, or why it could not be.
std::string autosave(const Game& g);

}  // namespace thalvane
