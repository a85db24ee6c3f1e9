// The hall of fame screen: layout, the table on show, painting.
#include "scores/U88_SKOR.h"

#include <algorithm>
#include <array>

#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "rules/Ranks.h"
#include "world/HallOfFameTables.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

namespace {

using platform::Canvas;
using platform::Rect;
namespace colors = platform::colors;

constexpr std::array<const char*, 4> kBackgrounds = {"\\BMP\\MENI\\GOTOVUSA.JPG", "\\BMP\\MENI\\GOTOVSCHAR.JPG",
                                                     "\\BMP\\MENI\\GOTOVENG.JPG", "\\BMP\\MENI\\GOTOVJAPAN.JPG"};
constexpr const char* kEmblem = "\\BMP\\MENI\\ZNAK.BMP";
constexpr const char* kMedalSheet = "\\BMP\\MR_MED.BMP";
constexpr Rect kEmblemArea{10, 5, 78, 54};
constexpr int kBackgroundX = 2, kBackgroundY = 4;

// Sixteen bands, the header's and one per place, 34 pixels apart.
constexpr int kBands = 16, kBandTop = 66, kBandStep = 34, kBandHeight = 17;
constexpr int kHeaderY = 66;
constexpr int kPlaceNumberX = 3, kNameX = 17, kMissionX = 150, kScoreX = 635, kRankX = 680;
constexpr Rect kFlagArea{120, 65, 146, 82};  // of place 0; place n lies 34 n lower
constexpr int kMedalStep = 24, kMedalLeft = 260, kMedalWidth = 22, kMedalTop = 61, kMedalHeight = 31;
constexpr int kMedalsRight = 620;  // short of the score column at 625
constexpr int kMedalSheetWidth = 70, kMedalSheetHeight = 100, kMedalSheetStepX = 71, kMedalSheetStepY = 101;

// The sizes of the screen's texts, in points at a text scale of 1: the
// game's surface is always laid out at 96 pixels per inch.
constexpr int kHeaderPoints = 9, kRowPoints = 10, kSmallRankPoints = 9, kSmallestPoints = 7;
constexpr int kNameRight = 118, kMissionRight = 282, kRankRight = 798;  // where the next column starts
constexpr int kSurfaceHeight = 600;
constexpr const char* kRowFont = "Times New Roman";

int row_y(int place) { return kBandStep * place + 68; }

platform::Font row_font(platform::Color colour, bool bold, int points = kRowPoints) {
  return platform::font_points(kRowFont, points, bold, colour);
}

bool is_table(int t) { return t >= GAME_DEATH_MATCH && t <= GAME_CAMPAIGN; }

void text(Canvas& canvas, int x, int y, const std::string& s, const platform::Font& font) {
  canvas.font = font;
  canvas.text_out(x, y, s);
}

// A text that would run into the next column is written smaller, down to
// kSmallestPoints, and what is still too wide is cut at the column's edge.
void text_in_column(Canvas& canvas, int x, int right, int y, const std::string& s, platform::Font font) {
  canvas.font = font;
  while (canvas.text_width(s) > right - x && canvas.font.size > kSmallestPoints) --canvas.font.size;
  canvas.set_clip(Rect{x, 0, right, kSurfaceHeight});
  canvas.text_out(x, y, s);
  canvas.set_clip(std::nullopt);
}

void place_title(platform::Label& label, const char* name, const char* caption, int y) {
  label.name = name;
  label.caption = caption;
  label.auto_size = false;
  label.transparent = true;
  label.alignment = platform::Align::center;
  label.font = platform::font_pixels("Arial", 19, true, colors::navy);
  label.set_bounds(293, y, 180, 24);
}

void place_button(platform::Button& button, const char* name, const char* caption, const char* hint, Rect r,
                  platform::Color colour) {
  button.name = name;
  button.caption = caption;
  button.hint = hint;
  button.font = platform::font_points("Arial", 8, true, colour);
  button.set_bounds(r.x1, r.y1, r.width(), r.height());
}

}  // namespace

