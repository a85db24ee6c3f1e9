// The catalogue file: reading it, and the builder's bytes.
#include "world/ScenarioFile.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

using testing::scenario;

// Builds catalogue bytes from scenario records, parses them back, and checks that damaged bytes
// are refused. build_scenario_file writes 168 bytes a record and fills in two check values, which
// parse_scenario_file compares after it has checked the file size and the record numbers. The last
// test reads a file through read_scenario_file, and as_text turns the bytes into the string that
// the test tree writes.
std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(ScenarioFile, BuildsRecordsUpToTheFirstNumberZero) {
  std::vector<ScenarioRecord> records = {scenario(1, 83, GAME_SINGLE_MISSION, "PRINCE OF WALES"),
                                         scenario(2, 75, GAME_SINGLE_MISSION), scenario(0, 0, 0),
                                         scenario(4, 90, GAME_SINGLE_MISSION)};
  records[0].map_number = 361;
  records[0].victory1.thresholds = {8, 10, 13};
  const auto bytes = build_scenario_file(records);
  // The record numbered 0 ends the list, so record 4 behind it is not written.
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
  // The sum is 655350, which wraps to 65526 in 16 bits. B reaches at most 2550 and never wraps.
  EXPECT_EQ(check_value_a(r), static_cast<std::uint16_t>(3 * 65535 + 7 * 65535));
  EXPECT_EQ(check_value_b(r), 10 * 255);
}

TEST(ScenarioFile, ADamagedCatalogueIsRefusedWhole) {
  std::vector<ScenarioRecord> records = {scenario(1, 83, GAME_SINGLE_MISSION), scenario(2, 75, GAME_SINGLE_MISSION)};
  records[1].map_number = 220;
  records[1].victory1.thresholds = {7, 8, 9};
  const auto good = build_scenario_file(records);
  ASSERT_TRUE(parse_scenario_file(good, "F").ok());
  // Works on a fresh copy each time, so every case differs from the good file in a single byte.
  // Record 2 starts at offset 168. Changing its map number from 220 to 221 makes A come to 677,
  // while the file still stores 674.
  const auto changed = [&](std::size_t offset, std::uint8_t value) {
    auto bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string error;
  } cases[] = {
      {"empty", {}, "F: the scenario catalogue is empty"},
      {"a byte short", {good.begin(), good.end() - 1}, "F: 335 bytes is not a whole number of 168-byte scenario records"},
      {"name changed: not covered by the check values", changed(5, 0x58), ""},
      {"zeros", std::vector<std::uint8_t>(336), "F: record 1 is numbered 0; the catalogue is damaged"},
      {"misnumbered", changed(168, 3), "F: record 2 is numbered 3; the catalogue is damaged"},
      {"map number changed", changed(168 + 72, 221), "F: record 2 does not match its check values"},
      {"threshold changed", changed(168 + 91, 6), "F: record 2 does not match its check values"},
      {"check value changed", changed(168 + 78, 0), "F: record 2 does not match its check values"},
  };
  for (const auto& c : cases) {
    const ScenarioFileResult r = parse_scenario_file(c.bytes, "F");
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.what << ": " << r.error;
    // An empty expected error matches any message in the prefix check above, so this line is what
    // proves that the changed name is accepted.
    EXPECT_EQ(r.ok(), c.error.empty()) << c.what;
    // One bad record empties the whole result, even when record 1 is intact.
    EXPECT_EQ(r.records.size(), c.error.empty() ? 2u : 0u) << c.what;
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
