// pause: the 15 ms allowance, then the view's wait on the game's clock.
#include "rules/Pause.h"

#include "rules/BattleView.h"

namespace thalvane {

void pause(Game& g, int ms) {
  if (ms > kPauseAllowanceMs) view(g).pause(ms - kPauseAllowanceMs);
}

}  // namespace thalvane
