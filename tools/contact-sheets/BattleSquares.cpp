// A stage of the battle map: a small game whose map holds one unit, the
// side's pictures in a graphics set of their own, and the battle map's
// composer drawing every square of it.
#include "contact-sheets/BattleSquares.h"

#include <filesystem>

#include "battle/SquareComposer.h"
#include "platform/gfx/Canvas.h"
#include "gui/GraphicsSet.h"
#include "platform/core/Clock.h"
#include "rules/CornerPieces.h"
#include "rules/NullView.h"
#include "rules/UnitCreation.h"
#include "world/Game.h"
#include "world/Headings.h"
#include "world/Units.h"

namespace thalvane::contact {
namespace {

using platform::Bitmap;

constexpr int kSquare = 42;

void fill_list(platform::PictureList& list, const std::vector<Bitmap>& pictures) {
  list.clear();
  for (const Bitmap& p : pictures) list.add(p);
}

// Composes every square of the stage's map into one picture.
Bitmap compose_map(const Game& g, const GraphicsSet& set) {
  SquareComposer composer(g, set);
  Bitmap map(kMapSquares * kSquare, kMapSquares * kSquare);
  for (int x = 0; x < kMapSquares; ++x)
    for (int y = 0; y < kMapSquares; ++y) {
      const std::uint16_t code = g.s.grid[x + 1][y + 1];
      const SquareCanvas square(map, {kSquare * x, kSquare * y});
      if (is_unit_id(code)) composer.compose_unit(square, code);
      else composer.compose_square(square, code, x + 1, y + 1);
    }
  return map;
}

}  // namespace

BattleStage::BattleStage(const UnitLists& lists, const Bitmap& ground, bool computer, const GraphicsSet* marks_from)
    : set_(std::make_unique<GraphicsSet>()), computer_(computer), marks_(marks_from != nullptr) {
  const auto dir = std::filesystem::temp_directory_path();
  game_ = std::make_unique<Game>(platform::BaseDirectory(dir, dir), std::make_unique<platform::VirtualClock>());
  game_->s.map_width = game_->s.map_height = kMapSquares;
  set_->background_tiles.add(ground);
  // Port guns come from the computer's pictures: on a stage both lists are the side's.
  fill_list(set_->player_units, lists.pictures);
  fill_list(set_->computer_units, lists.pictures);
  fill_list(computer ? set_->computer_fill_pieces : set_->player_fill_pieces, lists.fills);
  if (!marks_from) return;
  set_->type_labels = marks_from->type_labels;
  set_->computer_type_labels = marks_from->computer_type_labels;
}

BattleStage::~BattleStage() = default;

Bitmap BattleStage::two_square_ship(int code, int heading) { return stage(code, heading); }

// The unit stands seen on the stage, with its full armour when it carries marks.
Bitmap BattleStage::stage(int code, int heading) {
  Game& g = *game_;
  g.s.grid = {};
  g.s.overlay = {};
  NullView view(*g.clock, {});
  g.view = &view;
  const int id = computer_ ? COMPUTER_BASE + 1 : PLAYER_BASE + 1;
  UnitRecord& u = unit(g.s, id);
  u = {};
  u.X = 1;  // keeps the creation from choosing a home square
  CreateUnit(g, id, code, 0);
  const Step back = heading_step(heading);
  PlaceUnitAt(g.s, id, kShipX + 1, kShipY + 1, heading);
  u.VID = 1;
  if (is_two_square(code)) {
    PlaceUnitAt(g.s, id + 100, kShipX + 1 - back.dx, kShipY + 1 - back.dy, heading);
    unit(g.s, id + 100).VID = 1;
  }
  if (!marks_) u.oklop = 0;
  if (is_two_square(code) && heading % 2 == 1) update_corner_pieces(g, static_cast<std::uint16_t>(id), CornerMode::add);
  g.view = nullptr;
  return compose_map(g, *set_);
}

Bitmap BattleStage::unit_square(int code, int heading) {
  const Bitmap map = stage(code, heading);
  Bitmap square(kSquare, kSquare);
  platform::Canvas(square).copy_rect({0, 0, kSquare, kSquare}, map, platform::rect_at(kSquare * kShipX, kSquare * kShipY, kSquare, kSquare));
  return square;
}

}  // namespace thalvane::contact
