// The HQ screen: layout, painting and the buttons' roads.
#include "scores/U95_HQ.h"

#include "gui/HelpPage.h"
#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "rules/EndMission.h"
#include "scores/FleetChart.h"
#include "scores/OrderOfBattle.h"
#include "scores/UnitPictures.h"
#include "setup/SaveGameDialog.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using platform::Color;
namespace colors = platform::colors;

// Builds an 800 by 553 screen with eleven buttons, paints it from the game state and carries out
// each button's action. The constructor places the controls and installs the activate and paint
// handlers; every button passes its own index to click, which sends it on to a screen, a dialog or
// a way out. Activation settles which buttons work and which flag shows, then asks for a repaint.
// Painting reads the game state afresh each time. The spec table, the button array and ButtonIndex
// are matched by position, so they must change together.
constexpr int kWidth = 800, kHeight = 553;
constexpr int kButtonWidth = 187, kButtonHeight = 33;
constexpr int kSecondColumn = 300;
constexpr int kHeaderY = 56;
constexpr const char* kQuitGameQuestion = "Are you sure you want to quit the game?";

struct ButtonSpec {
  const char* name;
  const char* caption;
  int x, y;
  Color text;
  const char* hint;
};

// The buttons in the order of U95_HQ::ButtonIndex. SAVE GAME stands in the
// gap of the column: the turn is stored as it is, so that the loaded game
// starts with the next turn's player phase. OPTIONS takes the rest of the
// gap, one step below it.
constexpr ButtonSpec kButtonSpecs[] = {
    {"btBUY", "PURCHASE NEW UNITS", 573, 19, colors::black, "Purchase new units"},
    {"BTobj", "OBJECTIVE", 574, 66, colors::black, "Mission objective, victory conditions, quick help"},
    {"btORDER", "ORDER OF BATTLE", 574, 114, colors::black, ""},
    {"btLOSSES", "DESTROYED UNITS", 574, 161, colors::black, "List of friendly/enemy destroyed units"},
    {"sbtTUTOR", "TUTORIAL", 575, 208, colors::black, ""},
    {"btHELP", "HELP", 575, 254, colors::black, ""},
    {"btSAVE", "SAVE GAME", 575, 301, colors::black, "SAVE THE CURRENT GAME"},
    {"btOPTIONS", "OPTIONS", 575, 348, colors::black, "Sound, animation speed, window (F10)"},
    {"btEND", "EXIT TO MENU", 575, 424, colors::black, "QUIT THE GAME AND BACK TO MENU"},
    {"btWIN", "EXIT TO WINDOWS", 574, 471, colors::red, ""},
    {"btRETURN", "RETURN TO GAME", 573, 519, colors::navy, ""},
};
// Catches a row added or dropped, but not two rows swapped: a swap would put one button's caption
// on another button's action.
static_assert(std::size(kButtonSpecs) == 11);

struct Header {
  const char* text;
  int x;
  Color color;
};
// These x values are for the first column. The second adds kSecondColumn, so Fire stands at 179
// and again at 479.
constexpr Header kHeaders[] = {{"Fire", 179, colors::red}, {"Armor", 214, colors::black}, {"Speed", 265, colors::navy}};

// The rows of squares: one square per point, 5 pixels apart.
struct PointRow {
  // Counted from the unit's x + 170, not from the screen's edge.
  int offset;
  Color color;
};
// The rows start at x + 172, x + 205 and x + 258. Seven fire squares fit before the armour row:
// the seventh runs from x + 202 to x + 205.
constexpr PointRow kFireRow{2, colors::red}, kArmourRow{35, colors::black}, kSpeedRow{88, colors::navy};

// Zero points draw nothing. The brush stays solid in the row's colour afterwards, so a caller that
// goes on to draw text must set it again.
void draw_points(platform::Canvas& canvas, int x, int y, int points, PointRow row) {
  canvas.brush = {row.color, platform::BrushStyle::solid};
  for (int k = 1; k <= points; ++k) {
    // For fire at x = 10 the squares begin at 182, 187, 192 and so on, each 3 pixels wide with a
    // gap of 2.
    const int left = x + 170 + row.offset + 5 * (k - 1);
    canvas.fill_rect({left, y + 5, left + 3, y + 8});
  }
}

// The under colour must go first, one pixel right and down, so that the second text lies over it.
// Callers set the font and a clear brush beforehand; the font colour is left at over.
void shadowed_text(platform::Canvas& canvas, int x, int y, const std::string& text, Color under, Color over) {
  canvas.font.color = under;
  canvas.text_out(x + 1, y + 1, text);
  canvas.font.color = over;
  canvas.text_out(x, y, text);
}

}  // namespace

