// The two restriction lines by code, and the free hunts' line.
#include "world/RestrictionLines.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// Gives a ScenarioRecord a name and a restriction code and compares the two lines that
// restriction_lines returns. A name beginning with FREE HUNT overrides the code, so FREE HUNT SUBS
// with code 4 gets the free hunt line, while SINGAPORE with code 4 gets the weather lines. F. HUNT
// LANCASTER does not match and follows its code 3. Code 9 has no text and gives two empty lines.
TEST(RestrictionLines, FollowTheCodeUnlessTheMissionIsAFreeHunt) {
  const struct {
    const char* name;
    int code;
    RestrictionLines expected;
  } cases[] = {
      {"PRINCE OF WALES", 0, {"None", ""}},
      {"LAMANSH", 1, {"Our factories are under attack:", "No purchases in this mission."}},
      {"HEAVY CRUISER", 2, {"Storm ocean:", "Submarines can not operate."}},
      {"DEFENSE", 3, {"No airfields on islands:", "Planes can not operate."}},
      {"SINGAPORE", 4, {"Bad weather:", "Carriers and planes can not operate"}},
      {"FREE HUNT USN", 0, {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
      {"FREE HUNT SUBS", 4, {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}},
      {"F. HUNT LANCASTER", 3, {"No airfields on islands:", "Planes can not operate."}},
      {"DAMAGED", 9, {"", ""}},
  };
  for (const auto& c : cases) {
    ScenarioRecord r;
    r.name.set(c.name);
    r.restriction = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(restriction_lines(r), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace thalvane
