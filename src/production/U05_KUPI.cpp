// The purchase screen: layout, activation, painting, the three buttons and
// the roads out of it.
#include "production/U05_KUPI.h"

#include <iostream>
#include <string>

#include "gui/SoundEffects.h"
#include "platform/gfx/ImageIO.h"
#include "platform/ui/Dialogs.h"
#include "production/PurchaseListCells.h"
#include "production/TypePanel.h"
#include "rules/EffectNumbers.h"
#include "world/RestrictionLines.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;
using platform::Label;

// Runs a visit to the purchase screen, from choosing types to showing the next screen. The
// constructor places the controls and ties them to the methods; PURCHASE and REMOVE change
// baskets_ and the points for the chosen row, and show_points brings the display up to date.
// FINISH calls finish, which turns the baskets into units and, unless the player must still buy
// something, calls leave. Closing the form any other way is led through finish as well, and
// finishing_ marks the one close that may go ahead.
constexpr int kGridHeight = 347;          // the list above the lower band
constexpr int kRowHeight = 42;            // a unit picture's height
constexpr int kBandX = 1, kBandY = 348;   // KRATKITIRP.BMP
constexpr int kTextX = 232;               // the column of texts in the band
constexpr int kButtonX = 612, kButtonWidth = 176;
constexpr const char* kFinish = "FINISH";
constexpr const char* kGenerating = "GENERATING NAMES...";
constexpr const char* kBuySomething = "YOU MUST BUY SOMETHING.";

// A picture of the data tree, loaded once; a missing one is told on stderr
// and the screen still reads on its plain colour.
platform::Bitmap load_picture(const Game& g, const char* file) {
  platform::Bitmap picture;
  std::string error;
  if (!platform::load_image(g.base.find(file), file, picture, error)) std::cerr << "thalvane: " << error << "\n";
  return picture;
}

void place_label(Label& label, const char* name, int x, int y, platform::Font font, const char* caption = "") {
  label.name = name;
  label.caption = caption;
  label.font = std::move(font);
  label.transparent = true;
  label.set_bounds(x, y, 0, 0);
}

// Any number outside 1..4 becomes 1, so that the flag index, nation - 1, stays within 0..3.
int nation_or_first(int nation) { return nation >= 1 && nation <= 4 ? nation : 1; }

std::string without_room_text(int ships) {
  return "NO ROOM IN YOUR HOME ZONE FOR " + std::to_string(ships) + (ships == 1 ? " SHIP." : " SHIPS.") +
         "\nTHE POINTS PAID FOR THEM ARE RETURNED.";
}

}  // namespace

U05_KUPI::U05_KUPI(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.pictures),
      screens_(c.screens),
      grid_(*this),
      panel_(*this),
      flag_(*this),
      title_(*this),
      points_caption_(*this),
      points_(*this),
      restriction_caption_(*this),
      restriction1_(*this),
      restriction2_(*this),
      help_(*this),
      purchase_button_(*this),
      remove_button_(*this),
      finish_button_(*this) {
  name = "TF05_KUPI";
  caption = "Thalvane Purchase";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = colors::black;
  lay_out_grid();
  lay_out_texts();
  lay_out_buttons();
  background_ = load_picture(g_, "\\BMP\\MENI\\KRATKITIRP.BMP");
  panel_mask_ = load_picture(g_, "\\BMP\\MENI\\maska.BMP");
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  // Every way out goes through FINISH, so that nothing paid for is lost.
  on_close_query = [this] {
    // A close from outside runs finish, whose leave closes the form itself while finishing_ is
    // true. By the time this outer query answers, finishing_ is false again, so the outer close is
    // refused: either the form is closed already or the player has to stay.
    if (!finishing_) finish();
    return finishing_;
  };
}

