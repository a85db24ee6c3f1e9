// What the briefing and the game list say about a mission, from victory
// records made for each case: the objective of every mission
// type, the time limit, the threshold lines, the turn line and the level
// names.
#include "setup/MissionTexts.h"

#include <gtest/gtest.h>

#include "world/PlaceNames.h"

namespace thalvane {
namespace {

// Puts a victory record together in the order mission type, thresholds, goal, port, turns. The
// trailing arguments default to 0, so a case spells out just the fields it needs.
VictoryRecord goal(std::uint8_t type, std::array<std::uint8_t, 3> thresholds, std::uint8_t goal_type = 0,
                   std::uint8_t count = 0, std::uint8_t port = 0, std::uint8_t turns = 0) {
  VictoryRecord v;
  v.mission_type = type;
  v.thresholds = thresholds;
  v.goal_type = goal_type;
  v.goal_count = count;
  v.escort_port = port;
  v.turns = turns;
  return v;
}

// One record with the three texts expected of it. The texts are checked together because they draw
// on the same fields, such as a middle threshold that also serves as the time limit.
struct ObjectiveCase {
  const char* what;
  VictoryRecord v;
  std::string objective;  // "{port}" stands for the escort port's place name
  std::string time;
  std::array<std::string, 3> thresholds;
};

// GoogleTest finds this by its name and argument type, and prints the case's label in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ObjectiveCase& c, std::ostream* out) { *out << c.what; }

class MissionTexts : public ::testing::TestWithParam<ObjectiveCase> {};

TEST_P(MissionTexts, OfAVictoryRecord) {
  const ObjectiveCase& c = GetParam();
  GameState s;
  s.scenario.texture_row = 3;
  const TypeCatalogue types;
  std::string objective = c.objective;
  // The marker is six characters long, hence the 6 in the replacement. The name is looked up in
  // set 3, which must stay equal to the texture row given to the state above.
  if (const auto at = objective.find("{port}"); at != std::string::npos) {
    objective.replace(at, 6, place_name_in_set(3, c.v.escort_port));
  }
  EXPECT_EQ(objective_text(s, types, c.v), objective);
  EXPECT_EQ(time_limit_text(c.v), c.time);
  EXPECT_EQ(threshold_lines(c.v), c.thresholds);
}

// Globals of one file are initialised in the order they are defined, so the catalogue must stand
// before the two names read from it.
const TypeCatalogue kTypes;
const std::string kFrigate = kTypes.type(30).name.str();
const std::string kTransporter = kTypes.type(3).name.str();

// Types 2, 4 and 6 take the time limit from the turns field: defend has 12 there and shows "12
// TURNS". The others show the middle threshold, so conquer with {7, 8, 9} gives "8 TURNS". The
// cases are named by index because GoogleTest allows no spaces in a test name.
INSTANTIATE_TEST_SUITE_P(
    Types, MissionTexts,
    ::testing::Values(
        ObjectiveCase{"no goal", goal(0, {1, 2, 3}), "", "2 TURNS", {"1", "2", "3"}},
        ObjectiveCase{"conquer", goal(1, {7, 8, 9}), "Conquer all enemy major ports", "8 TURNS",
                      {"7 TURNS", "8 TURNS", "9 TURNS"}},
        ObjectiveCase{"defend", goal(2, {6, 5, 4}, 0, 0, 0, 12), "Defend your major ports for 12 turns", "12 TURNS",
                      {"6 FRIENDLY PORTS", "5 FRIENDLY PORTS", "4 FRIENDLY PORTS"}},
        ObjectiveCase{"eliminate one", goal(3, {8, 10, 13}, 30, 1), "Eliminate 1 enemy " + kFrigate, "10 TURNS",
                      {"8 TURNS", "10 TURNS", "13 TURNS"}},
        ObjectiveCase{"eliminate four", goal(3, {7, 9, 12}, 30, 4), "Eliminate 4 enemy " + kFrigate + "s", "9 TURNS",
                      {"7 TURNS", "9 TURNS", "12 TURNS"}},
        // The escort counts byte 2 but takes its plural from byte 6, as the game writes it.
        ObjectiveCase{"escort", goal(4, {4, 3, 2}, 3, 0, 2, 11),
                      "Escort your 3 " + kTransporter + "s to the Port {port} in 11 turns", "11 TURNS",
                      {"4 ESCORTED SHIPS", "3 ESCORTED SHIPS", "2 ESCORTED SHIPS"}},
        ObjectiveCase{"destroy all", goal(5, {5, 62, 82}), "Destroy all enemy units.", "62 TURNS",
                      {"5 TURNS", "62 TURNS", "82 TURNS"}},
        ObjectiveCase{"sink transports", goal(6, {8, 6, 4}, 0, 0, 0, 14),
                      "Destroy as many as possible enemy transporters in 14 turns", "14 TURNS", {"8", "6", "4"}},
        ObjectiveCase{"unknown type", goal(9, {1, 2, 3}), "", "2 TURNS", {"1", "2", "3"}}),
    [](const auto& info) { return std::to_string(info.index); });

// Turn 0, before the first turn has been counted, reads the same as turn 1. A level of 0 gives an
// empty name.
TEST(MissionTexts, TurnLineAndLevelNames) {
  EXPECT_EQ(turn_line(0), "1. TURN");
  EXPECT_EQ(turn_line(1), "1. TURN");
  EXPECT_EQ(turn_line(7), "7. TURN");
  EXPECT_EQ(level_name(CADET), "CADET");
  EXPECT_EQ(level_name(CAPTAIN), "CAPTAIN");
  EXPECT_EQ(level_name(ADMIRAL), "ADMIRAL");
  EXPECT_EQ(level_name(0), "");
}

}  // namespace
}  // namespace thalvane
