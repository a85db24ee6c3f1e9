// Squares of the battle map with one unit on them, composed by the battle
// map's own composer (battle/SquareComposer.h) on a small map of plain
// ground: a single-square unit on its square, or a two-square ship with its
// second square behind it and, on a diagonal, its corner pieces recorded in
// the two squares beside it. The unit pictures come from a side's lists as
// the game cuts them, or as a test cuts the generator's sheets.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"
#include "world/TypeCatalogue.h"

namespace thalvane {
struct GraphicsSet;
struct Game;
}  // namespace thalvane

namespace thalvane::contact {

// The picture lists of one side.
struct UnitLists {
  std::vector<platform::Bitmap> pictures;  // 53 rows of 8: index 8 * picture row + heading
  std::vector<platform::Bitmap> fills;     // 18 rows of 8: index 8 * (new picture row - 100) + piece
};

constexpr int kMapSquares = 4;
constexpr int kShipX = 2, kShipY = 2;  // the front square, counted from 0

class BattleStage {
 public:
  // A stage for one side's units on ground (a 42 x 42 square). marks_from,
  // when given, is the graphics set whose type labels the units carry; with
  // marks the units also show their full armour.
  BattleStage(const UnitLists& lists, const platform::Bitmap& ground, bool computer,
              const GraphicsSet* marks_from = nullptr);
  ~BattleStage();

  // The 4 x 4-square map (168 x 168 pixels) with a two-square ship of type
  // code whose front square stands at (kShipX, kShipY), heading heading.
  platform::Bitmap two_square_ship(int code, int heading);
  // One square of a single-square unit of type code at heading.
  platform::Bitmap unit_square(int code, int heading);

 private:
  platform::Bitmap stage(int code, int heading);

  std::unique_ptr<Game> game_;
  std::unique_ptr<GraphicsSet> set_;
  bool computer_;
  bool marks_;
};

}  // namespace thalvane::contact
