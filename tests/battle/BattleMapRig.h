// What the battle map's tests share: a mission set up from the catalogue on
// the generated tree, its pictures made ready, a map paint box on a plain
// form and the map view drawing on it; units put where a case wants them,
// and the paint box's picture written out for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/BattlePictures.h"
#include "battle/MapView.h"
#include "platform/ui/PaintBox.h"
#include "rules/CornerPieces.h"
#include "rules/NullView.h"
#include "rules/UnitCreation.h"
#include "support/ScreenFixture.h"
#include "world/Grid.h"
#include "world/Headings.h"
#include "world/Units.h"

namespace thalvane::testing {

// The graphics set the rigs draw with, its terrain textures those of the
// last mission a rig set up.
inline const GraphicsSet& battle_pictures() { return generated_graphics_set(); }

struct BattleMapRig {
  explicit BattleMapRig(int record = 1)
      : rig(record), view(rig.ui.app().clock(), {}), EKR(rig.below), map(*rig.g, generated_graphics_set(), EKR) {
    rig.g->view = &view;
    EKR.set_bounds(1, 1, kViewPixels, kViewPixels);
    const std::string why = prepare_battle_pictures(*rig.g, generated_graphics_set());
    if (!why.empty()) ADD_FAILURE() << why;
    map.start_battle();
  }

  GameState& s() { return rig.g->s; }
  Game& g() { return *rig.g; }
  const platform::Bitmap& screen() { return EKR.canvas().bitmap(); }

  // Unit id of type at (X, Y) heading heading, a two-square ship's second
  // square behind it and its corner pieces recorded; visible when seen.
  void place(int id, int type, int X, int Y, int heading, bool seen = true) {
    UnitRecord& u = unit(s(), id);
    u.X = 1;  // keeps the creation from choosing a home square
    CreateUnit(g(), id, type, 0);
    PlaceUnitAt(s(), id, X, Y, heading);
    u.VID = seen ? 1 : 0;
    if (is_two_square(type)) {
      const Step back = heading_step(heading);
      PlaceUnitAt(s(), id + 100, X - back.dx, Y - back.dy, heading);
      unit(s(), id + 100).VID = u.VID;
      if (heading % 2 == 1) update_corner_pieces(g(), static_cast<std::uint16_t>(id), CornerMode::add);
    }
  }

  // An empty sea map: no terrain, no corner pieces, no units, nothing marked.
  void clear_map() {
    s().grid = {};
    s().overlay = {};
    s().units = {};
    s().GMARKobj = 0;
    s().range_circle_shown = 0;
  }

  // The map view's screen as build/screenshots/<name>.png.
  void save(const std::string& name) { save_picture(screen(), name); }

  ScreenRig rig;
  NullView view;
  platform::PaintBox EKR;
  MapView map;
};

}  // namespace thalvane::testing
