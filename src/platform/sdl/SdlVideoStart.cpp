// Starting SDL's video part: its hints, and no session bus started on the way.
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

namespace {

constexpr const char* kBusVariable = "DBUS_SESSION_BUS_ADDRESS";

// The session bus is found from its variable (which is left alone once set)
// or its socket in the runtime folder; failing both, D-Bus launches a new
// one (dbus-launch).
bool has_session_bus() {
  if (std::getenv(kBusVariable)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

}  // namespace

// SDL connects to the session bus as its video starts. Where there is none
// (a bare X server, a remote display) D-Bus would start a bus process, which
// the start waits for and which outlives the game, for services (the screen
// saver's, input methods') that cannot be there without a bus anyway. So
// SDL is given an address that fails at once, and the variable is taken away
// again for the programs the game starts later.
bool start_video() {
  // A turn-based game may wait for its player a long time: the screen
  // saver stays allowed, which SDL would otherwise block.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The end signals are the program's own (EndRequest.h): SDL would turn
  // them into a click on the close box, which asks the player.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A window's surface is sent to the window system as it is: SDL would
  // otherwise draw it through a GL texture, loading the GPU driver after
  // all. A player's own setting of the variable still wins.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const bool without_bus = !has_session_bus();
  if (without_bus) setenv(kBusVariable, "disabled:", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (without_bus) unsetenv(kBusVariable);
  return started;
}

}  // namespace thalvane::platform::sdl
