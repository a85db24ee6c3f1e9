// The battle window as the rules' view: each call handed to the piece that
// draws it, the waits on the game's clock, the target choice as a nested
// message loop, and the messages of the rules.
#include <algorithm>

#include "battle/U1_GLAVNI.h"
#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/Pause.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;

platform::Color colour_of(BannerColour c) {
  switch (c) {
    case BannerColour::navy: return colors::navy;
    case BannerColour::red: return colors::red;
    case BannerColour::yellow: return colors::yellow;
    case BannerColour::aqua: return colors::aqua;
    case BannerColour::black: return colors::black;
  }
  return colors::black;
}

// The acted-units bar along the window's foot: a box per unit, those that
// have acted first.
constexpr platform::Rect kBar = {0, 592, 595, 598};
constexpr int kBoxLeft = 9, kBoxWidth = 9, kBoxStep = 12;

platform::Rect box(int k) { return {kBoxLeft + kBoxStep * (k - 1), kBar.y1, kBoxLeft + kBoxWidth + kBoxStep * (k - 1), kBar.y2}; }

void draw_boxes(platform::Canvas& c, int count, platform::Color pen, platform::Color fill) {
  c.pen = {pen, 1, platform::PenMode::copy};
  c.brush = {fill, platform::BrushStyle::solid};
  for (int k = 1; k <= count; ++k) c.rectangle(box(k));
}

}  // namespace

bool U1_GLAVNI::is_active() { return Form::is_active(); }
bool U1_GLAVNI::air_panel_shown() { return g_.s.air_panel_shown != 0; }
void U1_GLAVNI::redraw_square(int column, int row) { map_->redraw_square(column, row); }
void U1_GLAVNI::redraw_unit(std::uint16_t id) { map_->redraw_unit(id); }
void U1_GLAVNI::draw_explosion(int column, int row, int picture) { map_->draw_explosion(column, row, picture); }
void U1_GLAVNI::redraw_map() { map_->redraw_view(); }
void U1_GLAVNI::toggle_range_circle(std::uint16_t id) { map_->toggle_range_circle(id); }
void U1_GLAVNI::update_minimap_square(int x, int y, int x2, int y2) { minimap_->update_square(x, y, x2, y2); }
void U1_GLAVNI::toggle_view_frame(int view_column, int view_row) {
  minimap_->toggle_view_frame(view_column, view_row, map_->factor());
}
void U1_GLAVNI::redraw_minimap() { minimap_->redraw(map_->factor()); }
void U1_GLAVNI::show_unit_information(std::uint16_t id, int mode) { info_->show_unit_information(id, mode); }
void U1_GLAVNI::update_stat_row(std::uint16_t id, int row) { info_->update_stat_row(id, row); }
void U1_GLAVNI::insert_log_line(const std::string& text) { LBinfo.insert(0, text); }
void U1_GLAVNI::clear_log() { LBinfo.clear(); }

void U1_GLAVNI::show_banner(std::string_view text, BannerColour background, BannerColour text_colour) {
  banner_linger_.stop();
  lbENDTURNPORUKA.caption = std::string(text);
  lbENDTURNPORUKA.color = colour_of(background);
  lbENDTURNPORUKA.font.color = colour_of(text_colour);
  lbENDTURNPORUKA.show();
  app().repaint_now();
}

// At the "instant" speed the rules do not wait while a banner is up: the
// last one stays a readable while, without holding the game.
void U1_GLAVNI::hide_banner() {
  if (g_.speed == AnimationSpeed::instant) return banner_linger_.start();
  lbENDTURNPORUKA.hide();
  app().repaint_now();
}

void U1_GLAVNI::redraw_acted_units_bar(int units, int acted) {
  platform::Canvas& c = canvas();
  const platform::Pen pen = c.pen;
  const platform::Brush brush = c.brush;
  c.brush = {colors::grey, platform::BrushStyle::solid};
  c.fill_rect(kBar);
  draw_boxes(c, units, colors::yellow, colors::navy);
  draw_boxes(c, std::min(acted, units), colors::navy, colors::silver);
  c.pen = pen;
  c.brush = brush;
}

void U1_GLAVNI::enable_button(ViewButton button, bool enabled) {
  if (button == ViewButton::hq) return enable_hq(enabled);
  BtREPAIR.set_enabled(enabled);
}

// The HQ button opens nothing in a build without the HQ screen.
void U1_GLAVNI::enable_hq(bool on) { btHQ.set_enabled(on && screens_.has(Screen::HQ)); }

void U1_GLAVNI::show_air_panel_box(bool on) {
  PBAVION.set_visible(on);
  if (on) PBAVION.bring_to_front();
  ISPIS.set_visible(!on);
}

void U1_GLAVNI::show_points(std::int32_t points, std::uint16_t score) {
  LBpare.caption = "PP:" + std::to_string(points);
  LbSKOR.caption = "BOD:" + std::to_string(score);
  LBpare.invalidate();
}

// Once the program ends nothing is shown any more: the rules still running
// out of the handler that ended it go through without waiting for anyone.
void U1_GLAVNI::show_message(int kind) {
  if (app().quitting() || !screens_.has(Screen::TURN_MESSAGE)) return;
  thalvane::show_message(g_, screens_, kind);
}

void U1_GLAVNI::show_alert(const std::string& text) {
  if (!app().quitting()) platform::message_box(app(), text);
}

// The game waits here, handling input, until the player has fired; the map
// scrolls and the mouse shows the enemies meanwhile. The loop ends with the
// event that fired, so that a click made during the shot's animation is the
// next wait's.
void U1_GLAVNI::wait_for_target(std::uint16_t, const std::function<bool()>& chosen) {
  app().run_until([&] { return chosen() || !visible(); });
}

void U1_GLAVNI::pause(int ms) {
  if (!app().quitting() && visible()) g_.clock->wait(ms);
}

// The effect's own wait is paced like the rules' pauses.
void U1_GLAVNI::play_effect(int n) {
  const auto number = static_cast<std::uint8_t>(n);
  start_effect(app(), g_.base, number);
  if (const int ms = paced_ms(g_.speed, g_.s.opponent_busy != 0, effect_wait_ms(number)); ms > 0) pause(ms);
}

}  // namespace thalvane
