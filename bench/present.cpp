// A full 800 x 600 present: into the headless backend (the copy kept for
// screenshots), and through the SDL backend (texture upload, scaled copy,
// show) on SDL's window-less video driver unless SDL_VIDEODRIVER says else.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/headless/HeadlessBackend.h"
#ifdef THALVANE_HAS_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

using namespace thalvane::platform;

Bitmap striped_surface() {
  Bitmap surface(kSurfaceWidth, kSurfaceHeight, colors::navy);
  for (int y = 0; y < kSurfaceHeight; y += 2) {
    for (int x = 0; x < kSurfaceWidth; ++x) surface.set(x, y, colors::yellow.pixel());
  }
  return surface;
}

void present_headless(benchmark::State& state) {
  auto backend = make_headless_backend(0);
  const Bitmap surface = striped_surface();
  for (auto _ : state) {
    backend->present(surface);
    benchmark::DoNotOptimize(backend->last_presented().data());
  }
}
BENCHMARK(present_headless);

#ifdef THALVANE_HAS_SDL
void present_sdl(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto backend = make_sdl_backend(SdlOptions{.scale = 1}, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  const Bitmap surface = striped_surface();
  for (auto _ : state) backend->present(surface);
}
BENCHMARK(present_sdl)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
