// What mission setup could not do: units it could not place and groups it
// could not deploy. Every issue is also a line on standard error naming the
// scenario and the unit type.
#pragma once

#include <string>
#include <vector>

#include "world/GameState.h"

namespace thalvane {

struct SetupIssue {
  int side = 0;      // 1 player, 2 computer
  int type = 0;      // the unit's type code
  std::string what;  // e.g. "unit 60213 found no free square near zone 7"
};

struct SetupResult {
  bool ok = true;                  // false: setup stopped, a data file is missing or damaged
  std::string message;             // why, for the player
  std::vector<SetupIssue> issues;  // in the order met
};

// Adds an issue to the result and writes it on stderr.
void report_issue(const GameState& s, SetupResult& result, int side, int type, std::string what);

// Stops the setup: ok := false with a message, also written on stderr.
void report_failure(SetupResult& result, std::string message);
// Stops the setup with a reader's message that the reader has already
// written on stderr, so that the player reads it once.
void take_failure(SetupResult& result, std::string message);

}  // namespace thalvane
