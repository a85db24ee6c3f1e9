// The service panel: a developer's window over the battle window that lists
// the live game state in four lists under the game's own field names. The
// battle window opens it (without blocking) only in a developer's run; it
// changes nothing.
#pragma once

#include <array>

#include "gui/ScreenContext.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "world/Game.h"

namespace thalvane {

class U_SERVIS : public platform::Form {
 public:
  explicit U_SERVIS(const ScreenContext& c);

 private:
  void refill();

  const Game& g_;
  std::array<platform::ListBox, 4> lists_;
};

}  // namespace thalvane
