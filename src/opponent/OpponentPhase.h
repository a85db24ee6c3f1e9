// The computer's phase of a turn, run by the turn sequence between the
// player's phases. Every move goes through the rules' order executor.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Plays the computer's side for one turn.
void RunOpponentPhase(Game& g);

// Readies the opponent when the battle window opens a mission, new or
// loaded: the sectors of every sea zone.
void InitialiseOpponent(Game& g);

}  // namespace thalvane