// Each button is built with this form as its argument, so the array is spelled out: a new
// ButtonIndex needs another entry here as well as a row in kButtonSpecs.
U95_HQ::U95_HQ(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.pictures),
      screens_(c.screens),
      title_shadow_(*this),
      title_(*this),
      IMzastava(*this),
      buttons_{platform::SpeedButton{*this}, platform::SpeedButton{*this}, platform::SpeedButton{*this},
               platform::SpeedButton{*this}, platform::SpeedButton{*this}, platform::SpeedButton{*this},
               platform::SpeedButton{*this}, platform::SpeedButton{*this}, platform::SpeedButton{*this},
               platform::SpeedButton{*this}, platform::SpeedButton{*this}},
      files_(c.g.base) {
  name = "TF95_HQ";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  set_client_size(kWidth, kHeight);
  // "HQ" in yellow behind and in black in front, two pixels up and left.
  title_shadow_.name = "lbHQshadow";
  title_.name = "lbHQ";
  for (platform::Label* t : {&title_shadow_, &title_}) {
    t->caption = "HQ";
    t->transparent = true;
  }
  title_shadow_.font = platform::font_pixels("Courier New", 40, true, colors::yellow);
  title_.font = platform::font_pixels("Courier New", 40, true, colors::black);
  // The shadow lies 3 pixels right of the title and 2 below it; move both labels together to keep
  // that distance.
  title_shadow_.set_bounds(75, 8, 60, 45);
  title_.set_bounds(72, 6, 60, 45);
  IMzastava.name = "IMzastava";
  IMzastava.set_bounds(13, 13, 52, 33);
  lay_out_buttons();
  // Both handlers capture this, so they stay tied to this very object.
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
}

void U95_HQ::lay_out_buttons() {
  for (int i = 0; i < kButtons; ++i) {
    const ButtonSpec& spec = kButtonSpecs[i];
    platform::SpeedButton& b = buttons_[std::size_t(i)];
    b.name = spec.name;
    b.caption = spec.caption;
    b.hint = spec.hint;
    b.flat = true;
    b.font = platform::font_pixels("Courier New", 16, true, spec.text);
    b.set_bounds(spec.x, spec.y, kButtonWidth, kButtonHeight);
    // i is captured by value because the loop variable is gone by the time a click arrives. It
    // runs from 0 to 10, which the cast turns into BUY to RETURN.
    b.on_click = [this, i] { click(ButtonIndex(i)); };
  }
}

// The screens a button opens may be missing from the build.
void U95_HQ::activate() {
  // click opens these screens without asking has again, so disabling the button here is what keeps
  // a screen the build lacks from being requested.
  buttons_[BUY].set_enabled(screens_.has(Screen::PURCHASE));
  buttons_[OBJECTIVE].set_enabled(screens_.has(Screen::BRIEFING));
  // ORDER and LOSSES open the same form in different modes, hence the same test for both.
  buttons_[ORDER].set_enabled(screens_.has(Screen::LOSSES));
  buttons_[LOSSES].set_enabled(screens_.has(Screen::LOSSES));
  buttons_[TUTORIAL].set_enabled(screens_.has(Screen::TUTORIAL));
  buttons_[OPTIONS].set_enabled(screens_.has(Screen::OPTIONS));
  // Nations count from 1 and the flag pictures from 0, so nation 1 takes picture 0. Below 1 the
  // picture is left as it was.
  if (g_.s.player_nation >= 1) IMzastava.picture = pictures_.flags.picture(g_.s.player_nation - 1);
  invalidate_paint();
}

void U95_HQ::paint(platform::Canvas& canvas) {
  const char* background = g_.s.TIP_IGRE == GAME_DEATH_MATCH ? "\\BMP\\MENI\\GOTOVHOOD.BMP" : "\\BMP\\MENI\\HQ.BMP";
  // The background must be drawn first, or it would cover the lines and texts that follow.
  canvas.draw(0, 0, files_.get(background));
  canvas.pen = {colors::black, 1, platform::PenMode::copy};
  for (int y : {50, 53}) {
    canvas.move_to(8, y);
    canvas.line_to(560, y);
  }
  paint_objective(canvas);
  paint_order_of_battle(canvas);
}

void U95_HQ::paint_objective(platform::Canvas& canvas) {
  const HqObjectiveLine line = hq_objective_line(g_.s);
  // An empty text means there is nothing to report for this mission; the canvas is then left
  // untouched.
  if (line.text.empty()) return;
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.font = platform::font_points("Arial", line.points, line.bold);
  shadowed_text(canvas, 179, 25, line.text, colors::yellow, colors::black);
}

