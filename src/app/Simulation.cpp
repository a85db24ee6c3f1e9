// Playing games headless, one after another or in parallel.
#include "app/Simulation.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "autoplayer/Autoplayer.h"
#include "opponent/OpponentPhase.h"
#include "platform/core/Clock.h"
#include "rules/CornerPieces.h"
#include "rules/Invariants.h"
#include "rules/NullView.h"
#include "rules/TurnSequence.h"
#include "setup/LoadGameForPlay.h"
#include "setup/NewGame.h"
#include "setup/SavedGame.h"
#include "world/Units.h"

namespace thalvane::app {

namespace {

// More orders than any phase can take: every unit once, with room to spare.
constexpr int kOrdersPerTurn = 400;

int last_turn_of(const VictoryRecord& v) {
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
    case MISSION_DESTROY_ALL:
      return v.thresholds[2];
    case MISSION_DEFEND_PORTS:
    case MISSION_ESCORT:
    case MISSION_SINK_TRANSPORTS:
      return v.turns;
    default:
      return 0;
  }
}

void count_losses(const GameState& s, GameOutcome& o) {
  for (int k = 0; k < s.losses.count && k < kMaxLosses; ++k) {
    (s.losses.entries[k].side == 1 ? o.player_losses : o.computer_losses) += 1;
  }
}

// What the battle window does when a mission starts or a loaded game is
// resumed, and for a loaded game its first paint.
void open_battle(Game& g) {
  g.s.group_selection = GroupSelection{};
  InitialiseOpponent(g);
  g.s.opponent_busy = 0;
  g.s.GMARKobj = 0;
  g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
  g.s.G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
  g.s.selection_active = 1;
  start_player_phase(g);
  if (!g.s.reload_flag) return;
  add_corner_pieces_after_load(g);
  g.s.reload_flag = 0;
}

}  // namespace

class SimulatedGame::Impl {
 public:
  Impl(const platform::BaseDirectory& base, const GameOptions& options)
      : options_(options),
        g_(base, std::make_unique<platform::VirtualClock>(options.seed)),
        player_(g_),
        view_(*g_.clock, player_.chooser()) {
    g_.rng.set_seed(options.seed);
    g_.view = &view_;
    outcome_.options = options;
  }

  bool start() {
    if (!(options_.load_file.empty() ? set_up() : load())) return false;
    outcome_.last_turn = last_turn_of(g_.s.victory[1]);
    if (options_.check) g_.order_done = [this](std::uint16_t id) { check(id); };
    open_battle(g_);
    return true;
  }

  bool play_turn() {
    const int turn = g_.s.GVREME;
    if (turn == options_.save_turn) save();
    for (int orders = 0; orders < kOrdersPerTurn; ++orders) {
      if (over()) return false;
      if (g_.s.GVREME != turn) return g_.s.GVREME <= options_.max_turns;
      if (!player_.play_one_order()) return stall("no unit of the player can take an order");
    }
    return stall("a turn took more than " + std::to_string(kOrdersPerTurn) + " orders");
  }

  GameOutcome outcome() const {
    GameOutcome o = outcome_;
    o.result = !o.problem.empty() ? kFailed : g_.s.mission_over ? g_.s.mission_result : kUnfinished;
    o.score = g_.s.BOD;
    o.turns = std::min<int>(g_.s.GVREME, options_.max_turns);
    count_losses(g_.s, o);
    return o;
  }

  Game& game() { return g_; }

 private:
  bool set_up() {
    const SetupResult setup = new_game(g_, {options_.record, options_.difficulty, 0});
    if (!setup.ok) outcome_.problem = "setup failed: " + setup.message;
    return setup.ok;
  }

  // Loaded as LOAD GAME loads, and past the briefing, whose OK clears the
  // loaded mark.
  bool load() {
    const LoadResult loaded = load_game_for_play(g_, options_.load_file);
    if (!loaded.ok) {
      outcome_.problem = "load failed: " + loaded.message;
      return false;
    }
    g_.s.game_loaded = 0;
    outcome_.options.record = g_.s.BR_SCEN;
    outcome_.options.difficulty = g_.s.difficulty;
    return true;
  }

  bool over() const { return g_.s.mission_over || !outcome_.problem.empty() || g_.s.GVREME > options_.max_turns; }

  void check(std::uint16_t id) {
    if (!outcome_.problem.empty()) return;
    const auto broken = check_invariants(g_);
    if (!broken.empty())
      outcome_.problem = broken.front() + " (after the order of unit " + std::to_string(id) + ", turn " +
                         std::to_string(g_.s.GVREME) + ")";
  }

