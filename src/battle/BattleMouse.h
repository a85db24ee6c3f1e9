// The player's mouse on the battle map: a left click marks one of his units
// (or, while the air panel is open, places the chosen aircraft); a left drag
// over anything else draws a rubber band that selects a group; a right click
// moves the marked unit or the group to a highlighted square, or fires at a
// visible enemy while the game waits for a target. Moving the mouse shows
// the square's coordinates and, over a visible enemy, its data. The orders
// themselves are the rules'; this decides which ones a click gives.
#pragma once

#include <cstdint>
#include <functional>

#include "battle/AirPanel.h"
#include "battle/InfoPanel.h"
#include "battle/MapView.h"
#include "battle/Minimap.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintBox.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// The labels the mouse writes: the square's column and row, and the turn.
struct CursorLabels {
  platform::Label& lbX;
  platform::Label& lbY;
  platform::Label& lbT;
};

// How long the group order's marks stay on the map.
constexpr int kGroupMarksMs = 800;

class BattleMouse {
 public:
  BattleMouse(Game& g, MapView& map, InfoPanel& info, AirPanel& air, Minimap& minimap, platform::PaintBox& EKR,
              CursorLabels labels, std::function<void()> stop_scrolling);

  // The map paint box's handlers, in its pixels.
  void mouse_down(platform::MouseButton button, int x, int y);
  void mouse_move(int x, int y);
  void mouse_up(int x, int y);

  // Marks the player's unit as a left click on it does.
  void mark(std::uint16_t id) { select_unit(id); }
  // The window was painted: a band being drawn is forgotten.
  void forget_band() { band_active_ = false; }
  // A new battle: nothing hovered, no band, no move order pending.
  void reset();

  bool band_active() const { return band_active_; }
  std::uint16_t hovered_enemy() const { return hovered_enemy_; }
  bool move_order_pending() const { return move_order_pending_; }

 private:
  void left_down(Square sq, int x, int y);
  void right_down(Square sq);
  void place_aircraft(Square sq);
  void select_unit(std::uint16_t id);
  void clear_group();
  void start_band(int x, int y);
  void hover(Square sq);
  void show_cursor_square(Square sq);
  void select_band(Square anchor, Square release);
  void deselect_marked_group_members();
  void group_order(Square target);
  void toggle_group_marks(Square target);
  void toggle_band_rectangle(platform::Point corner);
  std::uint16_t visible_enemy_at(Square sq) const;

  Game& g_;
  MapView& map_;
  InfoPanel& info_;
  AirPanel& air_;
  Minimap& minimap_;
  platform::PaintBox& EKR_;
  CursorLabels labels_;
  std::function<void()> stop_scrolling_;
  bool band_active_ = false;
  platform::Point band_anchor_, band_corner_;
  bool move_order_pending_ = false;
  std::uint16_t hovered_enemy_ = 0;
};

}  // namespace thalvane
