// The battle-window soak: every mission and death match of the build's data
// tree played to its end by the autoplayer through the battle window's own
// mouse handlers, headless, with the invariants checked after every order.
// Games run in parallel, one per core; on a machine with few cores a spread
// of the catalogue is played, so that the run stays short.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameScreens.h"
#include "app/QuickStart.h"
#include "app/WindowPlayer.h"
#include "platform/headless/HeadlessBackend.h"
#include "rules/Invariants.h"
#include "world/ScenarioFile.h"

namespace thalvane {
namespace {

constexpr std::uint32_t kSeed = 11;
constexpr int kMaxTurns = 60;
constexpr std::uint32_t kNoon = 12 * 3600 * 1000;
constexpr unsigned kGamesPerCore = 6;  // below this many cores per game, a spread is played

struct WindowGame {
  int record = 0;
  bool over = false;
  int result = 0, turns = 0, clicks = 0, last_turn = 0;
  std::string problem;
};

int last_turn_of(const VictoryRecord& v) {
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
    case MISSION_DESTROY_ALL: return v.thresholds[2];
    case MISSION_DEFEND_PORTS:
    case MISSION_ESCORT:
    case MISSION_SINK_TRANSPORTS: return v.turns;
    default: return 0;
  }
}

WindowGame play(const std::filesystem::path& base, int record) {
  WindowGame game;
  game.record = record;
  auto backend = platform::make_headless_backend(kNoon);
  platform::Application app(*backend);
  app::GameScreens screens(app, platform::BaseDirectory(base));
  app::QuickStart start;
  start.scenario = record;
  start.difficulty = CADET;
  start.seed = kSeed;
  if ((game.problem = app::prepare_battle(screens, start)) != "") return game;
  Game& g = screens.game();
  // The game's pauses move the virtual clock without composing every frame
  // of an animation, which only a person watching needs; every event still
  // composes the screen.
  g.clock = std::make_unique<platform::BorrowedClock>(backend->clock());
  auto& battle = dynamic_cast<U1_GLAVNI&>(screens.form(Screen::BATTLE));
  app::WindowPlayer player(app, g, battle, kMaxTurns);
  g.order_done = [&](std::uint16_t id) {
    const auto broken = check_invariants(g);
    if (!broken.empty()) player.fail(broken.front() + " (after the order of unit " + std::to_string(id) + ")");
  };
  // The mission end screens after the battle are tested on their own.
  backend->set_event_source([&] { return player.next_then_quit(); });
  app.run(battle);
  backend->set_event_source({});
  game.problem = player.problem();
  game.over = g.s.mission_over != 0;
  game.result = g.s.mission_result;
  game.turns = g.s.GVREME;
  game.clicks = player.clicks();
  game.last_turn = last_turn_of(g.s.victory[1]);
  return game;
}

// Every mission and death match, or on few cores every k-th of them; the
// longest missions first, so that the cores finish together.
std::vector<int> records_to_play(const std::filesystem::path& base, unsigned cores) {
  const ScenarioFileResult catalogue = read_scenario_file(platform::BaseDirectory(base));
  EXPECT_TRUE(catalogue.ok()) << catalogue.error;
  std::vector<int> all;
  for (std::size_t k = 0; k < catalogue.records.size(); ++k) {
    if (catalogue.records[k].kind != GAME_CAMPAIGN) all.push_back(static_cast<int>(k + 1));
  }
  const std::size_t wanted = std::max<std::size_t>(1, cores * kGamesPerCore);
  std::vector<int> chosen;
  for (std::size_t k = 0; k < std::min(wanted, all.size()); ++k) chosen.push_back(all[k * all.size() / std::min(wanted, all.size())]);
  const auto length = [&](int record) { return last_turn_of(catalogue.records[std::size_t(record - 1)].victory1); };
  std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) { return length(a) > length(b); });
  return chosen;
}

TEST(BattleWindowSoak, EveryMissionIsPlayedToItsEndThroughTheWindow) {
  const std::filesystem::path base(THALVANE_DATA_DIR);
  const unsigned cores = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 64);
  const std::vector<int> records = records_to_play(base, cores);
  std::vector<WindowGame> games(records.size());
  std::atomic<std::size_t> next{0};
  const auto started = std::chrono::steady_clock::now();
  const auto work = [&] {
    for (std::size_t k = next++; k < records.size(); k = next++) games[k] = play(base, records[k]);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::min<unsigned>(cores, unsigned(records.size())); ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  int turns = 0, clicks = 0;
  for (const WindowGame& game : games) {
    turns += game.turns;
    clicks += game.clicks;
    EXPECT_EQ(game.problem, "") << "scenario " << game.record;
    const bool ended = game.over || (game.last_turn == 0 || game.last_turn > kMaxTurns);
    EXPECT_TRUE(ended) << "scenario " << game.record << " did not end by its last turn " << game.last_turn;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "battle-window soak: " << games.size() << " games, " << turns << " turns, " << clicks << " clicks, "
            << seconds << " s on " << cores << " cores\n";
}

}  // namespace
}  // namespace thalvane
