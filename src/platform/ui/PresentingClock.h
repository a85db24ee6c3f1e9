// The application's clock: the backend's, except that a wait first shows
// what was drawn since the last composition. Drawing on a desktop window
// shows at once; here it shows at the next composition, which the event
// loop makes, so a blocking pause in the middle of an animation (a unit
// moving square by square) composes and presents each step before it
// waits. No event is handled until the pause ends: the window's events
// wait in the queue meanwhile.
#pragma once

#include <functional>

#include "platform/core/Clock.h"

namespace thalvane::platform {

class PresentingClock final : public Clock {
 public:
  // Waits on inner (which must outlive this) after calling present.
  PresentingClock(Clock& inner, std::function<void()> present) : inner_(inner), present_(std::move(present)) {}

  std::uint32_t time_of_day_ms() override { return inner_.time_of_day_ms(); }
  std::uint64_t monotonic_ms() override { return inner_.monotonic_ms(); }
  void wait(int ms) override {
    if (ms <= 0) return;
    present_();
    inner_.wait(ms);
  }

 private:
  Clock& inner_;
  std::function<void()> present_;
};

}  // namespace thalvane::platform
