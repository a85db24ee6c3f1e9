// The start-up steps in the game's order.
#include "setup/StartUp.h"

#include "opponent/OpponentPhase.h"
#include "world/Resets.h"

namespace thalvane {

void start_up(Game& g) {
  g.s.GFINALE = 1;  // the release build: the catalogue is read, never rebuilt from its sources
  g.s.help_panel_flag = 1;
  g.s.fog_flag = 1;
  g.s.loading_screen_shown = 0;
  g.s.graphics_loaded = 0;
  g.types = TypeCatalogue{};
  InstallOpponent(g);
  full_reset(g.s);
  economy_reset(g.s);
}

}  // namespace thalvane
