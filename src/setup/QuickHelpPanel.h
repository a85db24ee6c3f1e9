// The briefing's quick-help panel: the mouse moves of the battle window in
// a few lines, with " close help ", which hides the panel for the rest of
// the run.
#pragma once

#include <deque>
#include <functional>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace thalvane {

class QuickHelpPanel : public platform::Panel {
 public:
  // The panel at its place on parent; on_close_help runs when the player
  // clicks " close help ".
  QuickHelpPanel(platform::Control& parent, std::function<void()> on_close_help);

 private:
  std::deque<platform::Label> lines_;  // labels stay where they are made
  platform::Label close_;
};

}  // namespace thalvane
