// Issue lines of mission setup.
#include "setup/SetupReport.h"

#include <iostream>

namespace thalvane {

// Collects setup trouble in a SetupResult and echoes it on stderr. An issue is appended and leaves
// ok alone, while a failure clears ok and replaces the message.
void report_issue(const GameState& s, SetupResult& result, int side, int type, std::string what) {
  std::cerr << "thalvane: scenario " << int(s.BR_SCEN) << " \"" << s.scenario.name.str() << "\": side " << side
            << ", type " << type << ": " << what << "\n";
  result.issues.push_back({side, type, std::move(what)});
}

void report_failure(SetupResult& result, std::string message) {
  std::cerr << "thalvane: " << message << "\n";
  // The text is printed first because the move hands it away.
  take_failure(result, std::move(message));
}

void take_failure(SetupResult& result, std::string message) {
  result.ok = false;
  result.message = std::move(message);
}

}  // namespace thalvane
