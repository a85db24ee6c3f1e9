// The clocks' monotonic count: it never wraps at midnight and never goes
// back; a borrowed clock is its owner's.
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

TEST(Clock, ABorrowedClockWaitsOnItsOwner) {
  VirtualClock owner(1000);
  BorrowedClock borrowed(owner);
  borrowed.wait(40);
  EXPECT_EQ(owner.monotonic_ms(), 1040u);
  EXPECT_EQ(borrowed.time_of_day_ms(), 1040u);
  EXPECT_EQ(borrowed.monotonic_ms(), 1040u);
}

}  // namespace
}  // namespace thalvane::platform
