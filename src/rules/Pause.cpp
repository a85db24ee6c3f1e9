// pause: the 15 ms allowance, the pacing, then the view's wait on the game's clock.
#include "rules/Pause.h"

#include <algorithm>

#include "rules/BattleView.h"

namespace thalvane {

namespace {

// Takes the fixed allowance off a requested wait, shortens the rest by the animation speed and
// hands what is left to the view.
constexpr int kFastDivisor = 3;
constexpr int kFastBannerDivisor = 2;

void wait_through_view(Game& g, int ms) {
  // Integer division at fast speed can leave 0: a request of 17 ms gives 2 / 3 = 0, and the view
  // is not called.
  if (ms > 0) view(g).pause(ms);
}

}  // namespace

int paced_ms(AnimationSpeed speed, bool opponent_busy, int ms) {
  switch (speed) {
    case AnimationSpeed::normal: return ms;
    case AnimationSpeed::fast: return ms / kFastDivisor;
    case AnimationSpeed::instant: return opponent_busy ? 0 : std::min(ms, kFrameMs);
  }
  return ms;
}

int paced_banner_ms(AnimationSpeed speed, int ms) {
  switch (speed) {
    case AnimationSpeed::normal: return ms;
    case AnimationSpeed::fast: return ms / kFastBannerDivisor;
    case AnimationSpeed::instant: return std::min(ms, kFrameMs);
  }
  return ms;
}

void pause(Game& g, int ms) {
  // A request of 45 ms waits 30 at normal speed and 10 at fast.
  if (ms > kPauseAllowanceMs) wait_through_view(g, paced_ms(g.speed, g.s.opponent_busy != 0, ms - kPauseAllowanceMs));
}

void banner_pause(Game& g, int ms) {
  if (ms > kPauseAllowanceMs) wait_through_view(g, paced_banner_ms(g.speed, ms - kPauseAllowanceMs));
}

}  // namespace thalvane
