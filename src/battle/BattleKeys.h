// The battle window's keys (gui/KeyList.h names them): each does what its
// button or mouse click does. The button keys press the button, so its
// click sound plays and a disabled button stays as dead as under the mouse;
// the next-unit key marks a unit as a left click on it would, and only when
// such a click may (orders awaited, the tactical view, no air panel); the
// arrows scroll as the edge strips do; the centring key moves the view as a
// minimap click does.
#pragma once

#include "battle/BattleMouse.h"
#include "battle/BattleScrolling.h"
#include "platform/ui/Button.h"
#include "world/Game.h"

namespace thalvane {

// The window's buttons the keys press.
struct BattleButtons {
  platform::Button& stand;
  platform::Button& repair;
  platform::Button& view;
  platform::Button& hq;
  platform::Button& production;
};

class BattleKeys {
 public:
  BattleKeys(Game& g, const MapView& map, BattleMouse& mouse, BattleScrolling& scrolling, BattleButtons buttons);

  // True when the key is one of the battle window's (it was handled).
  bool key_down(int key, platform::Modifiers modifiers);

 private:
  void next_unit();
  void centre();
  static void press(platform::Button& button);

  Game& g_;
  const MapView& map_;
  BattleMouse& mouse_;
  BattleScrolling& scrolling_;
  BattleButtons buttons_;
};

}  // namespace thalvane
