// What a record's fleets need of its map: ports for their aircraft and land
// around those ports for the aircraft and the port guns.
#pragma once

#include <array>
#include <string>

#include "app/validate/Findings.h"
#include "setup/DeploymentFile.h"
#include "world/GameState.h"

namespace thalvane::validate {

// The guns each computer port may get: the hundreds of the record's port
// guns, and one more when a chance remains.
int guns_per_port(const ScenarioRecord& r);
// Ports of the map in s held by side (1 or 2).
int ports_held(const GameState& s, int side);

// Checks the fleets (the player's first) of record r on its map in s; file
// names the map file.
void check_fleets_on_map(const std::string& file, const ScenarioRecord& r, const GameState& s,
                         const std::array<DeploymentRecord, 2>& fleets, Findings& findings);

}  // namespace thalvane::validate
