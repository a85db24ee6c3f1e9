// The clocks' monotonic count: it never wraps at midnight and never goes back.
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace thalvane::platform {
namespace {

TEST(Clock, VirtualMonotonicCountGoesOnPastMidnight) {
  VirtualClock clock(kMsPerDay - 10);
  const std::uint64_t start = clock.monotonic_ms();
  clock.wait(25);
  EXPECT_EQ(clock.time_of_day_ms(), 15u) << "the time of day wraps";
  EXPECT_EQ(clock.monotonic_ms() - start, 25u) << "the monotonic count does not";
}

TEST(Clock, SystemMonotonicCountMovesWithItsWaits) {
  SystemClock clock;
  const std::uint64_t start = clock.monotonic_ms();
  clock.wait(20);
  EXPECT_GE(clock.monotonic_ms() - start, 20u);
}

}  // namespace
}  // namespace thalvane::platform
