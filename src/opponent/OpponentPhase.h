// The computer's phase of a turn, run by the turn sequence between the
// player's phases through the game's hook. Every move goes through the
// rules' order executor.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Plays the computer's side for one turn.
void RunOpponentPhase(Game& g);

// Makes RunOpponentPhase the phase that g's turn sequence runs. Every way
// into a mission (a new game, a loaded one) calls it.
void InstallOpponent(Game& g);

// Readies the opponent when the battle window opens a mission, new or
// loaded: the sectors of every sea zone.
void InitialiseOpponent(Game& g);

}  // namespace thalvane