U88_SKOR::U88_SKOR(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      graphics_(c.pictures),
      screens_(c.screens),
      pictures_(c.g.base),
      title_(*this),
      table_label_(*this),
      ok_(*this),
      submit_(*this),
      death_match_(*this),
      mission_(*this),
      campaign_(*this) {
  name = "TF88_SKOR";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  font = platform::font_points("Arial", 8);
  tag = GAME_DEATH_MATCH;
  place_title(title_, "lbTITLE", "HALL OF FAME", 6);
  place_title(table_label_, "lbTABLE", hall_of_fame_caption(GAME_DEATH_MATCH), 31);
  place_button(ok_, "btOK", "OK", "", platform::rect_at(696, 7, 97, 18), colors::red);
  place_button(submit_, "btSUBMIT", "SUBMIT YOUR SCORE TO THE WEB", "", platform::rect_at(477, 6, 209, 20),
               colors::black);
  submit_.font.bold = false;
  place_button(death_match_, "btDEATHMATCH", "DEATH MATCH", "DEATH-MATCH SCORE TABLE", platform::rect_at(478, 32, 96, 20),
               colors::navy);
  place_button(mission_, "btMISSION", "MISSION", "MISSION SCORE TABLE", platform::rect_at(589, 32, 96, 20), colors::navy);
  place_button(campaign_, "btCAMPAIGN", "CAMPAIGN", "CAMPAIGN SCORE TABLE", platform::rect_at(697, 32, 96, 20),
               colors::navy);
  ok_.on_click = [this] {
    click();
    close();
  };
  submit_.on_click = [this] { submit(); };
  death_match_.on_click = [this] { choose_table(GAME_DEATH_MATCH); };
  mission_.on_click = [this] { choose_table(GAME_SINGLE_MISSION); };
  campaign_.on_click = [this] { choose_table(GAME_CAMPAIGN); };
  on_show = [this] {
    submit_.set_enabled(screens_.has(Screen::SCORE_SUBMISSION));
    show_table(tag);
  };
  on_paint = [this](Canvas& canvas) { paint(canvas); };
  default_button = cancel_button = &ok_;
}

void U88_SKOR::click() { play_effect(app(), g_.base, EFFECT_CLICK); }

// The table is read when it comes on show; a damaged file is told here, and
// replaced by an empty table once the player has read why.
void U88_SKOR::show_table(int table) {
  tag = is_table(table) ? table : GAME_DEATH_MATCH;
  table_label_.caption = hall_of_fame_caption(tag);
  rows_ = {};
  invalidate_paint();
  const HallOfFameTable entries =
      load_hall_of_fame(g_.base, tag, [this](const std::string& m) { platform::message_box(app(), m, "Hall of fame"); });
  rows_ = compose_hall_of_fame_rows(entries, [this](int nation, int rank) { return RankName(g_, nation, rank); });
  invalidate_paint();
}

void U88_SKOR::choose_table(int table) {
  click();
  show_table(table);
}

void U88_SKOR::submit() {
  click();
  screens_.form(Screen::SCORE_SUBMISSION).show_modal();
}

void U88_SKOR::paint(Canvas& canvas) {
  paint_background(canvas);
  canvas.stretch_draw(kEmblemArea, pictures_.get(kEmblem), platform::default_transparent_color(pictures_.get(kEmblem)));
  paint_bands_and_header(canvas);
  for (int place = 1; place <= kHallOfFamePlaces; ++place) paint_row(canvas, place, rows_[place - 1]);
}

// Before any game there is no nation: each paint draws one of the four.
void U88_SKOR::paint_background(Canvas& canvas) {
  int nation = g_.s.player_nation;
  if (nation < NATION_USA || nation > NATION_JAPAN) {
    g_.reseed();
    nation = g_.rng.below(4) + 1;
  }
  canvas.draw(kBackgroundX, kBackgroundY, pictures_.get(kBackgrounds[nation - 1]));
}

void U88_SKOR::paint_bands_and_header(Canvas& canvas) {
  canvas.pen = {colors::silver};
  canvas.brush = {colors::silver};
  for (int band = 0; band < kBands; ++band) {
    canvas.rectangle({2, kBandStep * band + kBandTop, 798, kBandStep * band + kBandTop + kBandHeight});
  }
  canvas.brush.style = platform::BrushStyle::clear;
  const platform::Font header = platform::font_points("Arial", kHeaderPoints, true, colors::red);
  const std::pair<int, const char*> columns[] = {{22, "NAME"}, {150, "MISSION"}, {283, "MEDAILS"}, {625, "SCORE"},
                                                 {683, "RANK"}};
  for (const auto& [x, caption] : columns) text(canvas, x, kHeaderY, caption, header);
}

void U88_SKOR::paint_row(Canvas& canvas, int place, const HallOfFameRow& row) {
  const int y = row_y(place);
  text(canvas, kPlaceNumberX, y, std::to_string(place), row_font(colors::red, false));
  if (!row.filled) return;
  text_in_column(canvas, kNameX, kNameRight, y, row.name, row_font(colors::navy, false));
  text_in_column(canvas, kMissionX, kMissionRight, y, row.mission, row_font(colors::navy, false));
  text(canvas, kScoreX, y, row.score, row_font(colors::red, true));
  text_in_column(canvas, kRankX, kRankRight, y, row.rank_title,
                 row_font(colors::black, true, row.small_rank ? kSmallRankPoints : kRowPoints));
  canvas.stretch_draw(kFlagArea.moved(0, kBandStep * place), graphics_.flags.picture(row.nation - 1));
  paint_medals(canvas, place, row);
}

// A medal is drawn on white, as its sheet has it, and stretched to 22 x 31.
// Medals stand 24 pixels apart; the fifteen of a long campaign close up so
// as not to cover its score.
void U88_SKOR::paint_medals(Canvas& canvas, int place, const HallOfFameRow& row) {
  const platform::Bitmap& sheet = pictures_.get(kMedalSheet);
  const int count = std::max<int>(1, int(row.medals.size()));
  const int step = std::min(kMedalStep, (kMedalsRight - kMedalLeft - kMedalWidth) / count);
  int k = 0;
  for (const int entry : row.medals) {
    ++k;
    const Rect from = platform::rect_at(kMedalSheetStepX * (entry % 3), kMedalSheetStepY * (entry / 3),
                                        kMedalSheetWidth, kMedalSheetHeight);
    const int x = step * k + kMedalLeft, y = kBandStep * place + kMedalTop;
    canvas.copy_rect({x, y, x + kMedalWidth, y + kMedalHeight}, sheet, from);
  }
}

}  // namespace thalvane
