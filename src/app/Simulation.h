// Whole missions played headless: the autoplayer on side 1 against the
// computer opponent, on a null view and a virtual clock started from the
// seed, so that the same game always plays the same way. Games may be played
// in parallel threads, one Game each.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "world/Game.h"

namespace thalvane::app {

struct GameOptions {
  int record = 0;               // catalogue record, 1-based
  int difficulty = 1;
  std::uint32_t seed = 0;
  int max_turns = 80;           // the game stops after this turn
  bool check = false;           // check the invariants after every order
  int save_turn = 0;            // save at the start of this turn (0: never)
  std::filesystem::path save_file;
  std::filesystem::path load_file;  // when set, this saved game is played on instead of record
};

// How a game ended. result is the mission result (0..3, 100), or one of the
// values below.
struct GameOutcome {
  GameOptions options;
  int result = 0;
  int score = 0;
  int turns = 0;
  int player_losses = 0;
  int computer_losses = 0;
  int last_turn = 0;            // the mission's own last turn, 0 when it has none
  std::string problem;          // a broken invariant, a failed setup or save
};

constexpr int kUnfinished = -1;  // stopped at the turn cap
constexpr int kFailed = -2;      // setup failed, an invariant broke, or play stalled

// True when the game ended as a game should: by its mission, or at the
// turn cap when the mission sets no last turn before it.
bool ended_properly(const GameOutcome& o);

// One game in play, turn by turn (benchmarks step it; play_game runs it out).
class SimulatedGame {
 public:
  SimulatedGame(const platform::BaseDirectory& base, const GameOptions& options);
  ~SimulatedGame();
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;

  // Sets the mission up, or loads the saved game, and starts its first
  // player phase; false when the setup or the load failed.
  bool start();
  // Plays on until the next player phase has started or the game is over;
  // false once it is over (the mission ended, the cap, or a problem).
  bool play_turn();
  // The outcome so far.
  GameOutcome outcome() const;
  // The game itself.
  Game& game();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// Plays one game.
GameOutcome play_game(const platform::BaseDirectory& base, const GameOptions& options);

// Plays every game, on up to `threads` threads; the outcomes in the order
// of the list.
std::vector<GameOutcome> play_games(const platform::BaseDirectory& base, const std::vector<GameOptions>& games,
                                    int threads);

// The line of one game: scenario, seed, result, score, turns, losses.
std::string outcome_line(const GameOutcome& o);

// One line per scenario, in the order of first appearance: games, wins by
// level, defeats, other endings and mean turns.
std::vector<std::string> summary_lines(const std::vector<GameOutcome>& outcomes);

}  // namespace thalvane::app
