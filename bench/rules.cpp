// The rules' work per order: the reach flood and the path search of the
// fastest type, and a whole player order with its look-around and the choice
// of the next unit, on an open 96 x 96 sea.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "rules/Rules.h"
#include "world/World.h"

namespace thalvane {
namespace {

std::unique_ptr<Game> open_sea() {
  const auto dir = std::filesystem::temp_directory_path();
  auto g = std::make_unique<Game>(platform::BaseDirectory(dir, dir), std::make_unique<platform::VirtualClock>());
  g->s.map_width = g->s.map_height = 96;
  return g;
}

// Only what movement and the look-around read.
std::uint16_t add_unit(Game& g, int slot, int type, int column, int row) {
  const auto id = static_cast<std::uint16_t>(PLAYER_BASE + slot);
  UnitRecord& u = unit(g.s, id);
  u.TIP = static_cast<std::uint8_t>(type);
  u.speed = g.types.type(type).speed;
  u.range_pattern = g.types.type(type).range_pattern;
  u.VID = u.exists = 1;
  if (slot > g.s.BrBROD) g.s.BrBROD = static_cast<std::uint8_t>(slot);
  put_unit_on_map(g.s, id, column, row);
  return id;
}

void ReachAndPathOfSpeedSeven(benchmark::State& state) {
  auto g = open_sea();
  const auto id = add_unit(*g, 1, 81, 48, 48);  // long range fighter, speed 7
  for (auto _ : state) {
    const ReachMask mask = find_reach(*g, id);
    benchmark::DoNotOptimize(find_path(g->s, {48, 48}, {55, 52}, 7, &mask));
  }
}
BENCHMARK(ReachAndPathOfSpeedSeven);

void PlayerOrderThereAndBack(benchmark::State& state) {
  auto g = open_sea();
  NullView view(*g->clock, first_target_chooser(*g));
  g->view = &view;
  const auto ship = add_unit(*g, 1, 43, 40, 40);
  add_unit(*g, 2, 43, 60, 60);  // keeps the phase from ending
  int column = 43;
  for (auto _ : state) {
    unit(g->s, ship).acted = 0;
    unit(g->s, ship).X2 = static_cast<std::uint8_t>(column);
    unit(g->s, ship).Y2 = 40;
    carry_out_order(*g, ship);
    column = column == 43 ? 40 : 43;
  }
}
BENCHMARK(PlayerOrderThereAndBack);

}  // namespace
}  // namespace thalvane
