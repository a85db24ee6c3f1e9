// Edge scrolling, minimap clicks and the view switch.
#include "battle/BattleScrolling.h"

#include "rules/BattleView.h"
#include "rules/EffectNumbers.h"

namespace thalvane {

namespace {

constexpr int kSmallestMap = 18;  // such a map shows whole in the tactical view
constexpr const char* kTacticalCaption = "STR";
constexpr const char* kStrategicCaption = "TAC";

ViewOrigin origin_of(const GameState& s) { return {s.view_column, s.view_row}; }

void set_origin(GameState& s, ViewOrigin o) {
  s.view_column = o.column;
  s.view_row = o.row;
}

}  // namespace

BattleScrolling::BattleScrolling(Game& g, MapView& map, Minimap& minimap, platform::Timer& T1SKROL,
                                 platform::SpeedButton& sbtSTR, platform::Button& btSTAND)
    : g_(g), map_(map), minimap_(minimap), T1SKROL_(T1SKROL), sbtSTR_(sbtSTR), btSTAND_(btSTAND) {
  T1SKROL_.set_interval(kScrollPeriodMs);
  T1SKROL_.on_timer = [this] { tick(); };
}

// The left, top and bottom strips start the timer afresh on every move, so
// that it ticks once the mouse rests; the right strip leaves a running timer
// running.
void BattleScrolling::strip_move(int direction) {
  if (direction != SCROLL_RIGHT) stop();
  if (!can_scroll(direction, origin_of(g_.s), g_.s.map_width, g_.s.map_height)) return;
  direction_ = direction;
  if (!T1SKROL_.enabled()) T1SKROL_.start();
}

// The timer keeps running at the edge of the map; its ticks then change nothing.
void BattleScrolling::step(int direction) {
  if (!map_.tactical()) return;
  toggle_frame();
  const ViewOrigin origin = origin_of(g_.s);
  if (can_scroll(direction, origin, g_.s.map_width, g_.s.map_height)) {
    map_.scroll_step(direction);
    set_origin(g_.s, scrolled(direction, origin));
  }
  toggle_frame();
}

void BattleScrolling::minimap_click(int px, int py) {
  const auto [column, row] = minimap_.view_for_click(px, py, map_.factor(), map_.squares_per_side());
  move_view({column, row});
}

void BattleScrolling::centre_on(int column, int row) {
  const ViewOrigin origin = centred_on(column, row, map_.scale(), g_.s.map_width, g_.s.map_height);
  if (origin != origin_of(g_.s)) move_view(origin);
}

void BattleScrolling::move_view(ViewOrigin origin) {
  toggle_frame();
  set_origin(g_.s, origin);
  map_.redraw_view();
  toggle_frame();
}

void BattleScrolling::switch_view() {
  view(g_).play_effect(EFFECT_CLICK);
  toggle_frame();
  GameState& s = g_.s;
  const bool to_strategic_view = map_.tactical();
  if (to_strategic_view) {
    set_origin(s, to_strategic(origin_of(s), s.map_width, s.map_height));
  } else {
    set_origin(s, to_tactical(origin_of(s), s.map_width, s.map_height));
  }
  btSTAND_.set_enabled(!to_strategic_view);
  sbtSTR_.caption = to_strategic_view ? kStrategicCaption : kTacticalCaption;
  sbtSTR_.invalidate();
  map_.set_tactical(!to_strategic_view);
  map_.redraw_view();
  toggle_frame();
}

void BattleScrolling::start_battle() {
  stop();
  sbtSTR_.caption = kTacticalCaption;
  sbtSTR_.set_enabled(g_.s.map_width != kSmallestMap && g_.s.map_height != kSmallestMap);
  btSTAND_.set_enabled(true);
}

void BattleScrolling::toggle_frame() { minimap_.toggle_view_frame(g_.s.view_column, g_.s.view_row, map_.factor()); }

}  // namespace thalvane
