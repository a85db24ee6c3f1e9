// Loading a scenario: what is copied, the difficulty adjustment, errors.
#include "world/ScenarioLoad.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/ScenarioFile.h"

namespace thalvane {
namespace {

using testing::scenario;

// Only the type, thresholds and turns are filled in; goal type, escort port and the rest keep
// their defaults and must be set afterwards. The casts let the tables below use plain ints, but a
// value outside 0 to 255 would be cut silently.
VictoryRecord victory(int type, std::array<std::uint8_t, 3> thresholds, int turns) {
  VictoryRecord v;
  v.mission_type = static_cast<std::uint8_t>(type);
  v.thresholds = thresholds;
  v.turns = static_cast<std::uint8_t>(turns);
  return v;
}

// Types 1, 3 and 5 have their thresholds moved: CADET adds 2 to each, ADMIRAL takes 1 from the
// first and 2 from the others. Types 2 and 4 have their turn limit moved instead, by +3 or -2.
// CAPTAIN changes nothing, and neither do types 0 and 6.
TEST(ScenarioLoad, DifficultyAdjustsSide1) {
  using T = std::array<std::uint8_t, 3>;
  // The last four rows reach the ends of a byte: 1 - 2 stops at 0, 254 + 2 and 255 + 2 stop at
  // 255, and a turn limit of 254 + 3 also gives 255.
  const struct {
    int type;
    T thresholds;
    int turns, difficulty;
    T expected_thresholds;
    int expected_turns;
  } cases[] = {
      {3, {8, 10, 13}, 0, CADET, {10, 12, 15}, 0},  // thresholds of a turn-bounded goal
      {3, {8, 10, 13}, 0, ADMIRAL, {7, 8, 11}, 0},
      {3, {8, 10, 13}, 0, CAPTAIN, {8, 10, 13}, 0},
      {1, {7, 8, 9}, 5, CADET, {9, 10, 11}, 5},
      {5, {5, 62, 82}, 0, ADMIRAL, {4, 60, 80}, 0},
      {4, {4, 3, 2}, 11, CADET, {4, 3, 2}, 14},  // the turn limit of a goal with one
      {4, {4, 3, 2}, 11, ADMIRAL, {4, 3, 2}, 9},
      {2, {6, 5, 4}, 12, CADET, {6, 5, 4}, 15},
      {2, {6, 5, 4}, 0, ADMIRAL, {6, 5, 4}, 0},
      {6, {1, 2, 3}, 10, CADET, {1, 2, 3}, 10},  // sinking transports is not adjusted
      {6, {1, 2, 3}, 10, ADMIRAL, {1, 2, 3}, 10},
      {0, {1, 2, 3}, 10, CADET, {1, 2, 3}, 10},
      // Bytes stop at their ends instead of wrapping round.
      {1, {1, 1, 0}, 0, ADMIRAL, {0, 0, 0}, 0},
      {5, {254, 255, 200}, 0, CADET, {255, 255, 202}, 0},
      {4, {0, 0, 0}, 1, ADMIRAL, {0, 0, 0}, 0},
      {2, {0, 0, 0}, 254, CADET, {0, 0, 0}, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " difficulty " << c.difficulty);
    const VictoryRecord v = adjusted_for_difficulty(victory(c.type, c.thresholds, c.turns), c.difficulty);
    EXPECT_EQ(v.thresholds, c.expected_thresholds);
    EXPECT_EQ(v.turns, c.expected_turns);
  }
}

// Record 1 of a small catalogue, every copied field set.
ScenarioRecord prince_of_wales() {
  ScenarioRecord r = scenario(1, 83, GAME_SINGLE_MISSION, "PRINCE OF WALES");
  r.text1.set("one"), r.text2.set("two");
  r.player_nation = NATION_JAPAN, r.computer_nation = NATION_BRITAIN;
  // This entry and the reserved byte below are set although loading must leave them out; with
  // zeros here, a copy made by mistake would go unnoticed.
  r.campaign_missions[0] = 5;
  r.map_number = 361, r.texture_row = 8, r.check_a = 11, r.check_b = 12;
  r.starting_points = 150, r.port_guns = 250, r.gun_class = 2;
  r.byte85 = 1, r.byte86 = 2, r.port_attack_interval = 3, r.restriction = 4, r.garrison_flag = 5;
  r.victory1 = victory(MISSION_ELIMINATE_TYPE, {8, 10, 13}, 0);
  r.victory1.goal_type = 66, r.victory1.goal_count = 1;
  // These thresholds would become 0, 0, 1 on ADMIRAL, so an adjustment that reached side 2 would
  // show.
  r.victory2 = victory(MISSION_CONQUER_PORTS, {1, 2, 3}, 4);
  r.named_ship1.set("PRINCE OF WALES"), r.named_ship2.set("REPULSE");
  r.named_ship1_type = 166, r.named_ship2_type = 156, r.deployment_class1 = 140, r.deployment_class2 = 110;
  // Slot 1 stays empty on purpose: comparing the whole array then also proves that placements keep
  // their slots and are not moved together.
  r.fixed_placements[0] = {53, 22, 3}, r.fixed_placements[2] = {40, 23, 1};
  r.fixed_heading = 2, r.reserved = 9;
  return r;
}

TEST(ScenarioLoad, CopiesTheListedFields) {
  GameState s;
  // The difficulty has to be set before the scenario is applied, because the goal is adjusted
  // during that call. CAPTAIN would hide a missing adjustment.
  s.difficulty = ADMIRAL;
  const ScenarioRecord r = prince_of_wales();
  apply_scenario(s, r);
  const ScenarioRecord& c = s.scenario;
  EXPECT_EQ(c.key, 83);
  EXPECT_EQ(c.name.str(), "PRINCE OF WALES");
  EXPECT_EQ(c.text1.str(), "one");
  EXPECT_EQ(c.text2.str(), "two");
  EXPECT_EQ(c.player_nation, NATION_JAPAN);
  EXPECT_EQ(c.computer_nation, NATION_BRITAIN);
  EXPECT_EQ(c.map_number, 361);
  EXPECT_EQ(c.texture_row, 8);
  EXPECT_EQ(c.check_a, 11);
  EXPECT_EQ(c.check_b, 12);
  EXPECT_EQ(c.starting_points, 150);
  EXPECT_EQ(c.port_guns, 250);
  EXPECT_EQ(c.gun_class, 2);
  // The outer parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ((std::array{c.byte85, c.byte86, c.port_attack_interval, c.restriction, c.garrison_flag}),
            (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(c.named_ship1.str(), "PRINCE OF WALES");
  EXPECT_EQ(c.named_ship2.str(), "REPULSE");
  EXPECT_EQ(c.named_ship1_type, 166);
  EXPECT_EQ(c.named_ship2_type, 156);
  EXPECT_EQ(c.deployment_class1, 140);
  EXPECT_EQ(c.deployment_class2, 110);
  EXPECT_EQ(c.fixed_placements, r.fixed_placements);
  EXPECT_EQ(c.fixed_heading, 2);
  // Not copied: number, kind, campaign list, the reserved byte.
  EXPECT_EQ(c.number, 0);
  EXPECT_EQ(c.kind, 0);
  EXPECT_EQ(c.campaign_missions[0], 0);
  EXPECT_EQ(c.reserved, 0);
  // Side 1's goal is adjusted, side 2's copied as it is.
  EXPECT_EQ(s.victory[1].thresholds, (std::array<std::uint8_t, 3>{7, 8, 11}));
  EXPECT_EQ(s.victory[1].goal_type, 66);
  EXPECT_EQ(s.victory[2], r.victory2);
}

TEST(ScenarioLoad, LoadsRecordNOfTheFile) {
  testing::TempTree tree;
  std::vector<ScenarioRecord> records = {prince_of_wales(), scenario(2, 90, GAME_SINGLE_MISSION)};
  // The second record has a goal with a turn limit, the first one a goal with moving thresholds,
  // so the two loads below exercise both kinds of adjustment.
  records[1].victory1 = victory(MISSION_ESCORT, {4, 3, 2}, 11);
  const auto bytes = build_scenario_file(records);
  // Building the string from two iterators keeps zero bytes, which a conversion from a C string
  // would stop at.
  tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()));
  auto g = tree.game();
  g->s.difficulty = CADET;
  ASSERT_TRUE(load_scenario(*g, 2).ok);
  EXPECT_EQ(g->s.scenario.key, 90);
  // CADET lengthens 11 turns to 14.
  EXPECT_EQ(g->s.victory[1].turns, 14);
  // Loading record 1 after record 2 shows that numbers count from 1 and that a second load
  // replaces the goal left by the first.
  ASSERT_TRUE(load_scenario(*g, 1).ok);
  EXPECT_EQ(g->s.victory[1].thresholds, (std::array<std::uint8_t, 3>{10, 12, 15}));
}

TEST(ScenarioLoad, FailuresNameTheFile) {
  testing::TempTree tree;
  auto g = tree.game();
  const LoadResult missing = load_scenario(*g, 1);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("SCENARIO.FLS: cannot be read"), std::string::npos) << missing.message;

  const auto bytes = build_scenario_file({prince_of_wales()});
  tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()));
  // With one record in the file, 0 and -1 lie below the valid range and 2 lies just past it.
  for (int n : {0, 2, -1}) {
    const LoadResult r = load_scenario(*g, n);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("SCENARIO.FLS: there is no scenario " + std::to_string(n) + "; the catalogue holds 1"),
              std::string::npos)
        << r.message;
  }
  // A failed load leaves the state as it was: the key still has its default.
  EXPECT_EQ(g->s.scenario.key, 0);

  // One byte more than a 168-byte record makes 169. Record 1 is complete in this file, yet the
  // load is refused because the size is checked for the whole file.
  tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()) + "x");
  const LoadResult torn = load_scenario(*g, 1);
  EXPECT_FALSE(torn.ok);
  EXPECT_NE(torn.message.find("SCENARIO.FLS: 169 bytes is not a whole number"), std::string::npos) << torn.message;
}

}  // namespace
}  // namespace thalvane