  // Saved as the turn report's button saves: the turn before the one starting.
  void save() {
    std::string error;
    if (!save_game(g_.s, g_.s.GVREME - 1, options_.save_file, error)) outcome_.problem = "save failed: " + error;
  }

  bool stall(const std::string& why) {
    outcome_.problem = why + " (turn " + std::to_string(g_.s.GVREME) + ")";
    return false;
  }

  GameOptions options_;
  Game g_;
  autoplayer::Autoplayer player_;
  NullView view_;
  GameOutcome outcome_;
};

SimulatedGame::SimulatedGame(const platform::BaseDirectory& base, const GameOptions& options)
    : impl_(std::make_unique<Impl>(base, options)) {}
SimulatedGame::~SimulatedGame() = default;
bool SimulatedGame::start() { return impl_->start(); }
bool SimulatedGame::play_turn() { return impl_->play_turn(); }
GameOutcome SimulatedGame::outcome() const { return impl_->outcome(); }
Game& SimulatedGame::game() { return impl_->game(); }

namespace {

const char* result_name(int result) {
  switch (result) {
    case RESULT_DEFEAT: return "defeat";
    case RESULT_MINOR_VICTORY: return "minor-victory";
    case RESULT_VICTORY: return "victory";
    case RESULT_MAJOR_VICTORY: return "major-victory";
    case RESULT_ABORTED: return "aborted";
    case kUnfinished: return "unfinished";
    default: return "failed";
  }
}

std::string fixed1(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

struct Tally {
  int games = 0, wins[4] = {}, unfinished = 0, failed = 0;
  long turns = 0;
};

std::string tally_line(int record, const Tally& t) {
  const int won = t.wins[1] + t.wins[2] + t.wins[3];
  return "scenario " + std::to_string(record) + ": games " + std::to_string(t.games) + ", wins " +
         std::to_string(won) + " (minor " + std::to_string(t.wins[1]) + ", victory " + std::to_string(t.wins[2]) +
         ", major " + std::to_string(t.wins[3]) + "), defeats " + std::to_string(t.wins[0]) + ", unfinished " +
         std::to_string(t.unfinished) + ", failed " + std::to_string(t.failed) + ", mean turns " +
         fixed1(static_cast<double>(t.turns) / t.games);
}

}  // namespace

bool ended_properly(const GameOutcome& o) {
  if (o.result == kFailed) return false;
  return o.result != kUnfinished || o.last_turn == 0 || o.last_turn > o.options.max_turns;
}

GameOutcome play_game(const platform::BaseDirectory& base, const GameOptions& options) {
  SimulatedGame game(base, options);
  if (game.start()) {
    while (game.play_turn()) {
    }
  }
  return game.outcome();
}

std::vector<GameOutcome> play_games(const platform::BaseDirectory& base, const std::vector<GameOptions>& games,
                                    int threads) {
  std::vector<GameOutcome> outcomes(games.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t k = next++; k < games.size(); k = next++) outcomes[k] = play_game(base, games[k]);
  };
  const int n = std::clamp<int>(threads, 1, static_cast<int>(std::max<std::size_t>(games.size(), 1)));
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  return outcomes;
}

std::string outcome_line(const GameOutcome& o) {
  std::string line = "scenario " + std::to_string(o.options.record) + " seed " + std::to_string(o.options.seed) +
                     " result " + result_name(o.result) + " score " + std::to_string(o.score) + " turns " +
                     std::to_string(o.turns) + " losses player " + std::to_string(o.player_losses) + " computer " +
                     std::to_string(o.computer_losses);
  if (!o.problem.empty()) line += ": " + o.problem;
  return line;
}

std::vector<std::string> summary_lines(const std::vector<GameOutcome>& outcomes) {
  std::vector<int> order;
  std::map<int, Tally> tallies;
  for (const GameOutcome& o : outcomes) {
    const int record = o.options.record;
    if (!tallies.count(record)) order.push_back(record);
    Tally& t = tallies[record];
    ++t.games;
    t.turns += o.turns;
    if (o.result >= RESULT_DEFEAT && o.result <= RESULT_MAJOR_VICTORY) ++t.wins[o.result];
    else if (o.result == kUnfinished) ++t.unfinished;
    else ++t.failed;
  }
  std::vector<std::string> lines;
  for (const int record : order) lines.push_back(tally_line(record, tallies[record]));
  return lines;
}

}  // namespace thalvane::app
