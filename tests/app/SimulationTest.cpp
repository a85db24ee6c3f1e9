// The autoplayer on the small mission of the setup tests, and the simulate
// report: its line format, the summary, and games that play the same way
// every time, also in parallel.
#include <gtest/gtest.h>

#include "app/Simulation.h"
#include "setup/MiniSea.h"
#include "setup/SavedGame.h"
#include "world/Units.h"

namespace thalvane::testing {
namespace {

using app::GameOptions;
using app::GameOutcome;

// Whole games are played by the autoplayer on a small tree and judged by their GameOutcome, while
// the report's format is checked on outcomes filled in by hand. The options come from games, and
// lines turns outcomes into text so that two runs can be compared. The save test drives a resumed
// game step by step: start, then play_turn until it returns false, then outcome.
class Simulation : public ::testing::Test {
 public:
  // The small mission, its goal made sinking two destroyers: the computer's
  // aircraft stand beyond the reach of the player's, so that "destroy all"
  // could not be won there.
  Simulation() : base(tree.root(), tree.root()) {
    ScenarioRecord mission = mini_sea_mission();
    mission.victory1 = {MISSION_ELIMINATE_TYPE, {5, 8, 12}, 0, 43, 2, 0, 0, 0, 0};
    write_mini_sea(tree, {mission, mini_sea_campaign()});
  }

  std::vector<GameOptions> games(int count, bool check = true) {
    std::vector<GameOptions> list;
    for (int i = 0; i < count; ++i) {
      GameOptions o;
      o.record = 1;
      // Four games get the seeds 11 to 14, the same ones in each call, so runs can be set side by
      // side.
      o.seed = 11 + static_cast<std::uint32_t>(i);
      o.max_turns = 30;
      o.check = check;
      list.push_back(o);
    }
    return list;
  }

  static std::vector<std::string> lines(const std::vector<GameOutcome>& outcomes) {
    std::vector<std::string> out;
    for (const GameOutcome& o : outcomes) out.push_back(app::outcome_line(o));
    return out;
  }

