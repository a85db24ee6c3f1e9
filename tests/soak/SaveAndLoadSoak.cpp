// The save-and-load soak: every mission and death match of the build's data
// tree is played by the autoplayer to turn 3, saved as the turn report saves,
// loaded as LOAD GAME loads and played on to its end with the invariants
// checked after every order. Games run in parallel, one per core.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "opponent/Groups.h"
#include "app/Simulation.h"
#include "platform/TempFolder.h"
#include "setup/LoadGameForPlay.h"
#include "setup/SavedGame.h"
#include "world/ScenarioFile.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using app::GameOptions;
using app::GameOutcome;
using app::SimulatedGame;

constexpr int kSaveTurn = 3;
constexpr std::uint32_t kSeed = 7;

struct SoakGame {
  int record = 0;
  bool saved = false;
  std::string problem;              // before the load, or the load itself
  std::vector<int> outside_groups;  // computer units in play missing from their group's list
  GameOutcome outcome;              // of the game played on from the save
};

// The computer's units in play that have a group but are not in its list.
std::vector<int> units_outside_their_groups(const GameState& s) {
  std::vector<int> outside;
  for (int id = COMPUTER_BASE + 1; id <= COMPUTER_BASE + s.Br_PC_BROD; ++id) {
    const UnitRecord& u = unit(s, id);
    const Group* group = group_of_unit(s, id);
    if (!u.exists || is_port_artillery(u.TIP) || !group) continue;
    if (std::find(group->BRODOVI.begin(), group->BRODOVI.end(), id) == group->BRODOVI.end()) outside.push_back(id);
  }
  return outside;
}

// Plays record to the start of the save turn and saves it there; false when
// the mission ended before.
bool play_to_the_save(const platform::BaseDirectory& base, SoakGame& game, const std::filesystem::path& file) {
  GameOptions options;
  options.record = game.record;
  options.seed = kSeed;
  options.check = true;
  SimulatedGame played(base, options);
  if (played.start()) {
    while (played.game().s.GVREME < kSaveTurn && played.play_turn()) {
    }
  }
  game.problem = played.outcome().problem;
  const GameState& s = played.game().s;
  if (!game.problem.empty() || s.mission_over || s.GVREME != kSaveTurn) return false;
  std::string error;
  if (!save_game(s, s.GVREME - 1, file, error)) game.problem = error;
  return game.problem.empty();
}

SoakGame soak(const platform::BaseDirectory& base, int record, const std::filesystem::path& folder) {
  SoakGame game;
  game.record = record;
  const auto file = folder / (std::to_string(record) + ".sav");
  if (!(game.saved = play_to_the_save(base, game, file))) return game;
  Game loaded(base, std::make_unique<platform::VirtualClock>(kSeed));
  const LoadResult result = load_game_for_play(loaded, file);
  if (!result.ok) {
    game.problem = "load: " + result.message;
    return game;
  }
  game.outside_groups = units_outside_their_groups(loaded.s);
  GameOptions options;
  options.seed = kSeed;
  options.check = true;
  options.load_file = file;
  SimulatedGame resumed(base, options);
  if (resumed.start()) {
    while (resumed.play_turn()) {
    }
  }
  game.outcome = resumed.outcome();
  return game;
}

// Every mission and death match: a campaign only chains missions of the list.
std::vector<int> playable_records(const platform::BaseDirectory& base) {
  const ScenarioFileResult catalogue = read_scenario_file(base);
  EXPECT_TRUE(catalogue.ok()) << catalogue.error;
  std::vector<int> records;
  for (std::size_t k = 0; k < catalogue.records.size(); ++k) {
    if (catalogue.records[k].kind != GAME_CAMPAIGN) records.push_back(static_cast<int>(k + 1));
  }
  return records;
}

std::vector<SoakGame> soak_all(const platform::BaseDirectory& base, const std::vector<int>& records,
                               const std::filesystem::path& folder) {
  std::vector<SoakGame> games(records.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t k = next++; k < records.size(); k = next++) games[k] = soak(base, records[k], folder);
  };
  const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 64);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  return games;
}

TEST(SaveAndLoadSoak, EveryMissionSavedAtTurnThreeLoadsWithItsGroupsAndPlaysToItsEnd) {
  const platform::testing::TempFolder folder;
  const platform::BaseDirectory base(THALVANE_DATA_DIR, folder.path());
  const std::vector<int> records = playable_records(base);
  ASSERT_FALSE(records.empty());
  std::size_t saved = 0;
  for (const SoakGame& game : soak_all(base, records, folder.path())) {
    SCOPED_TRACE("scenario " + std::to_string(game.record));
    EXPECT_TRUE(game.problem.empty()) << game.problem;
    if (!game.saved) continue;
    ++saved;
    EXPECT_TRUE(game.outside_groups.empty()) << "unit " << game.outside_groups.front() << " is in no group's list";
    EXPECT_TRUE(game.outcome.problem.empty()) << game.outcome.problem;
    EXPECT_TRUE(app::ended_properly(game.outcome)) << app::outcome_line(game.outcome);
    EXPECT_EQ(game.outcome.options.record, game.record);
  }
  EXPECT_GE(saved * 10, records.size() * 9) << "most missions last until turn " << kSaveTurn;
}

}  // namespace
}  // namespace thalvane
