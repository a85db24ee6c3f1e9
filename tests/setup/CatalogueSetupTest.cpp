// Every record of the build's catalogue at every difficulty: set up, check
// the invariants, save, load and save again to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "GeneratedTree.h"
#include "opponent/Groups.h"
#include "setup/NewGame.h"
#include "setup/SavedGame.h"
#include "setup/SavedGameFormat.h"
#include "setup/SetupInvariants.h"
#include "setup/SetupTestSupport.h"
#include "setup/ZoneDeployment.h"
#include "world/MapLoad.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioQueries.h"

namespace thalvane {
namespace {

// Read once on the first call and kept, since every parameterised case asks for it. Record n
// stands at index n - 1.
const std::vector<ScenarioRecord>& catalogue() {
  static const std::vector<ScenarioRecord> records =
      read_scenario_file(platform::BaseDirectory(generated_data_tree(), std::filesystem::temp_directory_path())).records;
  return records;
}

// The map a record plays on: a campaign's is its first mission's.
int map_of(int n) {
  const ScenarioRecord& r = catalogue()[n - 1];
  if (r.kind != GAME_CAMPAIGN) return r.map_number;
  // number_of_key gives a record number counted from 1, with 0 for a key that isn't there; map_of
  // then returns 0 as well.
  const int first = number_of_key(catalogue(), r.campaign_missions[0]);
  return first ? catalogue()[first - 1].map_number : 0;
}

// A group is judged by its first unit alone. Groups without one, and those led by aircraft, don't
// count, and a match with either of the two classes is enough.
bool deploys_some_group(const GameState& s) {
  const TypeRange a = deployment_class_range(s.scenario.deployment_class1);
  const TypeRange b = deployment_class_range(s.scenario.deployment_class2);
  for (int k = 1; k <= s.group_count; ++k) {
    const int id = s.groups[k].BRODOVI[0];
    const int type = id ? unit(s, id).TIP : 0;
    if (type && !is_aircraft(type) && (a.contains(type) || b.contains(type))) return true;
  }
  return false;
}

class CatalogueSetup : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CatalogueSetup, SetsUpSavesAndLoadsTheSame) {
  const auto [n, difficulty] = GetParam();
  // The cases are numbered from kScenarioCount, not from the file, so a shorter catalogue has to
  // stop here before map_of indexes past its end.
  ASSERT_EQ(catalogue().size(), static_cast<std::size_t>(kScenarioCount));
  const std::string map = map_file_name(map_of(n));
  // The first character is cut off because a leading separator would make the right side an
  // absolute path, and operator/ would then drop the data tree.
  ASSERT_TRUE(std::filesystem::exists(generated_data_tree() / map.substr(1)))
      << "record " << n << ": the map file " << map << " is not in the data tree";
  // Each case passes its own number: record 7 at difficulty 2 gives 7002.
  auto g = testing::data_game(1000u * n + difficulty);
  const SetupResult result = new_game(*g, {n, difficulty, 0});
  ASSERT_TRUE(result.ok) << result.message;
  // Issues can be present even when the result is ok. They are added as non-fatal failures, so a
  // single run lists them all.
  for (const SetupIssue& issue : result.issues)
    ADD_FAILURE() << "side " << issue.side << " type " << issue.type << ": " << issue.what;
  testing::expect_setup_invariants(g->s, "record " + std::to_string(n));
  const ScenarioRecord& r = g->s.scenario;
  if (r.deployment_class1 || r.deployment_class2) {
    EXPECT_TRUE(deploys_some_group(g->s)) << "a deployment class names no group";
  }

  // Comparing the encoded bytes covers whatever the format stores without naming fields here. The
  // game is loaded into a fresh one, so nothing can be left over from g.
  const auto bytes = encode_saved_game(snapshot_game(g->s, 0));
  auto loaded = testing::data_game();
  const LoadResult load = load_saved_bytes(*loaded, bytes);
  ASSERT_TRUE(load.ok) << load.message;
  EXPECT_EQ(encode_saved_game(snapshot_game(loaded->s, 0)), bytes);
  EXPECT_EQ(loaded->s.grid, g->s.grid);
  // Called only after the bytes are compared, so nothing it changes can affect that comparison;
  // the invariants are then checked on its result.
  RegisterGroupMembers(loaded->s);
  testing::expect_setup_invariants(loaded->s, "loaded record " + std::to_string(n));
}

// Range leaves out its end, hence the + 1. The int{} around the difficulties makes the values fit
// the tuple of two ints.
INSTANTIATE_TEST_SUITE_P(EveryRecord, CatalogueSetup,
                         ::testing::Combine(::testing::Range(1, kScenarioCount + 1),
                                            ::testing::Values(int{CADET}, int{CAPTAIN}, int{ADMIRAL})),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, as in record7_difficulty2.
                           return "record" + std::to_string(std::get<0>(info.param)) + "_difficulty" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace thalvane
