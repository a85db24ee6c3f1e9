// The busy wait that paces every animation and banner of the game.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Allowance taken off every pause: a request of this much or less returns at once.
constexpr int kPauseAllowanceMs = 15;

// Waits ms - 15 milliseconds through the view; 15 ms or less return at once,
// so the 10 ms pauses after banner repaints cost nothing.
void pause(Game& g, int ms);

}  // namespace thalvane
