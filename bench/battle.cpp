// The battle map's drawing: the full tactical redraw (196 squares composed
// and copied), the strategic redraw, one square's compose and one edge-
// scroll step, on scenario 1 of the generated tree. Each reports its time
// as a ratio to a plain copy of the 588 x 588 map buffer measured in the
// same run ("x_copy", on the thread's processor time); the targets are 10
// for the tactical redraw, 30 for the strategic one and 3 for a scroll step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "battle/BattlePictures.h"
#include "battle/MapView.h"
#include "platform/core/Clock.h"
#include "platform/gfx/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "setup/NewGame.h"
#include "world/Grid.h"

namespace thalvane {
namespace {

// The thread's own processor time, in seconds: a ratio taken while other
// programs share the machine then still compares like with like.
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The graphics set, a mission and the map view on a headless paint box.
struct Battle {
  Battle() : backend(platform::make_headless_backend(0)), app(*backend), form(app), EKR(form) {
    const platform::BaseDirectory base(THALVANE_DATA_DIR, std::filesystem::temp_directory_path());
    g = std::make_unique<Game>(base, std::make_unique<platform::VirtualClock>());
    load_graphics_set(base, g->types, pictures);
    new_game(*g, {1, CADET, 0});
    prepare_battle_pictures(*g, pictures);
    EKR.set_bounds(1, 1, kViewPixels, kViewPixels);
    map = std::make_unique<MapView>(*g, pictures, EKR);
    map->start_battle();
    g->s.view_column = std::max(0, g->s.ports[1].column - 7);
    g->s.view_row = std::max(0, std::min(g->s.ports[1].row - 7, g->s.map_height - kViewSquares));
  }

  std::unique_ptr<platform::HeadlessBackend> backend;
  platform::Application app;
  platform::Form form;
  platform::PaintBox EKR;
  GraphicsSet pictures;
  std::unique_ptr<Game> g;
  std::unique_ptr<MapView> map;
};

Battle& battle() {
  static Battle b;
  return b;
}

// The median time of a plain copy of the map buffer onto the paint box, in seconds.
double plain_copy_seconds() {
  static const double median = [] {
    Battle& b = battle();
    const platform::Bitmap buffer(kViewPixels, kViewPixels, platform::colors::blue);
    platform::Bitmap& screen = b.EKR.canvas().bitmap();
    std::vector<double> times;
    for (int k = 0; k < 401; ++k) {
      const double start = cpu_seconds();
      platform::Canvas(screen).draw(0, 0, buffer);
      benchmark::ClobberMemory();
      times.push_back(cpu_seconds() - start);
    }
    std::nth_element(times.begin(), times.begin() + 200, times.end());
    return times[200];
  }();
  return median;
}

// Runs work once per iteration and reports its mean time over the plain copy's.
template <class Work>
void measure(benchmark::State& state, Work work) {
  const double copy = plain_copy_seconds();
  const double start = cpu_seconds();
  for (auto _ : state) {
    work();
    benchmark::ClobberMemory();
  }
  const double each = (cpu_seconds() - start) / double(state.iterations());
  state.counters["x_copy"] = each / copy;
}

void PlainCopyOfTheMapBuffer(benchmark::State& state) {
  const platform::Bitmap buffer(kViewPixels, kViewPixels, platform::colors::blue);
  platform::Bitmap& screen = battle().EKR.canvas().bitmap();
  measure(state, [&] { platform::Canvas(screen).draw(0, 0, buffer); });
}
BENCHMARK(PlainCopyOfTheMapBuffer);

void TacticalRedraw(benchmark::State& state) {
  MapView& map = *battle().map;
  map.set_tactical(true);
  measure(state, [&] { map.redraw_tactical_view(); });
}
BENCHMARK(TacticalRedraw);

void StrategicRedraw(benchmark::State& state) {
  Battle& b = battle();
  const int column = b.g->s.view_column, row = b.g->s.view_row;
  b.map->set_tactical(false);
  b.g->s.view_column = std::min(column, b.g->s.map_width - 28);
  b.g->s.view_row = std::min(row, b.g->s.map_height - 28);
  measure(state, [&] { b.map->redraw_strategic_view(); });
  b.map->set_tactical(true);
  b.g->s.view_column = column;
  b.g->s.view_row = row;
}
BENCHMARK(StrategicRedraw);

// A coast square of the port: land piece, texture, land texture merged.
void ComposeOneSquare(benchmark::State& state) {
  Battle& b = battle();
  const Port& port = b.g->s.ports[1];
  const int code = terrain_at(b.g->s, port.column - 1, port.row);
  measure(state, [&] { b.map->compose_square(code, port.column - 1, port.row); });
}
BENCHMARK(ComposeOneSquare);

void EdgeScrollStep(benchmark::State& state) {
  MapView& map = *battle().map;
  map.set_tactical(true);
  map.redraw_tactical_view();
  measure(state, [&] { map.scroll_step(SCROLL_RIGHT); });
}
BENCHMARK(EdgeScrollStep);

}  // namespace
}  // namespace thalvane
