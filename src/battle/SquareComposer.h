// Composing one square of the battle map, layer by layer: the base tile by
// detection shade, the terrain (sea textures, map symbols and the
// placeholders of last-seen ships, land and coast pieces with their
// shading), the move mark, the corner and fill pieces of diagonal
// two-square ships, the land texture through the green key; and a unit on
// its square with the aircraft's carrier beneath, its type label, picture,
// armour boxes and selection marker. A square is composed in the cell
// buffer, or in place in a square of a bigger picture.
#pragma once

#include <array>
#include <cstdint>

#include "battle/PictureFacts.h"
#include "battle/SquareCanvas.h"
#include "gui/GraphicsSet.h"
#include "world/Game.h"

namespace thalvane {

class SquareComposer {
 public:
  SquareComposer(const Game& g, const GraphicsSet& pictures) : g_(g), pictures_(pictures) {}

  // Takes note of the pictures once they are ready for a battle, so that
  // squares without land skip the land-texture pass. Until then every
  // square takes the pass.
  void note_pictures();

  // The strategic view takes other base tiles and shading.
  void set_tactical(bool on) { tactical_ = on; }

  // Whether a composed square holds what the same code composes anywhere,
  // or depends on its place (corner pieces, the land texture's tile).
  enum class Placing : bool { anywhere, here };

  // The terrain of cell code at map square (X, Y). A code whose units digit
  // is 5 or more leaves the square as it was.
  Placing compose_square(SquareCanvas square, int code, int X, int Y) const;
  // The whole square of unit id: its terrain and, when the player sees it,
  // the unit.
  void compose_unit(SquareCanvas square, std::uint16_t id) const;

 private:
  // What a corner shows: a ship's fill piece (list set), the generic corner
  // piece, or nothing.
  struct FillPiece {
    const platform::PictureList* list = nullptr;
    int index = 0;
    bool generic = false;
  };

  // One picture of a list at (x, y) of the square.
  struct Layer {
    const platform::PictureList* list = nullptr;
    int index = 0;
    int x = 0, y = 0;
  };
  struct Layers {
    std::array<Layer, 3> layers{};
    int count = 0;
    void add(Layer l) { layers[std::size_t(count++)] = l; }
  };

  // The drawing of a layer: true when its picture may hold the land key.
  bool layer(SquareCanvas& square, const Layer& l) const;
  bool layer(SquareCanvas& square, const platform::PictureList& list, int index) const;
  Layers terrain_layers(int A, int E) const;
  void add_symbol(Layers& out, int symbol) const;
  bool draw_corner_pieces(SquareCanvas& square, int X, int Y) const;
  FillPiece fill_piece(int X, int Y, int direction, bool computer) const;
  bool merge_land_texture(SquareCanvas& square, int X, int Y) const;
  void draw_unit(SquareCanvas& square, std::uint16_t id) const;
  void draw_type_label(SquareCanvas& square, std::uint16_t id, int heading) const;
  void draw_armour_boxes(SquareCanvas& square, std::uint16_t id) const;
  int shading_index() const;

  const Game& g_;
  const GraphicsSet& pictures_;
  bool tactical_ = true;
  PictureFacts facts_;
};

}  // namespace thalvane
