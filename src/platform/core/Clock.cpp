// The wall clock.
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace thalvane::platform {

// Takes the local time of day from the system clock, which jumps when the machine's time is set,
// and the timer count from the steady clock, which does not.
std::uint32_t SystemClock::time_of_day_ms() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // For 01:02:03.004 this gives 3723 * 1000 + 4 = 3723004.
  return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

std::uint64_t SystemClock::monotonic_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::wait(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace thalvane::platform
