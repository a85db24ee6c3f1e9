// Loading the graphics set from the generated tree (every sheet read,
// decoded and cut into its picture lists), as the start of the game does
// before the main menu; and decoding its largest sheet alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/GraphicsSet.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/gfx/ImageIO.h"
#include "world/TypeCatalogue.h"

namespace thalvane {
namespace {

const platform::BaseDirectory& base() {
  static const platform::BaseDirectory tree(THALVANE_DATA_DIR, std::filesystem::temp_directory_path());
  return tree;
}

void LoadGraphicsSet(benchmark::State& state) {
  const TypeCatalogue types;
  for (auto _ : state) {
    GraphicsSet set;
    const std::string error = load_graphics_set(base(), types, set);
    if (!error.empty()) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(set.player_units.count());
  }
}
BENCHMARK(LoadGraphicsSet)->Unit(benchmark::kMillisecond);

void DecodeLargestSheet(benchmark::State& state) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(base().find("BMP/MR_new.BMP"), bytes, error)) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    platform::Bitmap picture;
    benchmark::DoNotOptimize(platform::decode_bmp(bytes, "MR_new.BMP", picture, error));
  }
}
BENCHMARK(DecodeLargestSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace thalvane
