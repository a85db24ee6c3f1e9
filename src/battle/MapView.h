// The battle map on its paint box (EKR). A single square is composed in
// the 42 x 42 cell buffer (battle/SquareComposer.h) and copied to its place;
// the tactical view is composed square by square in the map buffer and the
// strategic one shrunk into it, each copied onto the paint box in one
// piece. In the strategic view single squares, explosions and the range
// circle are drawn at its scale. The view origin is the game state's; the
// view shown is kept here.
#pragma once

#include <cstdint>

#include "battle/MapGeometry.h"
#include "battle/RangeCircle.h"
#include "battle/SquareComposer.h"
#include "battle/SquareStretch.h"
#include "battle/ViewSwitch.h"
#include "gui/GraphicsSet.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/PaintBox.h"
#include "world/Game.h"

namespace thalvane {

class MapView {
 public:
  MapView(Game& g, const GraphicsSet& pictures, platform::PaintBox& EKR);

  // A battle starts, its pictures ready (prepare_battle_pictures): new map
  // and cell buffers, the tactical view.
  void start_battle();

  // The view shown: the tactical one (the view button then reads "STR") or
  // the strategic one ("TAC").
  bool tactical() const { return tactical_; }
  void set_tactical(bool on);
  ViewScale scale() const;
  int square_size() const { return scale().square; }       // 42, or 21 / 30 in the strategic view
  int squares_per_side() const { return scale().squares; } // 14, or 28 / 20
  double factor() const { return scale().factor; }         // 1.0, or 2.0 / 1.4

  // The terrain of code at map square (X, Y), or the whole square of a
  // unit, into the cell buffer.
  void compose_square(int code, int X, int Y);
  void compose_unit(std::uint16_t id);
  // What the grid holds at (X, Y) into the cell buffer, as a full redraw
  // composes it; false for the cells that are left unpainted.
  bool compose_cell(int X, int Y);
  // The cell buffer onto the map paint box at the square's place in the
  // view shown (stretched in the strategic view).
  void copy_cell_to_screen(int X, int Y);

  // Composes what the grid holds at (X, Y) and copies it; nothing for a
  // square outside the view.
  void redraw_square(int X, int Y);
  // The square of unit id composed from its record (X, Y, POZADINA, VID)
  // and copied; the grid need not name the unit there yet.
  void redraw_unit(std::uint16_t id);
  // The view shown, built off screen and copied in one piece; the range
  // circle goes back on when it is shown.
  void redraw_view();
  void redraw_tactical_view();
  void redraw_strategic_view();
  // The square at (X, Y) with explosion picture over what stands there.
  void draw_explosion(int X, int Y, int picture);
  // Draws or takes off unit id's range circle in not-xor (twice erases it).
  void toggle_range_circle(std::uint16_t id);
  // Slides the tactical view one square (1 left, 2 right, 3 up, 4 down):
  // the picture moves in one copy and only the 14 squares it uncovers are
  // composed; the range circle moves with it. The view origin still holds
  // the old value; the caller moves it afterwards.
  void scroll_step(int direction);

  const platform::Bitmap& cell_buffer() const { return cell_; }

 private:
  // Where the cell buffer's or the map buffer's last composed square is,
  // when its picture is the same for every square of its code.
  struct Reusable {
    int code = -1;
    const platform::Bitmap* picture = nullptr;
    platform::Point at;
  };

  void compose_terrain_into(platform::Bitmap& picture, platform::Point at, int code, int X, int Y);
  void compose_unit_into(platform::Bitmap& picture, platform::Point at, std::uint16_t id);
  bool compose_cell_into(platform::Bitmap& picture, platform::Point at, int X, int Y);
  void compose_tactical_square(platform::Bitmap& picture, int X, int Y, platform::Point at);
  void forget_reusable();
  bool in_view(int X, int Y) const;
  bool range_circle_on() const;
  platform::Rect range_circle_box(std::uint16_t id, int view_column, int view_row) const;
  void compose_exposed_squares(platform::Bitmap& picture, int direction, ViewOrigin old);

  Game& g_;
  const GraphicsSet& pictures_;
  platform::PaintBox& EKR_;
  SquareComposer composer_;
  RangeCircle circle_;
  platform::Bitmap cell_{kSquarePixels, kSquarePixels};
  platform::Bitmap map_{kViewPixels, kViewPixels};
  bool tactical_ = true;
  Reusable reusable_;
};

}  // namespace thalvane
