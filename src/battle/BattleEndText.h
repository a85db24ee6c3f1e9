// What the player is told when a mission ends and the build has no mission
// end screen: the result and the score.
#pragma once

#include <string>

#include "world/GameState.h"

namespace thalvane {

// "MISSION OVER" and the result (DEFEAT, MINOR VICTORY, VICTORY, MAJOR
// VICTORY, MISSION ABORTED), then the score, on three lines.
std::string battle_end_text(const GameState& s);

}  // namespace thalvane