void U05_KUPI::lay_out_grid() {
  grid_.name = "DG1";
  grid_.set_bounds(0, 0, platform::kSurfaceWidth, kGridHeight);
  grid_.col_count = kListColumns;
  grid_.row_count = kPurchaseRows + 1;
  grid_.fixed_rows = 1;
  grid_.default_row_height = kRowHeight;
  for (int col = 0; col < kListColumns; ++col) grid_.set_col_width(col, purchase_list_column_width(col));
  grid_.font = platform::font_pixels("Arial", 13, true, colors::navy);
  grid_.hint = "CHOOSE A TYPE TO PURCHASE";
  grid_.on_draw_cell = [this](platform::Canvas& c, int col, int row, platform::Rect area, platform::GridCellState state) {
    // The look is put together anew for each cell from the live baskets_, so repainting the grid
    // is enough to show a purchase.
    draw_purchase_list_cell(c, {pictures_, g_.types, baskets_}, col, row, area, state.selected);
  };
  // The panel reads the chosen row when it paints, so a click has only to ask for a repaint.
  grid_.on_click = [this] { panel_.invalidate_paint(); };
  panel_.name = "pbISPIS";
  panel_.set_bounds(10, 360, kTypePanelWidth, kTypePanelHeight);
  panel_.on_paint = [this](platform::Canvas& c) {
    draw_type_panel(c, pictures_, panel_mask_, g_.types, purchase_list()[std::size_t(chosen_row())],
                    nation_or_first(g_.s.player_nation));
  };
}

void U05_KUPI::lay_out_texts() {
  const auto caption_font = platform::font_pixels("Arial", 15, true, colors::yellow);
  const auto value_font = platform::font_pixels("Arial", 15, true, colors::white);
  place_label(title_, "lbTITLE", kTextX, 354, platform::font_pixels("Arial", 24, true, colors::yellow),
              "Thalvane Purchase");
  flag_.name = "IMzastava";
  flag_.hint = "PLAYER SIDE";
  flag_.set_bounds(kTextX, 392, 52, 33);
  place_label(points_caption_, "lbPPtext", kTextX + 64, 392, caption_font, "PRODUCTION POINTS:");
  place_label(points_, "LbLOVA", kTextX + 64, 410, platform::font_pixels("Arial", 17, true, colors::white));
  points_.hint = "NUMBER OF PRODUCTION POINTS";
  place_label(restriction_caption_, "lbTXrest", kTextX, 440, caption_font, "RESTRICTION:");
  restriction_caption_.hint = "RESTRICTION FOR PURCHASING NEW UNITS";
  place_label(restriction1_, "lbREST1", kTextX, 458, value_font);
  place_label(restriction2_, "lbREST2", kTextX, 476, value_font);
  place_label(help_, "lbHELP", kTextX, 506, platform::font_pixels("Arial", 13, false, colors::silver),
              "Choose a type in the list. PURCHASE puts one unit of it\n"
              "into its basket, REMOVE takes the last one out again.\n"
              "FINISH brings the units into your fleet.");
}

void U05_KUPI::lay_out_buttons() {
  const auto font = platform::font_pixels("Arial", 15, true);
  // The rows hold references to the form's own buttons, so the loop below sets the real controls;
  // the table itself is gone when the method returns.
  const struct {
    platform::Button& button;
    const char* name;
    const char* caption;
    const char* hint;
    int y, height;
  } buttons[] = {
      {purchase_button_, "btKUPI", "PURCHASE", "PURCHASE ONE UNIT OF THE CHOSEN TYPE", 362, 34},
      {remove_button_, "btVRATI", "REMOVE", "GIVE THE LAST UNIT OF THE CHOSEN TYPE BACK", 404, 34},
      {finish_button_, "BTfinish", kFinish, "BRING THE UNITS INTO YOUR FLEET", 540, 44},
  };
  for (const auto& b : buttons) {
    b.button.name = b.name;
    b.button.caption = b.caption;
    b.button.hint = b.hint;
    b.button.font = font;
    b.button.set_bounds(kButtonX, b.y, kButtonWidth, b.height);
  }
  purchase_button_.on_click = [this] { purchase(); };
  remove_button_.on_click = [this] { give_back(); };
  finish_button_.on_click = [this] {
    // The click is played here and not in finish, which also runs from on_close_query, where no
    // button was pressed.
    play_effect(app(), g_.base, EFFECT_CLICK);
    finish();
  };
  // Cancelling leads to FINISH too, so the baskets are not dropped on that road either.
  default_button = cancel_button = &finish_button_;
}

