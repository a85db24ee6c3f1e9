// The program's commands: starting the game (no command word) and the tools
// that run without a window (setup, simulate, validate-data, ...). Each
// command states its own usage lines, which --help lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ArgReader.h"

namespace thalvane::app {

struct Command {
  std::string name;                 // the command word; empty = start the game
  std::vector<std::string> usage;   // "thalvane setup --scenario N ..." lines
  std::string summary;
  std::function<int(ArgReader&)> run;  // returns the exit status
};

// Every command the program knows, the game itself first.
const std::vector<Command>& commands();

// The whole text of --help.
std::string help_text();

// Runs the program with its arguments (without the program name).
int run_thalvane(std::vector<std::string> args);

}  // namespace thalvane::app
