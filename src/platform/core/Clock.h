// Time as the game sees it: the time of day in milliseconds (used to re-seed
// the random generator) and a blocking wait that paces animations. The real
// clock sleeps; the virtual clock of headless runs only advances its counter,
// so a whole mission plays in milliseconds and is reproducible.
#pragma once

#include <cstdint>

namespace thalvane::platform {

constexpr std::uint32_t kMsPerDay = 86'400'000;

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since midnight, 0..kMsPerDay-1.
  virtual std::uint32_t time_of_day_ms() = 0;
  // Milliseconds from a fixed point in the past; never goes back and never
  // wraps (timers run by it).
  virtual std::uint64_t monotonic_ms() = 0;
  // Blocks for ms milliseconds (or only counts them, for a virtual clock).
  virtual void wait(int ms) = 0;
};

// Never moves by itself: only wait() advances it.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::uint32_t start_ms = 0) : now_(start_ms % kMsPerDay) {}
  std::uint32_t time_of_day_ms() override { return static_cast<std::uint32_t>(now_ % kMsPerDay); }
  std::uint64_t monotonic_ms() override { return now_; }
  void wait(int ms) override {
    if (ms > 0) now_ += static_cast<std::uint64_t>(ms);
  }
  // Total milliseconds waited since the start, for tests and reports.
  std::uint64_t elapsed_since_start() const { return now_; }

 private:
  std::uint64_t now_;
};

// Another's clock, for an owner that must hold a clock of its own (the
// Game) while the backend keeps the real one: a game in a window waits on
// the window's clock, so that its pauses keep the window alive.
class BorrowedClock final : public Clock {
 public:
  // clock must outlive the borrower.
  explicit BorrowedClock(Clock& clock) : clock_(clock) {}
  std::uint32_t time_of_day_ms() override { return clock_.time_of_day_ms(); }
  std::uint64_t monotonic_ms() override { return clock_.monotonic_ms(); }
  void wait(int ms) override { clock_.wait(ms); }

 private:
  Clock& clock_;
};

// The machine's wall clock; wait() sleeps. Window backends wrap it so that a
// long wait keeps the window responsive.
class SystemClock : public Clock {
 public:
  std::uint32_t time_of_day_ms() override;
  std::uint64_t monotonic_ms() override;
  void wait(int ms) override;
};

}  // namespace thalvane::platform
