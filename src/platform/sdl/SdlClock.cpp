// Waits that keep the window alive: the time is spent waiting for window
// events, which are queued for the game and answered (redraws) at once.
#include <cmath>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

void PumpingClock::wait(int ms) {
  if (ms <= 0) return;
  const Uint64 real_ms = static_cast<Uint64>(std::llround(ms / speed_));
  const Uint64 deadline = SDL_GetTicks64() + real_ms;
  for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
    pump_(static_cast<int>(deadline - now));
  }
}

}  // namespace thalvane::platform::sdl
