// The mission end screen: layout, the outcome's texts and pictures, the name
// for the hall of fame and the way on.
#include "scores/U85_KRAJ.h"

#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "rules/HallOfFame.h"
#include "rules/MessageKinds.h"
#include "scores/CampaignProgression.h"
#include "scores/LossesTable.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;

// Runs the end of a mission from the outcome to the next briefing. activate() composes texts_ from
// the game state and fills the labels; paint() draws the background from texts_ and, on the first
// view, the flag, losses and medal. first_ok() either goes straight to finish() or opens the name
// panel, whose edit leads to name_entered(), the hall of fame and the second OK button. finish()
// resets the game through leave_mission(), and finishing_ keeps the other methods from using the
// state meanwhile.
constexpr int kWidth = 790, kHeight = 543;
constexpr int kFlagX = 370, kFlagY = 5;
constexpr int kMedalX = 362, kMedalY = 190;
constexpr int kTitleX = 40;  // of the losses table

}  // namespace

U85_KRAJ::U85_KRAJ(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.pictures),
      screens_(c.screens),
      lbTEXT(*this),
      lbRANK(*this),
      lbmisSCORE(*this),
      LBcamSCORE(*this),
      pnIME(*this),
      lbIME(pnIME),
      edIME(pnIME),
      SBtOK(*this),
      SBttOK2(*this),
      files_(c.g.base) {
  name = "TF85_KRAJ";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  set_client_size(kWidth, kHeight);
  lay_out_lines();
  lay_out_name_entry();
  // Both buttons take the same place, so one must be hidden whenever the other is shown: SBtOK
  // serves until a name is accepted, SBttOK2 after it.
  for (platform::SpeedButton* ok : {&SBtOK, &SBttOK2}) {
    ok->caption = "OK";
    ok->font = platform::font_pixels("Arial", 18, true, colors::navy);
    ok->set_bounds(676, 8, 110, 33);
  }
  SBtOK.name = "SBtOK";
  SBttOK2.name = "SBttOK2";
  SBtOK.on_click = [this] { first_ok(); };
  SBttOK2.on_click = [this] {
    play_effect(app(), g_.base, EFFECT_CLICK);
    // Hidden before finish(), which shows SBtOK again in the same place.
    SBttOK2.hide();
    finish();
  };
  SBttOK2.hide();
  default_button = cancel_button = &SBtOK;
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  on_click = [this] { click_on_screen(); };
}

// The outcome big and the other lines below it, centred under the flag.
void U85_KRAJ::lay_out_lines() {
  struct Line {
    platform::Label& label;
    const char* name;
    int y, height, pixels;
  };
  const Line lines[] = {{lbTEXT, "lbTEXT", 42, 46, 40},
                        {lbRANK, "lbRANK", 92, 24, 18},
                        {lbmisSCORE, "lbmisSCORE", 118, 24, 18},
                        {LBcamSCORE, "LBcamSCORE", 144, 24, 18}};
  for (const Line& l : lines) {
    l.label.name = l.name;
    l.label.auto_size = false;
    l.label.transparent = true;
    l.label.alignment = platform::Align::center;
    l.label.font = platform::font_pixels("Arial", l.pixels, true);
    // Centring over a width of 800 puts the middle of each line at x = 400.
    l.label.set_bounds(0, l.y, 800, l.height);
    // The labels span the screen, so they get the form's own click handler; a click on a line then
    // counts like one beside it.
    l.label.on_click = [this] { click_on_screen(); };
  }
}

void U85_KRAJ::lay_out_name_entry() {
  pnIME.name = "pnIME";
  pnIME.color = colors::navy;
  pnIME.bevel_outer = platform::look::Bevel::none;
  pnIME.set_bounds(470, 170, 300, 76);
  lbIME.name = "lbIME";
  lbIME.caption = "Enter your name:";
  lbIME.transparent = true;
  lbIME.font = platform::font_pixels("Arial", 16, true, colors::yellow);
  lbIME.set_bounds(12, 8, 200, 20);
  edIME.name = "edIME";
  edIME.set_text("Player 1");
  edIME.font = platform::font_pixels("Arial", 16);
  edIME.set_bounds(12, 36, 276, 26);
  edIME.on_enter = [this] { name_entered(); };
  pnIME.hide();
}

