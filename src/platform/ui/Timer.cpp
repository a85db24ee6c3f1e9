// Timers come due by the clock; a tick that falls behind is not repeated,
// and a handler that is still running (it opened a modal form) is not
// entered again.
#include "platform/ui/Timer.h"

#include <algorithm>

#include "platform/ui/Application.h"

namespace thalvane::platform {

Timer::Timer(Application& app) : app_(app) { app_.add_timer(*this); }

Timer::~Timer() { app_.remove_timer(*this); }

void Timer::set_interval(int ms) {
  interval_ = std::max(ms, 1);
  due_ = app_.clock().monotonic_ms() + static_cast<std::uint64_t>(interval_);
}

void Timer::set_enabled(bool on) {
  enabled_ = on;
  if (on) due_ = app_.clock().monotonic_ms() + static_cast<std::uint64_t>(interval_);
}

}  // namespace thalvane::platform
