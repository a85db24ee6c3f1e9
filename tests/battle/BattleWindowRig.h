// What the battle window's tests share: a mission from the catalogue on a
// linked copy of the generated tree, the battle window and the turn message
// window in the rig's screen set, the battle window shown over a plain form
// as the briefing shows it, and the pixels of the squares on the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/MapGeometry.h"
#include "battle/U1_GLAVNI.h"
#include "battle/U75_PORUKA.h"
#include "rules/Terrain.h"
#include "support/ScreenFixture.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/Units.h"

namespace thalvane::testing {

struct BattleWindowRig {
  explicit BattleWindowRig(int record = 1) : rig(record) {
    rig.screens.add(Screen::TURN_MESSAGE, message);
    rig.screens.add(Screen::BATTLE, battle);
  }

  // Queues showing the battle window and closing the turn report its start shows.
  platform::testing::UiDriver& open() {
    return ui().then([this] { battle.show(); }).key(platform::KEY_ENTER);
  }

  platform::testing::UiDriver& ui() { return rig.ui; }
  platform::Application& app() { return rig.ui.app(); }
  GameState& s() { return rig.g->s; }
  Game& g() { return *rig.g; }
  void run() { rig.run(); }

  // The screen pixel of the middle of square (X, Y) in the tactical view.
  platform::Point centre_of(int X, int Y) {
    const platform::Point p = square_pixel(X, Y, s().view_column, s().view_row);
    return {1 + p.x + kSquarePixels / 2, 1 + p.y + kSquarePixels / 2};
  }
  platform::Point centre_of_unit(int id) { return centre_of(unit(s(), id).X, unit(s(), id).Y); }
  // Queues a click on the middle of a square, found where the view is
  // when the click comes.
  platform::testing::UiDriver& click_square(int X, int Y, platform::MouseButton button = platform::MouseButton::left) {
    return ui().click_where([this, X, Y] { return centre_of(X, Y); }, button);
  }
  platform::testing::UiDriver& click_unit(int id, platform::MouseButton button = platform::MouseButton::left) {
    return ui().click_where([this, id] { return centre_of_unit(id); }, button);
  }
  platform::testing::UiDriver& move_to_square(int X, int Y) {
    return ui().move_where([this, X, Y] { return centre_of(X, Y); });
  }

  std::string texts() { return shown_texts(app()); }
  bool shows(const std::string& text) { return texts().find(text) != std::string::npos; }

  ScreenRig rig;
  U75_PORUKA message{rig.context()};
  U1_GLAVNI battle{rig.context()};
};

// The first unit of record 1, marked when its battle starts.
constexpr std::uint16_t kCruiser = PLAYER_BASE + 1;

inline bool free_sea(const GameState& s, int X, int Y) {
  return on_map(s, X, Y) && !is_unit_id(cell(s, X, Y)) && !terrain_of(s, X, Y).land;
}

// A free sea square beside (X, Y).
inline Square sea_beside(const GameState& s, int X, int Y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if ((dx || dy) && free_sea(s, X + dx, Y + dy)) return {X + dx, Y + dy};
  ADD_FAILURE() << "no free sea beside " << X << ", " << Y;
  return {};
}

// The first computer ship of one square, moved beside the cruiser.
inline std::uint16_t enemy_beside_the_cruiser(GameState& s, bool seen) {
  for (int id = COMPUTER_BASE + 1; id <= COMPUTER_BASE + s.Br_PC_BROD; ++id) {
    UnitRecord& u = unit(s, id);
    if (!u.exists || u.X == 0 || u.TIP < 20 || u.TIP >= 50) continue;
    const Square at = sea_beside(s, unit(s, kCruiser).X, unit(s, kCruiser).Y);
    take_unit_off_map(s, id);
    put_unit_on_map(s, id, at.column, at.row);
    u.VID = seen ? 1 : 0;
    return static_cast<std::uint16_t>(id);
  }
  ADD_FAILURE() << "no computer ship of one square";
  return 0;
}

}  // namespace thalvane::testing
