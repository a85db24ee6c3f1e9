// The two lines that tell the player a mission's restriction, as the
// briefing and the purchase screen show them.
#pragma once

#include <string>

#include "world/ScenarioRecord.h"

namespace thalvane {

struct RestrictionLines {
  std::string line1, line2;
  friend bool operator==(const RestrictionLines&, const RestrictionLines&) = default;
};

// The lines of the scenario's restriction code ("None" and an empty line
// for none, two empty lines for a code outside 0..4). A scenario whose name
// contains "FREE HUNT" says instead that its major victory is disabled,
// whatever its code.
RestrictionLines restriction_lines(const ScenarioRecord& scenario);

}  // namespace thalvane
