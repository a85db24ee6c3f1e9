// Look-ups in the catalogue: keys, campaign lists, kinds, named ships.
#include "world/ScenarioQueries.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

using testing::scenario;

// Missions with keys 83 and 90, a death match keyed like a campaign, and two
// campaigns: key 201 with 15 missions, key 209 with 9.
std::vector<ScenarioRecord> small_catalogue() {
  std::vector<ScenarioRecord> records = {
      scenario(1, 83, GAME_SINGLE_MISSION), scenario(2, 90, GAME_SINGLE_MISSION), scenario(3, 201, GAME_DEATH_MATCH),
      scenario(4, 201, GAME_CAMPAIGN),      scenario(5, 209, GAME_CAMPAIGN),      scenario(6, 90, GAME_DEATH_MATCH),
  };
  // Fifteen keys, 100 to 114, leave the last of the 16 slots at 0, which marks the end of the
  // list.
  for (int i = 0; i < 15; ++i) records[3].campaign_missions[i] = static_cast<std::uint8_t>(100 + i);
  for (int i = 0; i < 9; ++i) records[4].campaign_missions[i] = static_cast<std::uint8_t>(150 + i);
  return records;
}

// The kind plays no part here: key 201 gives the death match at 3 and not the campaign at 4, and
// key 90 gives 2 and not 6. A result of 0 means that no record has the key.
TEST(ScenarioQueries, NumberOfKeyIsTheFirstRecordWithIt) {
  const auto records = small_catalogue();
  const std::pair<int, int> cases[] = {{83, 1}, {90, 2}, {201, 3}, {209, 5}, {84, 0}, {0, 0}};
  for (const auto& [key, number] : cases) EXPECT_EQ(number_of_key(records, key), number) << key;
  EXPECT_EQ(number_of_key({}, 83), 0);
}

// Unlike the plain key look-up, this one must pass over the death match with key 201 to reach the
// campaign. Positions count from 1: 16 is the empty slot, 17 lies beyond the array and 0 before
// it. Key 83 belongs to a mission and 202 to no record, so both give 0.
TEST(ScenarioQueries, CampaignMissionKeys) {
  const auto records = small_catalogue();
  const struct {
    int campaign, position, key;
  } cases[] = {
      {201, 1, 100}, {201, 15, 114}, {201, 16, 0}, {201, 17, 0}, {201, 0, 0},
      {209, 9, 158}, {209, 10, 0},   {83, 1, 0},   {202, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(campaign_mission_key(records, c.campaign, c.position), c.key) << c.campaign << "/" << c.position;
  }
}

TEST(ScenarioQueries, ListsRecordsOfAKindInFileOrder) {
  const auto records = small_catalogue();
  // Kind 7 matches no record and must give an empty list.
  const std::pair<int, std::vector<int>> cases[] = {
      {GAME_SINGLE_MISSION, {1, 2}}, {GAME_CAMPAIGN, {4, 5}}, {GAME_DEATH_MATCH, {3, 6}}, {7, {}}};
  for (const auto& [kind, numbers] : cases) {
    std::vector<int> found;
    for (const auto& r : list_records_of_kind(records, kind)) found.push_back(r.number);
    EXPECT_EQ(found, numbers) << kind;
  }
}

// A code above 100 stands for the computer's ship of type code - 100, so 156 gives 56 with the
// flag set, while 53 stays 53 without it.
TEST(ScenarioQueries, NamedShipTypes) {
  EXPECT_EQ(named_ship(166), (NamedShip{66, true}));  // the computer's first unit of code 66
  EXPECT_EQ(named_ship(156), (NamedShip{56, true}));
  EXPECT_EQ(named_ship(53), (NamedShip{53, false}));
  EXPECT_EQ(named_ship(0).type, 0);
}

}  // namespace
}  // namespace thalvane
