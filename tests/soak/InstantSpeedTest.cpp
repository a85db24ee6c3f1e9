// The animation speed through the battle window: a whole turn of the
// largest scenario (the most units) played by the autoplayer's clicks,
// every wait of the game's clock counted. At "instant" none is longer than
// one frame and the computer's phase waits not at all; at "normal" the
// game's own pauses are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameScreens.h"
#include "app/QuickStart.h"
#include "app/WindowPlayer.h"
#include "platform/headless/HeadlessBackend.h"
#include "rules/Pause.h"
#include "setup/NewGame.h"
#include "setup/StartUp.h"
#include "world/ScenarioFile.h"

namespace thalvane {
namespace {

constexpr std::uint32_t kNoon = 12 * 3600 * 1000;

// The backend's clock, with every wait written down and whether the
// computer's phase was running then.
class CountingClock final : public platform::Clock {
 public:
  CountingClock(platform::Clock& inner, const GameState& s) : inner_(inner), s_(s) {}
  std::uint32_t time_of_day_ms() override { return inner_.time_of_day_ms(); }
  std::uint64_t monotonic_ms() override { return inner_.monotonic_ms(); }
  void wait(int ms) override {
    (s_.opponent_busy ? opponent_waits : player_waits).push_back(ms);
    inner_.wait(ms);
  }
  std::vector<int> player_waits, opponent_waits;

 private:
  platform::Clock& inner_;
  const GameState& s_;
};

// The mission or death match with the most units at its start.
int largest_record(const std::filesystem::path& base) {
  const ScenarioFileResult catalogue = read_scenario_file(platform::BaseDirectory(base));
  int best = 0, most = -1;
  for (std::size_t k = 0; k < catalogue.records.size(); ++k) {
    if (catalogue.records[k].kind == GAME_CAMPAIGN) continue;
    Game g(platform::BaseDirectory(base), std::make_unique<platform::VirtualClock>(kNoon));
    start_up(g);
    if (!new_game(g, {int(k + 1), CADET, 0}).ok) continue;
    if (const int units = g.s.BrBROD + g.s.Br_PC_BROD; units > most) {
      most = units;
      best = int(k + 1);
    }
  }
  return best;
}

struct Turn {
  std::string problem;
  int turns_played = 0;
  std::vector<int> player_waits, opponent_waits;
};

Turn play_first_turn(const std::filesystem::path& base, int record, AnimationSpeed speed) {
  auto backend = platform::make_headless_backend(kNoon);
  platform::Application app(*backend);
  app::GameScreens screens(app, platform::BaseDirectory(base));
  app::QuickStart start;
  start.scenario = record;
  start.difficulty = CADET;
  start.seed = 5;
  Turn turn;
  if ((turn.problem = app::prepare_battle(screens, start)) != "") return turn;
  Game& g = screens.game();
  g.speed = speed;
  auto clock = std::make_unique<CountingClock>(backend->clock(), g.s);
  CountingClock& counted = *clock;
  g.clock = std::move(clock);
  auto& battle = dynamic_cast<U1_GLAVNI&>(screens.form(Screen::BATTLE));
  app::WindowPlayer player(app, g, battle, 1);
  backend->set_event_source([&] { return player.next_then_quit(); });
  app.run(battle);
  backend->set_event_source({});
  turn.problem = player.problem();
  turn.turns_played = g.s.GVREME - 1;
  turn.player_waits = counted.player_waits;
  turn.opponent_waits = counted.opponent_waits;
  return turn;
}

int longest(const std::vector<int>& waits) { return waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end()); }

TEST(AnimationSpeed, AtInstantAWholeTurnOfTheLargestScenarioWaitsNoLongerThanAFrame) {
  const std::filesystem::path base(THALVANE_DATA_DIR);
  const int record = largest_record(base);
  ASSERT_GT(record, 0);
  const struct {
    AnimationSpeed speed;
    bool within_a_frame;
  } cases[] = {{AnimationSpeed::instant, true}, {AnimationSpeed::fast, false}, {AnimationSpeed::normal, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("scenario " + std::to_string(record) + ", speed " + std::to_string(int(c.speed)));
    const Turn turn = play_first_turn(base, record, c.speed);
    ASSERT_EQ(turn.problem, "");
    ASSERT_EQ(turn.turns_played, 1) << "the whole turn, the computer's phase too";
    EXPECT_FALSE(turn.player_waits.empty()) << "the player's own moves are still drawn";
    const int longest_wait = std::max(longest(turn.player_waits), longest(turn.opponent_waits));
    if (c.within_a_frame) {
      EXPECT_LE(longest_wait, kFrameMs);
      EXPECT_TRUE(turn.opponent_waits.empty()) << "the computer's moves are not shown";
    } else {
      EXPECT_GT(longest_wait, kFrameMs) << "the game's own pauses";
      EXPECT_FALSE(turn.opponent_waits.empty());
    }
  }
}

}  // namespace
}  // namespace thalvane
