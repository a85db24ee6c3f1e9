// The briefing window: layout, building the mission on first activation,
// the texts, painting and the roads on.
#include "setup/U80_UVOD.h"

#include <iostream>

#include "gui/ControlPlace.h"
#include "gui/SoundEffects.h"
#include "opponent/OpponentPhase.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "setup/FleetPictures.h"
#include "setup/MissionTexts.h"
#include "setup/PrepareMission.h"
#include "world/Resets.h"
#include "world/RestrictionLines.h"

namespace thalvane {

namespace {

using platform::Font;
using platform::Label;
namespace colors = platform::colors;

// Fills and runs the window that stands between choosing a game and playing it, with the shared
// game state as the source of all it shows. Activation drives it: the controls are set from the
// kind of game, a mission not yet built is built, and only then are the captions filled. Painting
// is separate and reads the state directly, so it also works while the building is under way. The
// button handlers lead on to the other windows, and what they do depends on the turn counter and
// the loaded-game flag.
constexpr int kWidth = 800, kHeight = 553;
constexpr int kValueWidth = 515;  // objectives wrap inside the window
constexpr int kBackgroundX = 2, kBackgroundY = 4;
constexpr platform::Rect kEmblem = {16, 80, 78, 125};
constexpr int kLoadingX = 350, kLoadingY = 290;
// The medal grid: three rows of five campaign missions.
constexpr int kMedalRows = 3, kMedalColumns = 5;
constexpr int kMedalLeft = 37, kMedalTop = 160, kMedalStepX = 24, kMedalStepY = 33;
constexpr int kMedalWidth = 22, kMedalHeight = 31;
// The medals on the sheet start 71 pixels apart but are 70 wide, so the column between two of them
// is not copied.
constexpr int kSheetMedalWidth = 70, kSheetMedalHeight = 100, kSheetStep = 71;
constexpr const char* kVictoryHint = "VICTORY CONDITIONS FOR CURRENT MISSION";
constexpr const char* kRestrictionHint = "RESTRICTION FOR PURCHASING NEW UNITS";

Font caption_font() { return platform::font_pixels("Arial", 13, true, colors::black); }
Font value_font(int pixels = 13) { return platform::font_pixels("Arial", pixels, true, colors::red); }
Font underlined(Font f) {
  f.underline = true;
  return f;
}

}  // namespace

// Takes nothing from the current mission: whatever depends on it waits for activate(), so the
// window can be created before a mission is chosen.
U80_UVOD::U80_UVOD(const ScreenContext& c)
    : Form(c.app), g_(c.g), pictures_(c.pictures), screens_(c.screens), files_(c.g.base) {
  name = "TF08_UVOD";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = colors::grey;
  font = platform::font_pixels("Arial", 15, true, colors::yellow);
  set_client_size(kWidth, kHeight);
  lay_out_labels();
  lay_out_buttons();
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
}

void U80_UVOD::lay_out_labels() {
  const struct {
    Label& label;
    ControlPlace at;
    Font font;
  } labels[] = {
      {campaign_name_,
       {"LbIMEkamp", 21, 13, 0, 0, "", "NAME OF THE CURRENT CAMPAIGN"},
       platform::font_pixels("Arial", 19, true, colors::window_text)},
      {campaign_score_,
       {"lbKSC", 21, 124, 0, 0, "", "SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN"},
       caption_font()},
      {turn_, {"LBvreme", 21, 141}, value_font()},
      {mission_caption_, {"LBtxSCEN", 276, 14, 0, 0, "MISSION:", "NAME OF THE CURRENT MISSION"}, caption_font()},
      {scenario_name_, {"LbIMEsc", 275, 29, 0, 0, "", "NAME OF THE CURRENT MISSION"}, value_font(16)},
      {objective1_caption_, {"LBtextOBJ1", 276, 65, 0, 0, "", "MISSION GOAL "}, caption_font()},
      {objective1_, {"lbCILJ1", 275, 81, kValueWidth, 0, "", "MISSION GOAL "}, underlined(value_font(15))},
      {objective2_caption_, {"LBtextOBJ2", 317, 91, 0, 0, "", "MISSION GOAL "}, caption_font()},
      {objective2_, {"lbCILJ2", 316, 107, kValueWidth - 41, 0, "", "MISSION GOAL "}, underlined(value_font())},
      {restriction_caption_, {"lbTXrest", 276, 123, 0, 0, "RESTRICTION:", kRestrictionHint}, caption_font()},
      {restriction1_, {"lbREST1", 277, 138, 0, 0, "", kRestrictionHint}, underlined(value_font())},
      {restriction2_, {"lbREST2", 277, 153, 0, 0, "", kRestrictionHint}, underlined(value_font())},
      {points_caption_,
       {"Label20", 276, 176, 0, 0, "PRODUCTION POINTS:", "NUMBER OF PRODUCTION POINTS"},
       caption_font()},
      {points_, {"lbPP", 424, 176, 0, 0, "", "NUMBER OF PRODUCTION POINTS"}, value_font()},
      {level_caption_, {"LBLEVtext", 276, 235, 0, 0, "LEVEL:", "Level"}, caption_font()},
      {level_, {"lbLEV", 331, 235, 0, 0, "", "Level"}, value_font()},
      {threshold_captions_[0], {"Label1", 525, 16, 0, 0, "MAJOR VICTORY", kVictoryHint}, caption_font()},
      {threshold_captions_[1], {"Label2", 526, 39, 0, 0, "VICTORY", kVictoryHint}, caption_font()},
      {threshold_captions_[2], {"Label3", 526, 61, 0, 0, "MINOR VICTORY", kVictoryHint}, caption_font()},
      {thresholds_[0], {"lbT1", 644, 16, 0, 0, "", kVictoryHint}, value_font()},
      {thresholds_[1], {"lbT2", 645, 39, 0, 0, "", kVictoryHint}, value_font()},
      {thresholds_[2], {"lbT3", 645, 61, 0, 0, "", kVictoryHint}, value_font()},
  };
  // The rows hold references to the member labels, so placing a row's label and setting its font
  // changes the window itself.
  for (const auto& [label, at, font] : labels) {
    place(label, at);
    label.font = font;
    label.transparent = true;
  }
  // Both texts end at the same right edge, 275 + 515 = 790 and 316 + 474 = 790, within the 800 of
  // the window.
  objective1_.word_wrap = objective2_.word_wrap = true;
  place(flag_, {"IMzastava", 21, 40, 52, 33, "", "PLAYER SIDE"});
}

void U80_UVOD::lay_out_buttons() {
  place(purchase_, {"SBTproduct", 626, 484, 170, 23, "Purchase New Units ", "PURCHASE NEW UNITS"});
  place(tutorial_, {"sbtTUTOR", 626, 511, 170, 23, "TUTORIAL"});
  place(ok_, {"SBTok", 626, 546, 170, 33, "OK", "TO THE GAME WINDOW"});
  for (platform::SpeedButton* button : {&purchase_, &tutorial_, &ok_}) button->font = caption_font();
  // Has to follow the loop, which gives all three buttons the same font and would overwrite this
  // size.
  ok_.font.size = 16;
  purchase_.on_click = [this] { purchase(); };
  tutorial_.on_click = [this] { tutorial(); };
  ok_.on_click = [this] { ok(); };
  default_button = &ok_;
}

// A modal briefing that is closing is active again only on its way out,
// when a window it opened returns.
bool U80_UVOD::closing() const { return is_modal() && modal_result() != platform::ModalResult::none; }

void U80_UVOD::activate() {
  // Without this check a window already on its way out would be filled again, or would even start
  // to build a mission.
  if (closing()) return;
  // Read again during a game, the briefing closes with Escape too; on the
  // way into a battle only OK (or Enter) goes on.
  cancel_button = g_.s.GVREME == 0 || g_.s.game_loaded == 1 ? nullptr : &ok_;
  g_.s.mission_over = 0;
  const int type = g_.s.TIP_IGRE;
  campaign_name_.set_visible(type != GAME_SINGLE_MISSION);
  // A single mission gets the death match text as well, but its label has just been hidden.
  campaign_name_.caption = type == GAME_CAMPAIGN ? g_.s.campaign.name.str() : "DEATH MATCH";
  purchase_.set_visible(g_.s.game_loaded == 0);
  // The click handlers of these two buttons ask for their screen without testing that it exists,
  // so a button without a screen must stay disabled.
  purchase_.set_enabled(screens_.has(Screen::PURCHASE));
  tutorial_.set_enabled(screens_.has(Screen::TUTORIAL));
  // After a failed build the window is closed and the state reset, so there is nothing left to
  // show.
  if (!build()) return;
  fill_texts();
  help_.set_visible(g_.s.help_panel_flag == 1);
  invalidate_paint();
}

// The first activation of a new mission builds it; any other does nothing
// here. A mission that cannot be built is told and left: nothing of it stays.
bool U80_UVOD::build() {
  if (g_.s.GVREME != 0 || g_.s.mission_prepared != 0 || g_.s.game_loaded != 0) return true;
  building_ = true;
  // The loading text must be on the screen before the work starts, because the building runs to
  // its end inside this call.
  repaint();
  std::string failure;
  InstallOpponent(g_);
  // The callback can't return an error, so it leaves its message in the captured string, which
  // lives until build() returns. A texture failure thus stops the mission even when the setup
  // itself reports success.
  const SetupResult result = build_mission(g_, [this, &failure](int row) {
    failure = load_terrain_textures(g_.base, row, pictures_);
    if (!failure.empty()) std::cerr << "thalvane: " << failure << "\n";
  });
  // A setup failure replaces an earlier texture message, so the player is told of one cause only.
  if (!result.ok) failure = result.message;  // setup has written it on stderr
  // Cleared on success and failure alike, before the message box can cause another paint with the
  // loading text.
  building_ = false;
  if (failure.empty()) return true;
  abandon_mission(failure);
  return false;
}

// Closes the window and resets the state first, so the message box appears over a state that is
// already empty. The text must therefore not refer into the game state; build() passes a local
// string.
void U80_UVOD::abandon_mission(const std::string& why) {
  close();
  full_reset(g_.s);
  economy_reset(g_.s);
  platform::message_box(app(), why);
}

void U80_UVOD::fill_texts() {
  const GameState& s = g_.s;
  scenario_name_.caption = s.scenario.name.str();
  fill_objectives();
  // The thresholds come from the first objective's record alone; the victory records are counted
  // from 1 here, and the second one gives only its text.
  const auto lines = threshold_lines(s.victory[1]);
  for (std::size_t i = 0; i < thresholds_.size(); ++i) {
    thresholds_[i].caption = lines[i];
    // Set for both cases on each filling, since the label keeps the colour of the mission shown
    // before.
    thresholds_[i].font.color = s.player_nation == NATION_JAPAN ? colors::yellow : colors::red;
  }
  turn_.caption = turn_line(s.GVREME);
  const auto restriction = restriction_lines(s.scenario);
  restriction1_.caption = restriction.line1;
  restriction2_.caption = restriction.line2;
  points_.caption = std::to_string(s.PARE_JA) + " PP";
  level_.caption = level_name(s.difficulty);
  campaign_score_.set_visible(s.TIP_IGRE == GAME_CAMPAIGN);
  campaign_score_.caption = "Current Campaign Score: " + std::to_string(s.campaign.score);
  // Nations count from 1 and the flag pictures from 0, so nation 1 shows picture 0.
  flag_.picture = pictures_.flags.picture(s.player_nation - 1);
}

// Makes both texts before the captions, because the first caption depends on the second text: a
// lone objective is not numbered, and the second pair of labels is then left blank.
void U80_UVOD::fill_objectives() {
  const std::string first = objective_text(g_.s, g_.types, g_.s.victory[1]);
  const std::string second = objective_text(g_.s, g_.types, g_.s.victory[2]);
  objective1_caption_.caption = second.empty() ? "OBJECTIVE: " : "OBJECTIVE 1: ";
  objective2_caption_.caption = second.empty() ? "" : "OBJECTIVE 2: ";
  objective1_.caption = first;
  objective2_.caption = second;
}

// Draws from back to front: background, emblem, medals, loading text. A nation without a
// background file just skips that step.
void U80_UVOD::paint(platform::Canvas& canvas) {
  const std::string background = fleet_picture_file(g_.s.player_nation);
  if (!background.empty()) canvas.draw(kBackgroundX, kBackgroundY, files_.get(background));
  const platform::Bitmap& emblem = files_.get("\\BMP\\MENI\\ZNAK.BMP");
  canvas.stretch_draw(kEmblem, emblem, platform::default_transparent_color(emblem));
  if (g_.s.TIP_IGRE == GAME_CAMPAIGN) draw_medal_grid(canvas);
  if (!building_) return;
  canvas.font = font;
  // With a clear brush the text is drawn without a filled box behind it.
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.text_out(kLoadingX, kLoadingY, "L O A D I N G");
}

// Each mission of the campaign won so far shows its medal: major victory,
// victory or minor victory, the first row of the medal sheet.
void U80_UVOD::draw_medal_grid(platform::Canvas& canvas) {
  const platform::Bitmap& sheet = files_.get("\\BMP\\MR_MED.BMP");
  for (int r = 1; r <= kMedalRows; ++r) {
    for (int q = 1; q <= kMedalColumns; ++q) {
      // Missions are stored row by row from index 1. Row 2, column 3 is mission 5 * 1 + 3 = 8, and
      // its medal goes to x = 37 + 24 * 2 = 85, y = 160 + 33 = 193.
      const int result = g_.s.campaign.missions[std::size_t(kMedalColumns * (r - 1) + q)].result;
      if (!is_victory(result)) continue;
      const int left = kMedalLeft + kMedalStepX * (q - 1), top = kMedalTop + kMedalStepY * (r - 1);
      // Result codes count down from the major victory: that medal is cut at x 0, a result one
      // lower at 71, two lower at 142. The victory test above keeps other results from giving an
      // offset off the medals.
      const platform::Rect medal =
          platform::rect_at(kSheetStep * (RESULT_MAJOR_VICTORY - result), 0, kSheetMedalWidth, kSheetMedalHeight);
      canvas.copy_rect(platform::rect_at(left, top, kMedalWidth, kMedalHeight), sheet, medal);
    }
  }
}

void U80_UVOD::purchase() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  close();
  screens_.form(Screen::PURCHASE).show();
}

void U80_UVOD::close_help() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  help_.hide();
  // Activation shows the panel while this flag is 1, so hiding it alone would bring it back the
  // next time.
  g_.s.help_panel_flag = 0;
}

// Runs over the briefing, which stays open, whereas purchase() closes it first.
void U80_UVOD::tutorial() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  screens_.form(Screen::TUTORIAL).show_modal();
}

// A new mission passes the picture screen on its way to the battle window;
// a loaded game goes straight back to it; during a game the briefing only
// closes over the battle window.
void U80_UVOD::ok() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  if (screens_.has(Screen::TURN_MESSAGE)) screens_.form(Screen::TURN_MESSAGE).close();
  // Both answers are kept before anything changes: the picture screen runs in between, and the
  // loaded-game flag is cleared before the last line needs it.
  const bool starting = g_.s.GVREME == 0;
  const bool resuming = g_.s.game_loaded == 1;
  if (starting && screens_.has(Screen::PICTURE)) screens_.form(Screen::PICTURE).show_modal();
  close();
  // From here a loaded game counts as any running one, so a later briefing shows the purchase
  // button again.
  g_.s.game_loaded = 0;
  if ((starting || resuming) && screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).show();
}

}  // namespace thalvane
