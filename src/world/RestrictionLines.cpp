// The restriction texts by code.
#include "world/RestrictionLines.h"

#include <array>

namespace thalvane {

namespace {

// The position is the Restriction code, so the entries must stay in the order of that enum.
const std::array<RestrictionLines, 5> kByCode = {{
    {"None", ""},
    {"Our factories are under attack:", "No purchases in this mission."},
    {"Storm ocean:", "Submarines can not operate."},
    {"No airfields on islands:", "Planes can not operate."},
    {"Bad weather:", "Carriers and planes can not operate"},
}};

}  // namespace

RestrictionLines restriction_lines(const ScenarioRecord& scenario) {
  // The match is case-sensitive and comes before the code: "F. HUNT LANCASTER" does not match and
  // keeps the lines of its code 2.
  if (scenario.name.str().find("FREE HUNT") != std::string::npos)
    return {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"};
  if (scenario.restriction >= kByCode.size()) return {};
  return kByCode[scenario.restriction];
}

}  // namespace thalvane
