// Moving the battle map's view: resting the mouse on one of the four edge
// strips of the window slides the tactical view one square every 30 ms, a
// click on the minimap puts the clicked square in the middle of the view,
// and the STR/TAC button switches between the tactical and the strategic
// view; the arrow keys and the centring key move the view the same ways. The
// minimap's red frame follows every move.
#pragma once

#include "battle/MapView.h"
#include "battle/Minimap.h"
#include "battle/ViewSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "world/Game.h"

namespace thalvane {

// The edge strips, by the direction each scrolls (ScrollDirection).
constexpr int kScrollPeriodMs = 30;

class BattleScrolling {
 public:
  // The scroll timer, the view button and the Stand button are the window's.
  BattleScrolling(Game& g, MapView& map, Minimap& minimap, platform::Timer& T1SKROL, platform::SpeedButton& sbtSTR,
                  platform::Button& btSTAND);

  // The mouse moved over the edge strip of this direction.
  void strip_move(int direction);
  // The mouse moved over anything else.
  void stop() { T1SKROL_.stop(); }
  // The scroll timer's tick.
  void tick() { step(direction_); }
  // One square that way, as the edge strips scroll (the arrow keys).
  void step(int direction);
  // Puts map square (column, row) in the middle of the view.
  void centre_on(int column, int row);
  // A click at pixel (px, py) of the minimap.
  void minimap_click(int px, int py);
  // The STR/TAC button.
  void switch_view();
  // A battle starts in the tactical view; the view button is disabled for
  // the whole battle on a map 18 squares wide or high.
  void start_battle();

  int direction() const { return direction_; }

 private:
  void toggle_frame();
  void move_view(ViewOrigin origin);

  Game& g_;
  MapView& map_;
  Minimap& minimap_;
  platform::Timer& T1SKROL_;
  platform::SpeedButton& sbtSTR_;
  platform::Button& btSTAND_;
  int direction_ = 0;
};

}  // namespace thalvane
