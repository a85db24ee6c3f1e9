// What the briefing and the game list say about a mission: the objective of
// a side, the time limit, the victory threshold lines, the turn line and the
// level's name (the restriction lines are the world's, RestrictionLines.h). Built from the game state alone, so
// that every case can be checked without a window.
#pragma once

#include <array>
#include <string>

#include "world/GameState.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

// The objective of the side whose victory record is v: empty for mission
// type 0 and unknown types. The goal type's name takes a plural s unless
// byte 6 is 1 (also for an escort, whose count is byte 2). An escort names
// its port by the place name of the current scenario's set.
std::string objective_text(const GameState& s, const TypeCatalogue& types, const VictoryRecord& v);

// The game list's time limit: byte 10 for mission types 2, 4 and 6, else
// byte 2 (the victory threshold), then " TURNS".
std::string time_limit_text(const VictoryRecord& v);

// The briefing's three threshold lines (major victory, victory, minor
// victory): each threshold and the unit of its mission type, " TURNS",
// " FRIENDLY PORTS", " ESCORTED SHIPS", or nothing for types 0 and 6.
std::array<std::string, 3> threshold_lines(const VictoryRecord& v);

// "<turn>. TURN"; turn 0, before the first turn, reads "1. TURN".
std::string turn_line(int turn);

// "CADET", "CAPTAIN" or "ADMIRAL"; empty for another number.
std::string level_name(int difficulty);

}  // namespace thalvane
