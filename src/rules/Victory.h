// When the player's mission goal is tested and what result it gives. The
// immediate check runs after every order of the player; the end-of-turn check
// after every opponent phase. Both set mission over and the mission result;
// whoever finds mission over set runs EndMission.
#pragma once

#include "world/Game.h"

namespace thalvane {

// After a player's order: the goals that can be reached at any moment.
void CheckVictoryNow(Game& g);

// After the opponent phase: the goals bounded by the turn number.
void CheckVictoryEndOfTurn(Game& g);

// The result by turn (goals 1, 3, 5): minor victory up to byte 3's turn,
// victory up to byte 2's, major victory up to byte 1's, otherwise defeat.
int result_by_turn(const VictoryRecord& v, int turn);
// The result by count (goals 2, 4, 6): n at least byte 3, 2 or 1 gives a
// minor victory, a victory or a major victory, otherwise defeat.
int result_by_count(const VictoryRecord& v, int n);

}  // namespace thalvane
