// The autoplayer's decisions as clicks on the battle window.
#include "app/WindowPlayer.h"

#include <set>

#include "autoplayer/AircraftReserve.h"
#include "battle/AirPanel.h"
#include "battle/MapGeometry.h"
#include "rules/AirBase.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane::app {

namespace {

using platform::EventKind;
using platform::InputEvent;
using platform::MouseButton;
using platform::Point;

// More input than any turn takes: every unit a few clicks, the messages,
// the minimap.
constexpr int kEventsPerTurn = 20000;
constexpr int kAirBaseReach = 3;
constexpr std::uint64_t kLongestIdleMs = 10 * 60 * 1000;

bool waiting_aircraft(const UnitRecord& u) { return u.exists && is_aircraft(u.TIP) && u.X == 0 && !u.acted; }

std::vector<std::uint16_t> aircraft_waiting(const GameState& s) {
  std::vector<std::uint16_t> ids;
  for (int n = 1; n <= s.BrBROD && n <= kMaxSlots; ++n) {
    if (waiting_aircraft(unit(s, PLAYER_BASE + n))) ids.push_back(static_cast<std::uint16_t>(PLAYER_BASE + n));
  }
  return ids;
}

// Every square an aircraft may be placed on now.
int air_bases(Game& g) {
  std::set<std::pair<int, int>> squares;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1) continue;
    for (int dx = -kAirBaseReach; dx <= kAirBaseReach; ++dx) {
      for (int dy = -kAirBaseReach; dy <= kAirBaseReach; ++dy) {
        const int c = port.column + dx, r = port.row + dy;
        if (on_map(g.s, c, r) && CanPlaceAircraft(g, c, r, 1)) squares.insert({c, r});
      }
    }
  }
  return static_cast<int>(squares.size());
}

Point centre_of(const platform::Control& c) {
  const platform::Rect r = c.rect_on_surface();
  return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

}  // namespace

WindowPlayer::WindowPlayer(platform::Application& app, Game& g, U1_GLAVNI& battle, int max_turns)
    : app_(app), g_(g), battle_(battle), player_(g), max_turns_(max_turns) {}

void WindowPlayer::fail(const std::string& why) {
  if (stopped()) return;
  problem_ = why + " (turn " + std::to_string(g_.s.GVREME) + ")";
  state_ = PlayState::failed;
  pending_.clear();
}

std::optional<InputEvent> WindowPlayer::next() {
  if (pending_.empty() && !stopped()) decide();
  if (pending_.empty() || stopped()) return std::nullopt;
  InputEvent e = pending_.front();
  pending_.pop_front();
  return e;
}

std::optional<InputEvent> WindowPlayer::next_then_quit() {
  std::optional<InputEvent> e = next();
  if (stopped()) app_.quit();
  return e;
}

// The end of the mission is reached once the battle window has closed; the
// mission end screens that follow are the caller's.
void WindowPlayer::decide() {
  if (++events_this_turn_ > kEventsPerTurn) return fail("a turn took more than " + std::to_string(kEventsPerTurn) + " events");
  const platform::Form* top = app_.active_form();
  if (g_.s.mission_over && !battle_.visible()) {
    state_ = PlayState::mission_ended;
  } else if (top && top != &battle_) {
    press_enter();  // the turn report, a notice, the end of the mission
  } else if (top && !g_.s.mission_over) {
    if (g_.s.GVREME > max_turns_) {
      state_ = PlayState::out_of_turns;
    } else if (!begin_turn()) {
      give_order();
    }
  }
}

// The purchases of a new turn, and the air panel opened (as the purchase
// screen opens it) when the aircraft waiting for a base can all be placed.
bool WindowPlayer::begin_turn() {
  if (turn_ == g_.s.GVREME) return false;
  turn_ = g_.s.GVREME;
  events_this_turn_ = 0;
  player_.begin_turn();
  if (!should_open_air_panel()) return false;
  g_.s.air_panel_shown = 1;
  battle_.invalidate_paint();
  return true;
}

bool WindowPlayer::should_open_air_panel() {
  const std::vector<std::uint16_t> waiting = aircraft_waiting(g_.s);
  if (waiting.empty() || waiting.size() > std::size_t(kAirPanelRows)) return false;
  bool useful = false;
  for (const std::uint16_t id : waiting) useful = useful || autoplayer::base_for(g_, id, false).has_value();
  return useful && air_bases(g_) >= static_cast<int>(waiting.size());
}

// The game takes an order only once the last one has handed over to the
// next unit: the events of a click are all taken at once while the order
// still runs (the target wait handles them), and the autoplayer's next
// order must wait for the marked unit to change.
bool WindowPlayer::ready_for_order() const {
  const std::uint16_t id = g_.s.GMARKobj;
  if (!is_unit_id(id) || !is_players(id)) return false;
  const UnitRecord& u = unit(g_.s, id);
  return u.exists && !u.acted;
}

