// The catalogue file: reading it, and the builder's bytes.
#include "world/ScenarioFile.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

using testing::scenario;

std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(ScenarioFile, BuildsRecordsUpToTheFirstNumberZero) {
  std::vector<ScenarioRecord> records = {scenario(1, 83, GAME_SINGLE_MISSION, "PRINCE OF WALES"),
                                         scenario(2, 75, GAME_SINGLE_MISSION), scenario(0, 0, 0),
                                         scenario(4, 90, GAME_SINGLE_MISSION)};
  records[0].map_number = 361;
  records[0].victory1.thresholds = {8, 10, 13};
  const auto bytes = build_scenario_file(records);
  ASSERT_EQ(bytes.size(), 2u * kScenarioRecordSize);

  const ScenarioFileResult back = parse_scenario_file(bytes, "SCENARIO.FLS");
  ASSERT_TRUE(back.ok()) << back.error;
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0].name.str(), "PRINCE OF WALES");
  EXPECT_EQ(back.records[1].key, 75);
  // A = 3 x map + 7 x number, B = 5 x major + 3 x victory + 2 x minor.
  EXPECT_EQ(back.records[0].check_a, 3 * 361 + 7 * 1);
  EXPECT_EQ(back.records[0].check_b, 5 * 8 + 3 * 10 + 2 * 13);
  EXPECT_EQ(back.records[1].check_a, 7 * 2);
}

TEST(ScenarioFile, CheckValuesWrapAt16Bits) {
  ScenarioRecord r = scenario(65535, 1, 1);
  r.map_number = 65535;
  r.victory1.thresholds = {255, 255, 255};
  EXPECT_EQ(check_value_a(r), static_cast<std::uint16_t>(3 * 65535 + 7 * 65535));
  EXPECT_EQ(check_value_b(r), 10 * 255);
}

TEST(ScenarioFile, ASizeThatIsNotWholeRecordsIsAnError) {
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {168, 1}, {336, 2}};
  for (const auto& [size, records] : cases) {
    const std::vector<std::uint8_t> bytes(size);
    const ScenarioFileResult r = parse_scenario_file(bytes, "F");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.records.size(), records);
  }
  for (std::size_t size : {1u, 167u, 169u, 12769u}) {
    const std::vector<std::uint8_t> bytes(size);
    const ScenarioFileResult r = parse_scenario_file(bytes, "F");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "F: " + std::to_string(size) + " bytes is not a whole number of 168-byte scenario records");
    EXPECT_TRUE(r.records.empty());
  }
}

TEST(ScenarioFile, ReadsTheFileOfTheDataTree) {
  testing::TempTree tree;
  auto g = tree.game();
  const ScenarioFileResult missing = read_scenario_file(g->base);
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("SCENARIO.FLS: cannot be read"), std::string::npos) << missing.error;

  tree.write("BAZE/SCEN/scenario.fls", as_text(build_scenario_file({scenario(1, 10, GAME_DEATH_MATCH)})));
  const ScenarioFileResult found = read_scenario_file(g->base);
  ASSERT_TRUE(found.ok()) << found.error;
  ASSERT_EQ(found.records.size(), 1u);
  EXPECT_EQ(found.records[0].key, 10);
}

}  // namespace
}  // namespace thalvane
