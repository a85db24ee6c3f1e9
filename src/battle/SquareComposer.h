// Composing one square of the battle map into a 42 x 42 cell buffer, layer
// by layer: the base tile by detection shade, the terrain (sea textures,
// map symbols and the placeholders of last-seen ships, land and coast
// pieces with their shading), the move mark, the corner and fill pieces of
// diagonal two-square ships, the land texture through the green key; and a
// unit on its square with the aircraft's carrier beneath, its type label,
// picture, armour boxes and selection marker.
#pragma once

#include <cstdint>

#include "gui/GraphicsSet.h"
#include "platform/gfx/Bitmap.h"
#include "world/Game.h"

namespace thalvane {

class SquareComposer {
 public:
  SquareComposer(const Game& g, const GraphicsSet& pictures) : g_(g), pictures_(pictures) {}

  // The strategic view takes other base tiles and shading.
  void set_tactical(bool on) { tactical_ = on; }
  bool tactical() const { return tactical_; }

  // The terrain of cell code at map square (X, Y) into cell. A code whose
  // units digit is 5 or more leaves cell as it was.
  void compose_square(platform::Bitmap& cell, int code, int X, int Y) const;
  // The whole square of unit id into cell: its terrain and, when the player
  // sees it, the unit.
  void compose_unit(platform::Bitmap& cell, std::uint16_t id) const;

 private:
  void draw_terrain(platform::Bitmap& cell, int A, int E) const;
  void draw_symbol(platform::Bitmap& cell, int symbol) const;
  void draw_corner_pieces(platform::Bitmap& cell, int X, int Y) const;
  bool draw_fill_piece(platform::Bitmap& cell, int X, int Y, int direction, bool computer) const;
  void merge_land_texture(platform::Bitmap& cell, int X, int Y) const;
  void draw_move_mark(platform::Bitmap& cell, bool ring) const;
  void draw_unit(platform::Bitmap& cell, std::uint16_t id) const;
  void draw_type_label(platform::Bitmap& cell, std::uint16_t id, int heading) const;
  void draw_armour_boxes(platform::Bitmap& cell, std::uint16_t id) const;
  int shading_index() const;

  const Game& g_;
  const GraphicsSet& pictures_;
  bool tactical_ = true;
};

}  // namespace thalvane
