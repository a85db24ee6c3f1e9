// The enemy's reach over the next enemy phase: which of its units could
// strike a square, and with how many shots. Port guns strike what their
// pattern covers; ships sail their speed and fire over their pattern;
// aircraft strike within their speed of their base.
#pragma once

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// Shots a turn the enemy could fire at a unit of `type` standing on sq.
int danger_at(const Game& g, Square sq, int type);

}  // namespace thalvane::autoplayer