void U95_HQ::paint_order_of_battle(platform::Canvas& canvas) {
  const OrderOfBattle list = order_of_battle(g_.s);
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.font = platform::font_points("Arial", 9);
  // The second set of headers appears only when the list spills into a second column.
  for (int column = 0; column < (list.second_column ? 2 : 1); ++column) {
    for (const Header& h : kHeaders) {
      canvas.font.color = h.color;
      canvas.text_out(h.x + kSecondColumn * column, kHeaderY, h.text);
    }
  }
  if (list.second_column) {
    canvas.pen = {colors::black, 1, platform::PenMode::copy};
    canvas.move_to(305, 49);
    canvas.line_to(305, 595);
  }
  // Each row brings its final x and y, so kSecondColumn is not added here as it is for the
  // headers.
  for (const OrderOfBattleRow& row : list.rows) paint_unit(canvas, row.id, row.x, row.y);
}

// Lays a unit out by offsets from x: code at 0, name at 20, picture at 141, squares from 172.
// Brush and font colour are set anew for each unit because the squares and the name of the one
// before have changed them.
void U95_HQ::paint_unit(platform::Canvas& canvas, std::uint16_t id, int x, int y) {
  const UnitRecord& u = unit(g_.s, id);
  const TypeRecord& type = g_.types.type(u.TIP);
  canvas.brush = {colors::yellow, platform::BrushStyle::solid};
  canvas.font.color = colors::black;
  canvas.text_out(x, y, type.code.str());
  canvas.brush.style = platform::BrushStyle::clear;
  shadowed_text(canvas, x + 20, y, u.IME.str(), colors::navy, colors::yellow);
  const int row = type.picture_row;
  // Each picture row takes 8 list entries and the first is shown: row 3 gives index 24.
  draw_on_blue(canvas, pictures_.player_units, 8 * row, {x + 141, y, x + 162, y + 21});
  // The second half of a two-square unit is the first picture of the next row. It goes to the left
  // of the first half, so the two together span x + 120 to x + 162.
  if (is_two_square(u.TIP)) draw_on_blue(canvas, pictures_.player_units, 8 * (row + 1), {x + 120, y, x + 141, y + 21});
  draw_points(canvas, x, y, u.PALJBA, kFireRow);
  draw_points(canvas, x, y, u.oklop, kArmourRow);
  draw_points(canvas, x, y, u.speed, kSpeedRow);
}

void U95_HQ::click(ButtonIndex button) {
  play_effect(app(), g_.base, EFFECT_CLICK);
  switch (button) {
    case BUY: purchase(); break;
    case OBJECTIVE: screens_.form(Screen::BRIEFING).show(); break;
    case ORDER: open_losses_screen(FLEET_MODE); break;
    case LOSSES: open_losses_screen(LOSSES_MODE); break;
    case TUTORIAL: screens_.form(Screen::TUTORIAL).show_modal(); break;
    case HELP: open_help_page(app(), g_.base); break;
    case SAVE: save_game_dialog(app(), g_, g_.s.GVREME); break;
    case OPTIONS: screens_.form(Screen::OPTIONS).show_modal(); break;
    case END: quit_mission(); break;
    case WIN: quit_game(); break;
    case RETURN: return_to_game(); break;
    // kButtons is the count and no button; the case is there so that the switch names every
    // enumerator.
    case kButtons: break;
  }
}

// The purchase screen comes back here on FINISH: its tag is not the battle
// window's mark.
void U95_HQ::purchase() {
  if (screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).hide();
  platform::Form& purchase = screens_.form(Screen::PURCHASE);
  // Set before show, so that the form has the right tag by the time it opens.
  purchase.tag = 0;
  purchase.show();
}

// The losses screen reads its mode from its tag.
void U95_HQ::open_losses_screen(int mode) {
  platform::Form& losses = screens_.form(Screen::LOSSES);
  // Written on every opening, since the form keeps the mode of its last use.
  losses.tag = mode;
  losses.show();
}

// The battle window closes itself when the mission ends (BattleView::end_battle).
void U95_HQ::quit_mission() {
  if (!platform::ask_yes_no(app(), kQuitQuestion)) return;
  // The screen goes away before the mission is ended; answering no above leaves both as they were.
  hide();
  QuitMission(g_);
}

// The mission end screen is not shown: the program ends.
void U95_HQ::quit_game() {
  if (!platform::ask_yes_no(app(), kQuitGameQuestion)) return;
  // Marks the mission as over directly, without the QuitMission call that quit_mission makes.
  g_.s.mission_over = 1;
  if (screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).hide();
  close();
  app().quit();
}

void U95_HQ::return_to_game() {
  // click has already started EFFECT_CLICK, so this button plays two effects.
  play_effect(app(), g_.base, EFFECT_HQ_CLOSE);
  close();
  if (screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).show();
}

}  // namespace thalvane
