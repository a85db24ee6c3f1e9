// Whole turns of the largest scenario (record 65 on the 96 x 96 map 470):
// the autoplayer's phase with the opponent's, and the opponent's phase
// alone. Both skip when the data tree has no map 470 yet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Simulation.h"
#include "opponent/OpponentPhase.h"

namespace thalvane {
namespace {

constexpr int kLargestRecord = 65;

platform::BaseDirectory data_tree() {
  return platform::BaseDirectory(THALVANE_DATA_DIR, std::filesystem::temp_directory_path());
}

std::unique_ptr<app::SimulatedGame> started_game(std::uint32_t seed) {
  app::GameOptions options;
  options.record = kLargestRecord;
  options.seed = seed;
  options.max_turns = 1000;
  auto game = std::make_unique<app::SimulatedGame>(data_tree(), options);
  if (!game->start()) return nullptr;
  return game;
}

void SimulatedTurnsOfTheLargestScenario(benchmark::State& state) {
  std::uint32_t seed = 1;
  auto game = started_game(seed);
  if (!game) return state.SkipWithError("record 65 cannot be set up (is map 470 in the data tree?)");
  for (auto _ : state) {
    if (!game->play_turn()) {
      state.PauseTiming();
      game = started_game(++seed);
      state.ResumeTiming();
    }
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimulatedTurnsOfTheLargestScenario)->Unit(benchmark::kMillisecond);

// The opponent's phase from the same position every time: the state after
// five turns, copied back before each phase.
void OpponentPhaseOfTheLargestScenario(benchmark::State& state) {
  auto game = started_game(1);
  if (!game) return state.SkipWithError("record 65 cannot be set up (is map 470 in the data tree?)");
  for (int turn = 1; turn < 5 && game->play_turn(); ++turn) {
  }
  Game& g = game->game();
  const auto position = std::make_unique<GameState>(g.s);
  for (auto _ : state) {
    state.PauseTiming();
    g.s = *position;
    state.ResumeTiming();
    RunOpponentPhase(g);
  }
}
BENCHMARK(OpponentPhaseOfTheLargestScenario)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace thalvane
