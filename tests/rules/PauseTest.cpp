// The pacing of the game's pauses by the animation speed.
#include "rules/Pause.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// Runs a table of wait lengths through both pacing functions, one for ordinary pauses and one for
// banners.
TEST(Pause, TheSpeedShortensTheWaitsAndInstantNeverWaitsLongerThanAFrame) {
  using enum AnimationSpeed;
  // At fast, 985 ms becomes 328 (a third, rounded down) or 492 for a banner (half); opponent_busy
  // is passed only to paced_ms.
  const struct {
    AnimationSpeed speed;
    bool opponent_busy;
    int ms, animation, banner;
  } cases[] = {
      {normal, false, 985, 985, 985}, {normal, true, 185, 185, 185},  {fast, false, 985, 328, 492},
      {fast, true, 3, 1, 1},          {instant, false, 985, kFrameMs, kFrameMs},
      {instant, false, 3, 3, 3},      {instant, true, 985, 0, kFrameMs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(paced_ms(c.speed, c.opponent_busy, c.ms), c.animation) << int(c.speed) << " " << c.ms;
    EXPECT_EQ(paced_banner_ms(c.speed, c.ms), c.banner) << int(c.speed) << " " << c.ms;
  }
}

}  // namespace
}  // namespace thalvane
