// thalvane validate-data: checks a data tree as the game reads it and prints
// every problem as one line, then a summary.
#pragma once

#include "app/ArgReader.h"

namespace thalvane::app {

// Runs the command; the exit status: 0 no problem, 1 problems, 2 bad
// options or no tree to check.
int run_validate_data(ArgReader& args);

}  // namespace thalvane::app
