// The difficulty and side text window: layout, opening by tag, the level
// buttons, the level illustration and OK.
#include "extras/U130_TEKST.h"

#include <utility>

#include "gui/ControlPlace.h"
#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "setup/MissionTexts.h"
#include "world/SideText.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;
using platform::Rect;

// The level illustration: three panels of 5 x 5 battle squares.
constexpr int kCell = 42;
constexpr int kGridTop = 88;
constexpr int kPanels = 3;
constexpr int kPanelCells = 5;
constexpr int kFrameOutside = 3;
constexpr int kUnitHeading = 6;       // the unit pictures face north
constexpr int kSecondSquareStep = 8;  // the next picture row: a two-square ship's stern
constexpr int kRankTop = 14;          // a rank entry's y is counted from 14 pixels down
constexpr int kEmptyFrame = 10;
constexpr int kInsigniaWidth = 51, kInsigniaHeight = 15, kInsigniaStep = 17;
constexpr int kLevelPictureWidth = 248, kLevelPictureHeight = 60, kLevelPictureRise = 16;
constexpr std::array<int, kPanels> kLevelPictureX = {23, 271, 521};
constexpr std::array<const char*, kPanels> kLevelPictures = {"\\BMP\\1\\KIM.JPG", "\\BMP\\1\\SPR.JPG",
                                                             "\\BMP\\1\\NIM.JPG"};
// Where the buttons and the text stand.
constexpr int kButtonTop = 318, kButtonHeight = 36;
constexpr int kSideTextPoints = 12;
constexpr int kGermanSideTextPoints = 10;  // the text scale times 10; the scale is 1 on our 96-dpi surface

int panel_left(int panel) { return kCell * (6 * panel - 5); }

platform::Font level_font(bool chosen) {
  return chosen ? platform::font_points("Arial", 14, true, colors::yellow)
                : platform::font_points("Arial", 10, true, colors::red);
}

}  // namespace

U130_TEKST::U130_TEKST(const ScreenContext& c)
    : Form(c.app), g_(c.g), pictures_(c.pictures), screens_(c.screens), files_(c.g.base) {
  name = "TF130_TEKST";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = colors::black;
  lay_out();
  on_show = [this] { open(); };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
}

void U130_TEKST::lay_out() {
  place(select_, {"lbSELECT", 0, 22, platform::kSurfaceWidth, 30, "SELECT DIFFICULTY LEVEL"});
  select_.auto_size = false;
  select_.alignment = platform::Align::center;
  select_.transparent = true;
  select_.font = platform::font_pixels("Arial", 26, true, colors::yellow);
  const char* names[] = {"btCADET", "btCAPTAIN", "btADMIRAL"};
  for (int level = CADET; level <= ADMIRAL; ++level) {
    platform::SpeedButton& button = levels_[std::size_t(level - 1)];
    place(button, {names[level - 1], panel_left(level), kButtonTop, kPanelCells * kCell, kButtonHeight});
    button.caption = level_name(level);
    button.color = colors::black;
    button.on_click = [this, level] {
      play_effect(app(), g_.base, EFFECT_CLICK);
      set_level(level);
    };
  }
  place(ok_, {"btOK", 626, 546, 170, 33, "OK"});
  ok_.color = colors::black;
  ok_.font = platform::font_pixels("Arial", 16, true, colors::yellow);
  ok_.on_click = [this] { ok(); };
  default_button = &ok_;
  place(text_, {"mmTEXT", 40, 30, 720, 500});  // a line of 68 characters fits at 12 points
  text_.read_only = true;
  text_.color = {255, 250, 235};
}

