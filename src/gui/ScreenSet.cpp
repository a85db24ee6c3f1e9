// Showing the turn message, as every caller of it does.
#include "gui/ScreenSet.h"

namespace thalvane {

void show_message(Game& g, ScreenSet& screens, int kind) {
  g.s.message_kind = static_cast<std::uint8_t>(kind);
  screens.form(Screen::TURN_MESSAGE).show_modal();
}

}  // namespace thalvane
