// What one record needs of its map, before any fleet is looked at.
#pragma once

#include <string>

#include "app/validate/Findings.h"
#include "world/GameState.h"

namespace thalvane::validate {

// Checks the record in s (its scenario and victory records on its map, as
// record_map_state builds it): the ports its mission needs, both nations'
// home zones, the computer's way out of its home zone, the fixed placements
// on open sea and the escort port's place name. file names the map file.
void check_record_on_map(const std::string& file, const ScenarioRecord& r, const GameState& s, Findings& findings);

}  // namespace thalvane::validate
