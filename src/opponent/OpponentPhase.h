// The computer's phase of a turn, run by the turn sequence between the
// player's phases. Every move goes through the rules' order executor.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Plays the computer's side for one turn.
void RunOpponentPhase(Game& g);

}  // namespace thalvane