// Runs also when one of the screen's own messages closes: the baskets stay
// as they are, since their units are paid for.
void U05_KUPI::activate() {
  // The points, restrictions and flag are read from the game state each time, since it may have
  // changed since the form was last active.
  show_points();
  const RestrictionLines lines = restriction_lines(g_.s.scenario);
  restriction1_.caption = lines.line1;
  restriction2_.caption = lines.line2;
  flag_.picture = pictures_.flags.picture(nation_or_first(g_.s.player_nation) - 1);
  panel_.invalidate_paint();
  grid_.invalidate();
  invalidate_paint();
}

void U05_KUPI::paint(platform::Canvas& canvas) { canvas.draw(kBandX, kBandY, background_); }

void U05_KUPI::show_points() {
  points_.caption = std::to_string(g_.s.PARE_JA);
  // The basket cells change together with the points, so the grid is redrawn here for both
  // purchase and give_back.
  grid_.invalidate();
}

void U05_KUPI::purchase() {
  play_effect(app(), g_.base, EFFECT_PURCHASE_CLICK);
  // buy has already taken the price and filled the basket when it returns none; on a refusal
  // nothing has changed and there is only the reason to tell.
  const PurchaseRefusal refusal = baskets_.buy(g_, chosen_row());
  if (refusal == PurchaseRefusal::none) {
    show_points();
  } else {
    tell(refusal);
  }
}

void U05_KUPI::give_back() {
  play_effect(app(), g_.base, EFFECT_PURCHASE_CLICK);
  // An empty basket gives nothing back, and the display stays as it is.
  if (baskets_.give_back(g_, chosen_row())) show_points();
}

// The mission's restrictions and a lack of points are told by the turn
// message window, the caps by a message box.
void U05_KUPI::tell(PurchaseRefusal refusal) {
  // Kind 0 stands for a refusal without a turn message of its own, which is told by its text in a
  // message box.
  const int kind = refusal_message_kind(refusal);
  if (kind == 0) {
    platform::message_box(app(), refusal_text(refusal));
  } else if (screens_.has(Screen::TURN_MESSAGE)) {
    show_message(g_, screens_, kind);
  }
}

// A fleet must have a unit before the screen lets the player go; when he
// has none and can buy none, he goes anyway, for there is nothing to wait for.
void U05_KUPI::finish() {
  finish_button_.caption = kGenerating;
  // The units are created on this same thread, so without an immediate repaint the new caption
  // would not be seen before the work is over.
  app().repaint_now();
  const CreatedUnits done = baskets_.create_units(g_);
  finish_button_.caption = kFinish;
  // create_units has emptied the baskets and returned the points of ships without room, so both
  // must be shown anew before any message opens.
  show_points();
  if (done.without_room > 0) platform::message_box(app(), without_room_text(done.without_room));
  // When every slot is still free the player has no unit. He stays only if he can buy one, and
  // starts again with empty baskets.
  if (free_player_slots(g_.s) == kLastPlayerSlot && can_buy_something(g_)) {
    platform::message_box(app(), kBuySomething);
    return;
  }
  leave();
}

void U05_KUPI::leave() {
  // The tag is read before it is cleared; left set, it would send the next visit back to the
  // battle too.
  const bool from_battle = tag == PURCHASE_FROM_BATTLE;
  tag = 0;
  // finishing_ is true only around this close, so that on_close_query lets it pass and a later
  // visit starts with the guard in place.
  finishing_ = true;
  close();
  finishing_ = false;
  // Coming from the battle outweighs the rest. Otherwise GVREME 0 or a loaded game leads to the
  // briefing: GVREME 3 with game_loaded 0 goes to HQ, with game_loaded 1 to BRIEFING.
  const Screen next = from_battle                                  ? Screen::BATTLE
                      : g_.s.GVREME == 0 || g_.s.game_loaded == 1 ? Screen::BRIEFING
                                                                   : Screen::HQ;
  if (screens_.has(next)) screens_.form(next).show();
}

}  // namespace thalvane
