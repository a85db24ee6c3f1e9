// thalvane setup: prepares one scenario of the catalogue headlessly and
// writes its initial state as a saved game at turn 0.
#pragma once

#include <string>

#include "app/ArgReader.h"
#include "setup/SetupReport.h"
#include "world/GameState.h"

namespace thalvane::app {

// The one line the command prints: scenario number, key and name, map
// size, each side's units, groups, ports and every unit not placed.
std::string setup_summary(const GameState& s, const SetupResult& result);

// Runs the command; the exit status: 0 done, 1 the setup or the save
// failed, 2 bad options.
int run_setup_command(ArgReader& args);

}  // namespace thalvane::app