void U85_KRAJ::activate() {
  // While finish() runs, the state may already be reset; composing again would replace the texts
  // of the mission just ended.
  if (finishing_) return;
  first_paint_ = true;
  texts_ = compose_mission_end(g_);
  lbTEXT.caption = texts_.outcome;
  lbRANK.caption = texts_.rank;
  lbmisSCORE.caption = texts_.mission_score;
  LBcamSCORE.caption = texts_.campaign_score;
  lbRANK.set_visible(texts_.rank_shown);
  lbmisSCORE.set_visible(texts_.mission_score_shown);
  LBcamSCORE.set_visible(texts_.campaign_score_shown);
  for (platform::Label* l : {&lbTEXT, &lbRANK, &lbmisSCORE, &LBcamSCORE}) l->font.color = texts_.color;
  invalidate_paint();
}

void U85_KRAJ::paint(platform::Canvas& canvas) {
  canvas.draw(3, 3, files_.get(texts_.background));
  // The background comes from texts_, composed earlier, but the flag and the losses table read the
  // live game state, so they are left out once finish() has begun. They are also left out after a
  // name is accepted.
  if (!first_paint_ || finishing_) return;
  const int nation = g_.s.player_nation;
  if (nation >= 1) pictures_.flags.draw(canvas, kFlagX, kFlagY, nation - 1);
  if (texts_.shows_losses) draw_losses_table(canvas, pictures_, g_, kTitleX);
  if (texts_.medal >= 0) medals_.medals(files_).draw(canvas, kMedalX, kMedalY, texts_.medal);
}

// A score for the hall of fame asks for a name first.
void U85_KRAJ::first_ok() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  const auto score = score_offered(g_.s);
  // With no score on offer, or a place of 0, there is no name to ask for and the screen is left at
  // once.
  if (!score || QualifyingPlace(g_, *score) == 0) return finish();
  SBtOK.hide();
  edIME.set_text("");
  pnIME.show();
  edIME.set_focus();
}

void U85_KRAJ::name_entered() {
  const auto name = hall_of_fame_name(edIME.text());
  // The panel stays open after a name that is too long, so the player can shorten it. An empty
  // edit is no failure: it comes back as "Player 1".
  if (!name) return platform::message_box(app(), "Maximum 15 characters");
  pnIME.hide();
  SBttOK2.show();
  default_button = cancel_button = &SBttOK2;
  first_paint_ = false;
  invalidate_paint();
  // The game type doubles as the table number. The entry is saved before the hall of fame opens,
  // because that screen reads its table when it is shown, and the same number in its tag makes it
  // open on the table just written.
  const int table = g_.s.TIP_IGRE;
  SaveHallOfFameEntry(g_, table, *name, [this](const std::string& message) { platform::message_box(app(), message); });
  if (!screens_.has(Screen::HALL_OF_FAME)) return;
  platform::Form& hall = screens_.form(Screen::HALL_OF_FAME);
  hall.tag = table;  // the table shown
  hall.show_modal();
}

void U85_KRAJ::click_on_screen() {
  // After a victory a click on the screen does nothing; the way on is the OK button.
  if (g_.s.mission_result == RESULT_DEFEAT || g_.s.mission_result == RESULT_ABORTED) finish();
}

// The next mission's briefing opens once this screen has left the screen
// stack; the turn message shows over this screen, whose picture stays as it
// was painted although the state is reset.
void U85_KRAJ::finish() {
  // A call made while the first is still running returns here; otherwise leave_mission() would run
  // twice for one mission.
  if (finishing_) return;
  finishing_ = true;
  const std::optional<NextMission> next = leave_mission(g_);
  if (next && screens_.has(Screen::TURN_MESSAGE)) {
    // The mission's name is handed over in the window's caption, so it must be set before the
    // message is shown.
    screens_.form(Screen::TURN_MESSAGE).caption = next->name;
    show_message(g_, screens_, MESSAGE_NEXT_MISSION);
  }
  hide();
  // Cleared only after hide(), so the screen is not composed from the reset state while still on
  // show. The lines below put SBtOK back for the next mission end, since first_ok() may have
  // hidden it and name_entered() made SBttOK2 the default.
  finishing_ = false;
  SBtOK.show();
  default_button = cancel_button = &SBtOK;
  if (next && screens_.has(Screen::BRIEFING)) screens_.form(Screen::BRIEFING).show_modal();
}

}  // namespace thalvane
