// Enemy airfields: the aircraft about a port strike together at whatever
// comes within reach, so the carriers sent against one must match it.
#pragma once

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// Shots a turn of the enemy aircraft about the one at `aircraft`: those
// within four squares of it.
int airfield_shots(const Game& g, Square aircraft);

}  // namespace thalvane::autoplayer
