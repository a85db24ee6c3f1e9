// The game's clock while a session is recorded or replayed: it moves only
// by the game's own waits and by the idle time the journal accounts for,
// never by the time the program spends computing. So every reading the game
// takes (the timers, the hint delay, the time of day that re-seeds the
// random generator) follows from the journal alone, and a replay reads the
// same values at the same points.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Backend.h"
#include "platform/core/Clock.h"

namespace thalvane::platform {

class JournalClock final : public Clock {
 public:
  // Starts at start_ms past midnight; waits also wait on inner (which must
  // outlive this), so that a window keeps its pace.
  JournalClock(Clock& inner, std::uint32_t start_ms) : inner_(inner), start_ms_(start_ms % kMsPerDay) {}

  std::uint32_t time_of_day_ms() override { return static_cast<std::uint32_t>(monotonic_ms() % kMsPerDay); }
  std::uint64_t monotonic_ms() override { return start_ms_ + elapsed_; }
  void wait(int ms) override {
    if (ms <= 0) return;
    inner_.wait(ms);
    elapsed_ += static_cast<std::uint64_t>(ms);
  }

  // Moves the clock on by ms without waiting (the wait happened elsewhere).
  void advance(std::uint64_t ms) { elapsed_ += ms; }
  // Milliseconds since the start of the session.
  std::uint64_t elapsed() const { return elapsed_; }
  std::uint32_t start_ms() const { return start_ms_; }
  Clock& inner() { return inner_; }

 private:
  Clock& inner_;
  std::uint32_t start_ms_;
  std::uint64_t elapsed_ = 0;
};

// Waits on backend for input up to budget ms (at least 1) and moves clock
// on by the wait: the whole budget when no event came, else the time until
// the event but less than the whole budget, so that a replay, which counts
// the same, hands the event over in this same call. A taken event is
// stamped with clock's time.
inline bool wait_for_input(Backend& backend, JournalClock& clock, InputEvent& event, int budget) {
  const std::uint64_t before = backend.clock().monotonic_ms();
  const bool got = backend.wait_event(event, budget);
  const std::uint64_t waited = backend.clock().monotonic_ms() - before;
  const auto whole = static_cast<std::uint64_t>(budget);
  clock.advance(got ? std::min(waited, whole - 1) : whole);
  if (got) event.time_ms = clock.monotonic_ms();
  return got;
}

}  // namespace thalvane::platform
