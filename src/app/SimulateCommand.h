// thalvane simulate: plays missions headless with the autoplayer on side 1
// against the computer opponent, from their start or on from a saved game,
// and prints one line per game and a summary.
#pragma once

#include "app/ArgReader.h"

namespace thalvane::app {

// Runs the command; the exit status: 0 every game ended properly, 1 a game
// failed (setup, save, a broken invariant with --check, or a mission that
// did not end by its last turn), 2 bad options.
int run_simulate_command(ArgReader& args);

}  // namespace thalvane::app
