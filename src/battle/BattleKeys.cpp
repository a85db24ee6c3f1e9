// The battle window's keys.
#include "battle/BattleKeys.h"

#include "battle/MapGeometry.h"
#include "battle/ViewSwitch.h"
#include "gui/KeyList.h"
#include "rules/TurnSequence.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Translates a key into one battle action and carries it out through the button, mouse or
// scrolling object that does the same work for the pointer. A key that maps to a real action
// counts as handled even when the action then declines, as with an unusable button or no ready
// unit.
int scroll_direction(int key) {
  switch (key) {
    case platform::KEY_LEFT: return SCROLL_LEFT;
    case platform::KEY_RIGHT: return SCROLL_RIGHT;
    case platform::KEY_UP: return SCROLL_UP;
    default: return SCROLL_DOWN;
  }
}

// The view origin is the square before the first one shown.
bool in_tactical_view(const GameState& s, const UnitRecord& u) {
  // With view_column at 10, columns 11 to 10 + kViewSquares are in view and column 10 itself is
  // not; rows work alike.
  return s.view_column < u.X && u.X <= s.view_column + kViewSquares && s.view_row < u.Y &&
         u.Y <= s.view_row + kViewSquares;
}

}  // namespace

BattleKeys::BattleKeys(Game& g, const MapView& map, BattleMouse& mouse, BattleScrolling& scrolling,
                       BattleButtons buttons)
    : g_(g), map_(map), mouse_(mouse), scrolling_(scrolling), buttons_(buttons) {}

bool BattleKeys::key_down(int key, platform::Modifiers modifiers) {
  const std::optional<BattleKey> action = battle_key(key, modifiers);
  if (!action) return false;
  switch (*action) {
    case BattleKey::none: return false;
    case BattleKey::next_unit: next_unit(); break;
    case BattleKey::stand: press(buttons_.stand); break;
    case BattleKey::repair: press(buttons_.repair); break;
    case BattleKey::switch_view: press(buttons_.view); break;
    case BattleKey::hq: press(buttons_.hq); break;
    case BattleKey::production: press(buttons_.production); break;
    case BattleKey::scroll: scrolling_.step(scroll_direction(key)); break;
    case BattleKey::centre: centre(); break;
  }
  return true;
}

void BattleKeys::press(platform::Button& button) {
  if (button.usable()) button.click();
}

// While a shot waits for its target, or a group is chosen, the mouse marks
// no unit, and neither does the key.
void BattleKeys::next_unit() {
  const GameState& s = g_.s;
  if (!map_.tactical() || s.G_MOD_IGRE != G_MOD_IGRE_ORDERS || s.air_panel_shown || s.opponent_busy) return;
  const std::uint16_t id = next_ready_unit(s, s.GMARKobj);
  if (id == 0) return;
  const UnitRecord& u = unit(s, id);
  // Centring comes first, so that the unit's square is in view by the time it is marked; a unit
  // already in view leaves the map where it is.
  if (!in_tactical_view(s, u)) scrolling_.centre_on(u.X, u.Y);
  mouse_.mark(id);
}

void BattleKeys::centre() {
  const std::uint16_t id = g_.s.GMARKobj;
  if (!is_unit_id(id)) return;
  const UnitRecord& u = unit(g_.s, id);
  // A marked unit that no longer exists, or is off the map at column 0, has no square to centre
  // on, so the view stays.
  if (u.exists && u.X > 0) scrolling_.centre_on(u.X, u.Y);
}

}  // namespace thalvane