// Every opening starts afresh: the difficulty window at CAPTAIN with the
// illustration read again, the side text with the player's nation's page.
void U130_TEKST::open() {
  text_.set_visible(!difficulty_window());
  select_.set_visible(difficulty_window());
  for (platform::SpeedButton& button : levels_) button.set_visible(difficulty_window());
  ok_.set_enabled(screens_.has(difficulty_window() ? Screen::GAME_LIST : Screen::BRIEFING));
  error_.clear();
  if (difficulty_window()) {
    set_level(CAPTAIN);
    LevelFileResult level = read_level_file(g_.base);
    level_entries_ = std::move(level.entries);
    error_ = level.error;
  } else {
    const int points = g_.s.player_nation == NATION_GERMANY ? kGermanSideTextPoints : kSideTextPoints;
    text_.font = platform::font_points("Courier New", points, false, colors::navy);
    const SideTextResult side = read_side_text(g_.base, g_.s.player_nation);
    text_.set_text(side.text);
    error_ = side.error;
  }
  invalidate_paint();
}

void U130_TEKST::activate() {
  if (error_.empty()) return;
  platform::message_box(app(), std::exchange(error_, ""));
}

// The chosen level's caption stands out, large and yellow.
void U130_TEKST::set_level(int difficulty) {
  g_.s.difficulty = static_cast<std::uint8_t>(difficulty);
  for (int level = CADET; level <= ADMIRAL; ++level) {
    levels_[std::size_t(level - 1)].font = level_font(level == g_.s.difficulty);
  }
}

void U130_TEKST::paint(platform::Canvas& canvas) {
  if (!difficulty_window()) return;
  canvas.draw(0, 0, files_.get("\\BMP\\MENI\\TIRP.BMP"));
  canvas.brush = {colors::blue};
  for (int panel = 1; panel <= kPanels; ++panel) {
    const Rect square = platform::rect_at(panel_left(panel), kGridTop, kPanelCells * kCell, kPanelCells * kCell);
    canvas.frame_rect(
        {square.x1 - kFrameOutside, square.y1 - kFrameOutside, square.x2 + kFrameOutside, square.y2 + kFrameOutside});
  }
  for (const LevelEntry& entry : level_entries_) draw_level_entry(canvas, entry);
  draw_level_pictures(canvas);
}

// A unit icon in its panel's grid, a two-square ship with its stern below;
// or an insignia at a pixel position, or the empty frame of one the level
// does not reach.
void U130_TEKST::draw_level_entry(platform::Canvas& canvas, const LevelEntry& entry) {
  if (entry.k < 10) {
    const int x = panel_left(entry.k) + kCell * (entry.x - 1), y = kGridTop + kCell * (entry.y - 1);
    const int picture = 8 * g_.types.type(entry.code).picture_row + kUnitHeading;
    pictures_.player_units.draw(canvas, x, y, picture);
    if (is_two_square(entry.code)) pictures_.player_units.draw(canvas, x, y + kCell, picture + kSecondSquareStep);
    return;
  }
  const int x = panel_left(entry.k / 10) + entry.x, y = entry.y + kRankTop;
  if (entry.code == kEmptyFrame) {
    canvas.pen = {colors::grey, 3};
    canvas.brush.style = platform::BrushStyle::clear;
    canvas.rectangle(platform::rect_at(x, y, kInsigniaWidth, kInsigniaHeight));
    return;
  }
  canvas.copy_rect(platform::rect_at(x, y, kInsigniaWidth, kInsigniaHeight), files_.get("\\BMP\\MR_CIN.BMP"),
                   platform::rect_at(0, kInsigniaStep * entry.code, kInsigniaWidth, kInsigniaHeight));
}

void U130_TEKST::draw_level_pictures(platform::Canvas& canvas) {
  const int top = kGridTop - kLevelPictureRise;
  canvas.brush = {colors::grey};
  for (int x : kLevelPictureX) {
    canvas.fill_rect({x - kFrameOutside, top - kFrameOutside, x + kLevelPictureWidth + kFrameOutside,
                      top + kLevelPictureHeight + kFrameOutside});
  }
  for (int panel = 0; panel < kPanels; ++panel)
    canvas.draw(kLevelPictureX[std::size_t(panel)], top, files_.get(kLevelPictures[std::size_t(panel)]));
}

void U130_TEKST::ok() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  text_.clear();
  close();
  if (difficulty_window())
    screens_.form(Screen::GAME_LIST).show_modal();
  else
    screens_.form(Screen::BRIEFING).show_modal();
}

}  // namespace thalvane
