// The game list's choice of a catalogue record, without the screen: what
// choosing a row writes into the game state before the briefing.
#pragma once

#include <vector>

#include "world/Game.h"
#include "world/LoadResult.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

// Chooses record n (1-based) of records; the game type becomes its kind. A
// mission or death match takes its key, number, map, nations and starting
// points, resets and loads the map and loads the scenario (with the
// difficulty adjustment). A campaign takes its first mission's key and its
// nation and fills the campaign record (number, key, name, position 1); the
// briefing loads its first mission. Fails when there is no record n, or the
// scenario or map cannot be loaded; every failure is also a line on stderr.
LoadResult choose_game(Game& g, const std::vector<ScenarioRecord>& records, int n);

}  // namespace thalvane
