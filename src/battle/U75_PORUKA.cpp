// The turn message window: layout, activation, painting and closing.
#include "battle/U75_PORUKA.h"

#include <iostream>

#include "gui/CloseOnInput.h"
#include "gui/SoundEffects.h"
#include "gui/HelpPage.h"
#include "platform/gfx/ImageIO.h"
#include "rules/EffectNumbers.h"
#include "setup/SaveGameDialog.h"

namespace thalvane {

namespace {

using platform::Label;

constexpr int kWidth = 346, kHeight = 240;
constexpr int kLineX = 8, kLineWidth = 330, kLineHeight = 22;
constexpr int kSmallestPoints = 6;
constexpr std::array<int, 5> kLineY = {1, 60, 83, 107, 131};
constexpr const char* kHint = "CLICK TO CONTINUE";

}  // namespace

U75_PORUKA::U75_PORUKA(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.pictures),
      lines_{Label{*this}, Label{*this}, Label{*this}, Label{*this}, Label{*this}},
      flag_(*this),
      save_button_(*this) {
  name = "TF70_PORUKA";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::centered;
  hint = kHint;
  set_client_size(kWidth, kHeight);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Label& line = lines_[i];
    line.name = "lbLINE" + std::to_string(i + 1);
    line.auto_size = false;
    line.alignment = platform::Align::center;
    line.transparent = true;
    line.hint = kHint;
    line.set_bounds(kLineX, kLineY[i], kLineWidth, kLineHeight);
    line.on_click = [this, i] { click_line(int(i) + 1); };
  }
  flag_.name = "imFLAG";
  flag_.hint = kHint;
  flag_.set_bounds(145, 20, 52, 33);
  flag_.on_click = [this] { close(); };
  save_button_.name = "btSAVE";
  save_button_.caption = "SAVE GAME";
  save_button_.hint = "SAVE THE CURRENT GAME";
  save_button_.set_bounds(2, 220, 78, 19);
  save_button_.on_click = [this] { save_game(); };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  close_on_click_or_key(*this);
}

void U75_PORUKA::activate() {
  apply(compose_turn_message(g_.s, g_.s.message_kind, caption));
  invalidate_paint();
}

void U75_PORUKA::apply(const TurnMessage& m) {
  message_ = m;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Label& line = lines_[i];
    line.caption = m.lines[i].text;
    line.font = fitting_font(m.lines[i]);
    line.cursor = platform::Cursor::arrow;
  }
  // The about message's second line is a link to the help page.
  lines_[1].font.underline = m.line2_is_link;
  if (m.line2_is_link) lines_[1].cursor = platform::Cursor::hand;
  flag_.picture = pictures_.flags.picture(m.flag_nation - 1);
  save_button_.set_visible(m.offers_save);
}

// A line too wide for the window at its size (the longest warning) is drawn
// smaller, so that it shows whole.
platform::Font U75_PORUKA::fitting_font(const TurnMessageLine& line) {
  platform::Font font = platform::font_points("Courier New", line.points, true, line.color);
  platform::Bitmap scratch;
  platform::Canvas measure(scratch, &app().fonts());
  measure.font = font;
  while (font.size > kSmallestPoints && measure.text_width(line.text) > kLineWidth) {
    --font.size;
    measure.font = font;
  }
  return font;
}

void U75_PORUKA::paint(platform::Canvas& canvas) { canvas.draw(0, 0, background(message_.background)); }

const platform::Bitmap& U75_PORUKA::background(const std::string& file) {
  auto found = backgrounds_.find(file);
  if (found != backgrounds_.end()) return found->second;
  platform::Bitmap picture;
  std::string error;
  if (!platform::load_image(g_.base.find(file), file, picture, error)) {
    // The window still reads on its plain colour; the install is told once.
    std::cerr << "thalvane: " << error << "\n";
  }
  return backgrounds_.emplace(file, std::move(picture)).first->second;
}

void U75_PORUKA::click_line(int line) {
  close();
  if (line == 2 && message_.line2_is_link) open_help_page(app(), g_.base);
}

// The stored turn is one less than the reported one: loading the game starts
// a new player phase, which counts the turn again and reports the same turn.
void U75_PORUKA::save_game() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  g_.s.GVREME -= 1;
  save_game_dialog(app(), g_, g_.s.GVREME);
  g_.s.GVREME += 1;
  save_button_.hide();
  close();
}

}  // namespace thalvane