void WindowPlayer::give_order() {
  if (g_.s.G_MOD_IGRE == G_MOD_IGRE_TARGET) return fire();
  if (g_.s.air_panel_shown) return place_aircraft();
  if (!ready_for_order()) return wait_for_the_game();
  idle_since_ = 0;
  if (!order_) order_ = player_.next_order();
  const autoplayer::Order order = *order_;
  switch (order.kind) {
    case autoplayer::OrderKind::none: return fail("no unit of the player can take an order");
    case autoplayer::OrderKind::repair: click_control("BtREPAIR"); break;
    case autoplayer::OrderKind::stand: click_control("btSTAND"); break;
    case autoplayer::OrderKind::mark: {
      const UnitRecord& u = unit(g_.s, order.unit);
      if (!make_visible({u.X, u.Y})) return;
      click_square({u.X, u.Y}, MouseButton::left);
      break;
    }
    case autoplayer::OrderKind::move:
      if (!make_visible(order.to)) return;
      click_square(order.to, MouseButton::right);
      break;
  }
  order_.reset();
}

void WindowPlayer::fire() {
  const std::uint16_t cell = player_.target_for(g_.s.GMARKobj);
  if (cell == 0) return fail("no target the unit may fire at while the game waits for one");
  const UnitRecord& t = unit(g_.s, cell);
  if (make_visible({t.X, t.Y})) click_square({t.X, t.Y}, MouseButton::right);
}

// The first waiting aircraft's row, then its base.
void WindowPlayer::place_aircraft() {
  const std::uint16_t chosen = battle_.air_panel().unit_to_place();
  if (chosen == 0) {
    for (const std::uint16_t id : aircraft_waiting(g_.s)) {
      const UnitRecord& u = unit(g_.s, id);
      if (u.class_flag != 1 || u.Y2 == 0) continue;
      const platform::Control* panel = app_.find_control("PBAVION");
      const Point at = panel->origin_on_surface();
      return click({at.x + 100, at.y + kAirRowPitch * (u.Y2 - 1) + 10}, MouseButton::left);
    }
    return fail("the air panel lists no waiting aircraft");
  }
  const auto base = autoplayer::base_for(g_, chosen, true);
  if (!base) return fail("no base left for aircraft " + std::to_string(chosen));
  if (make_visible(*base)) click_square(*base, MouseButton::left);
}

// Time passes while the game finishes an order; it must not stand still.
void WindowPlayer::wait_for_the_game() {
  const std::uint64_t now = app_.clock().monotonic_ms();
  if (idle_since_ == 0) idle_since_ = now;
  if (now - idle_since_ > kLongestIdleMs) fail("the game took no order for " + std::to_string(kLongestIdleMs) + " ms");
}

// A click on the minimap when the square is outside the view; true when it
// is in view already.
bool WindowPlayer::make_visible(Square sq) {
  const GameState& s = g_.s;
  if (s.view_column < sq.column && sq.column <= s.view_column + kViewSquares && s.view_row < sq.row &&
      sq.row <= s.view_row + kViewSquares)
    return true;
  const int scale = battle_.minimap().scale();
  const Point at = app_.find_control("SMPBox")->origin_on_surface();
  click({at.x + scale * (sq.column - 1) + scale / 2, at.y + scale * (sq.row - 1) + scale / 2}, MouseButton::left);
  return false;
}

void WindowPlayer::click(Point at, MouseButton button) {
  InputEvent e;
  e.x = at.x;
  e.y = at.y;
  e.kind = EventKind::mouse_move;
  pending_.push_back(e);
  e.button = button;
  e.kind = EventKind::mouse_down;
  pending_.push_back(e);
  e.kind = EventKind::mouse_up;
  pending_.push_back(e);
  ++clicks_;
}

void WindowPlayer::click_square(Square sq, MouseButton button) {
  const Point map = app_.find_control("EKR")->origin_on_surface();
  const Point square = square_pixel(sq.column, sq.row, g_.s.view_column, g_.s.view_row);
  click({map.x + square.x + kSquarePixels / 2, map.y + square.y + kSquarePixels / 2}, button);
}

void WindowPlayer::click_control(const char* name) { click(centre_of(*app_.find_control(name)), MouseButton::left); }

void WindowPlayer::press_enter() {
  InputEvent e;
  e.kind = EventKind::key_down;
  e.key = platform::KEY_ENTER;
  pending_.push_back(e);
  e.kind = EventKind::key_up;
  pending_.push_back(e);
}

}  // namespace thalvane::app