  // Must stand before base: members are built in the order of declaration, and base takes its
  // paths from tree.
  TempTree tree;
  platform::BaseDirectory base;
};

TEST_F(Simulation, TheAutoplayerPlaysTheMissionToItsEndKeepingEveryInvariant) {
  int won = 0, sunk = 0;
  for (const GameOutcome& o : app::play_games(base, games(4), 1)) {
    EXPECT_TRUE(o.problem.empty()) << o.problem;
    EXPECT_TRUE(app::ended_properly(o)) << app::outcome_line(o);
    // Some games without a result also pass ended_properly, so the result is checked by itself.
    EXPECT_GE(o.result, RESULT_DEFEAT);
    EXPECT_LE(o.turns, o.last_turn);
    won += o.result >= RESULT_MINOR_VICTORY;
    sunk += o.computer_losses;
  }
  // Asked of the four games together, as a single seed may lose.
  EXPECT_GT(sunk, 0);
  EXPECT_GT(won, 0);
}

TEST_F(Simulation, TheSameGamesGiveTheSameLinesAlsoInParallel) {
  const auto first = lines(app::play_games(base, games(4, false), 1));
  // The repeat one at a time comes first, so a difference in the next line alone points to playing
  // two at once. The outcomes must also keep the order of the options, as the lists are compared
  // place by place.
  EXPECT_EQ(lines(app::play_games(base, games(4, false), 1)), first);
  EXPECT_EQ(lines(app::play_games(base, games(4, false), 2)), first);
  EXPECT_NE(first[0], first[1]) << "games of different seeds should differ";
}

TEST_F(Simulation, LinesAndSummaryNameEveryFigure) {
  GameOutcome won, cut, failed;
  won.options.record = 7;
  won.options.seed = 3;
  won.result = RESULT_VICTORY;
  won.score = 340;
  won.turns = 14;
  won.player_losses = 2;
  won.computer_losses = 9;
  cut = won;
  cut.options.seed = 4;
  cut.result = app::kUnfinished;
  cut.turns = 80;
  failed = won;
  failed.options.record = 8;
  failed.result = app::kFailed;
  failed.problem = "setup failed: no map";
  EXPECT_EQ(app::outcome_line(won),
            "scenario 7 seed 3 result victory score 340 turns 14 losses player 2 computer 9");
  EXPECT_EQ(app::outcome_line(failed),
            "scenario 8 seed 3 result failed score 340 turns 14 losses player 2 computer 9: setup failed: no map");
  // Games are grouped by record, and unfinished and failed ones count in the mean turns: (14 + 80)
  // / 2 = 47.0 for scenario 7, and 14.0 for the one failed game of scenario 8.
  EXPECT_EQ(app::summary_lines({won, cut, failed}),
            (std::vector<std::string>{"scenario 7: games 2, wins 1 (minor 0, victory 1, major 0), defeats 0, "
                                      "unfinished 1, failed 0, mean turns 47.0",
                                      "scenario 8: games 1, wins 0 (minor 0, victory 0, major 0), defeats 0, "
                                      "unfinished 0, failed 1, mean turns 14.0"}));
}

// A game stopped by the cap has ended properly only when its mission sets
// no last turn up to the cap.
TEST_F(Simulation, AGameCutAtTheCapEndedProperlyOnlyWithoutAnEarlierLastTurn) {
  // A last turn of 0 means that none is set. With the cap at 80, a last turn of 82 is not reached,
  // so the cut is proper; one of 12 would have ended the game long before.
  const struct {
    int result, last_turn, cap;
    bool proper;
  } cases[] = {{RESULT_DEFEAT, 12, 80, true},         {app::kUnfinished, 0, 80, true},
               {app::kUnfinished, 82, 80, true}, {app::kUnfinished, 12, 80, false},
               {app::kFailed, 12, 80, false}};
  for (const auto& c : cases) {
    GameOutcome o;
    o.result = c.result;
    o.last_turn = c.last_turn;
    o.options.max_turns = c.cap;
    EXPECT_EQ(app::ended_properly(o), c.proper) << c.result << " " << c.last_turn;
  }
}

TEST_F(Simulation, AGameSavedOnItsWayLoadsAndGoesOn) {
  GameOptions o = games(1).front();
  o.save_turn = 3;
  o.save_file = tree.root() / "SAVE" / "turn3.sav";
  std::filesystem::create_directories(o.save_file.parent_path());
  const GameOutcome played = app::play_game(base, o);
  ASSERT_TRUE(played.problem.empty()) << played.problem;
  ASSERT_GE(played.turns, 3) << "the mission ended before turn 3, so nothing was saved on the way";
  Game g(base, std::make_unique<platform::VirtualClock>());
  const LoadResult loaded = load_game(g, o.save_file);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  // The file saved at turn 3 still holds 2; starting the resumed game raises it to 3, so that turn
  // is played from its beginning.
  EXPECT_EQ(g.s.GVREME, 2);

  GameOptions resumed = games(1).front();
  // The record comes from the saved game instead: given as 0 here, it is 1 in the outcome.
  resumed.record = 0;
  resumed.load_file = o.save_file;
  app::SimulatedGame on(base, resumed);
  ASSERT_TRUE(on.start());
  EXPECT_EQ(on.game().s.GVREME, 3) << "the turn saved at starts again";
  EXPECT_EQ(on.game().s.reload_flag, 0) << "the first paint has put the corner pieces back";
  EXPECT_EQ(on.game().s.game_loaded, 0) << "past the briefing";
  while (on.play_turn()) {
  }
  const GameOutcome outcome = on.outcome();
  EXPECT_TRUE(outcome.problem.empty()) << outcome.problem;
  EXPECT_TRUE(app::ended_properly(outcome)) << app::outcome_line(outcome);
  EXPECT_EQ(outcome.options.record, 1);
}

TEST_F(Simulation, AFileThatIsNoSavedGameFailsTheGame) {
  GameOptions o = games(1).front();
  // The record is still 1, yet the game fails on loading: a load_file goes before the record.
  o.load_file = tree.root() / "BAZE" / "TAKT.TXT";
  const GameOutcome outcome = app::play_game(base, o);
  EXPECT_EQ(outcome.result, app::kFailed);
  EXPECT_EQ(outcome.problem.rfind("load failed: " + std::string(kNotASavedGame), 0), 0u) << outcome.problem;
}

}  // namespace
}  // namespace thalvane::testing
