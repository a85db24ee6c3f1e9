// The game selection window: layout, filling the list, row choices,
// painting the pictures and the two buttons.
#include "setup/U04_SIDE.h"

#include <utility>

#include "gui/ControlPlace.h"
#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "setup/ChooseGame.h"
#include "setup/FleetPictures.h"
#include "setup/MapPicture.h"
#include "setup/MissionTexts.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioQueries.h"

namespace thalvane {

namespace {

using platform::Font;
namespace colors = platform::colors;

// Lets the player pick a game of the kind set in TIP_IGRE and start it. Each showing reads the
// scenario file and fills the list; picking a row goes through choose_row, which loads the game
// into the shared state and then updates the labels, flags and start button from it. chosen_ ties
// the parts together: while it is false, paint draws only the background. start_game relies on
// choose_row having filled the state and on the start button being enabled only when the next
// screen exists.
constexpr int kWidth = 790, kHeight = 545;
constexpr int kMapPictureX = 446, kMapPictureY = 19;
constexpr platform::Rect kCampaignPicture = {360, 50, 760, 450};
// The objective labels start at x 25 or 24, so their text ends by 440, short of the map picture at
// 446.
constexpr int kObjectiveWidth = 415;  // up to the map picture
// The list has five columns, but only these two are given a width; the others stay at 0 and are
// not seen.
constexpr int kNumberColumn = 0, kNameColumn = 3;
constexpr int kNumberWidth = 25, kNameWidth = 250;
constexpr int kListedNameLength = 18;
constexpr int kCellTextX = 5, kCellTextY = 2;
constexpr const char* kObjectiveHint = "GAME OBJECTIVE FOR SELECTED MISSION";
constexpr const char* kTimeHint = "NUMBER OF GAME TURNS FOR SELECTED MISSION";
constexpr const char* kPointsHint = "AMOUNT OF PRODUCTION POINTS FOR SELECTED MISSION";

Font text_font(int pixels = 13, const char* family = "Arial") {
  return platform::font_pixels(family, pixels, true, colors::yellow);
}

const char* kind_caption(int game_type) {
  switch (game_type) {
    case GAME_DEATH_MATCH:
      return "DEATH MATCH:";
    case GAME_SINGLE_MISSION:
      return "MISSION:";
    case GAME_CAMPAIGN:
      return "CAMPAIGN:";
    default:
      return "";
  }
}

}  // namespace

U04_SIDE::U04_SIDE(const ScreenContext& c)
    : Form(c.app), g_(c.g), screens_(c.screens), pictures_(c.pictures), files_(c.g.base) {
  name = "TF04_SIDE";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = colors::black;
  font = text_font();
  set_client_size(kWidth, kHeight);
  lay_out_labels();
  lay_out_list();
  lay_out_buttons();
  // The list is filled on showing, while a read error waits for the activation that follows, so
  // that the message box comes up over a visible window.
  on_show = [this] { fill_game_list(); };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
}

void U04_SIDE::lay_out_labels() {
  const struct {
    platform::Label& label;
    ControlPlace at;
  } labels[] = {
      {select_caption_, {"Label2", 31, 12, 0, 0, "SELECT GAME:", kObjectiveHint}},
      {kind_, {"LBtipIGRE", 27, 27}},
      {human_, {"lbHUMAN", 56, 254, 0, 0, "HUMAN", "PLAYER SIDE"}},
      {versus_, {"LbVS", 142, 218, 0, 0, "VS"}},
      {pc_, {"lbPC", 221, 253, 0, 0, "PC", "ENEMY SIDE"}},
      {objective_caption_, {"lbOBJ1", 25, 285, 0, 0, "OBJECTIVE:", kObjectiveHint}},
      {objective1_, {"lbCILJ1", 25, 303, kObjectiveWidth, 0, "", kObjectiveHint}},
      {objective2_caption_, {"lbOBJ2", 24, 320}},
      {objective2_, {"lbCILJ2", 24, 336, kObjectiveWidth}},
      {time_caption_, {"lbTIME", 23, 352, 0, 0, "TIME:", kTimeHint}},
      {time_, {"lbVREME", 117, 352, 0, 0, "", kTimeHint}},
      {resource_caption_, {"Label1", 25, 378, 0, 0, "RESOURCE:", kPointsHint}},
      {points_, {"lbPARE", 117, 377, 0, 0, "", kPointsHint}},
  };
  for (const auto& [label, at] : labels) {
    place(label, at);
    // Every label gets the common font and transparency here; the lines after the loop override
    // them for a few labels and so must stay below it.
    label.font = text_font();
    label.transparent = true;
  }
  objective1_.word_wrap = objective2_.word_wrap = true;
  kind_.font = text_font(19, "Courier New");
  // The two captions over the list stand on black: the campaigns' picture is light.
  for (platform::Label* caption : {&select_caption_, &kind_}) {
    caption->transparent = false;
    caption->color = colors::black;
  }
  for (platform::Label* on_grey : {&human_, &pc_}) {
    on_grey->transparent = false;
    on_grey->color = colors::grey;
  }
  versus_.font = platform::font_pixels("MS Sans Serif", 19, true, colors::window_text);
  time_.font = text_font(13, "MS Sans Serif");
  place(player_flag_, {"IM1zastava", 58, 216, 52, 33, "", "PLAYER SIDE"});
  place(computer_flag_, {"IM2zastava", 205, 216, 52, 33, "", "ENEMY SIDE"});
}

void U04_SIDE::lay_out_list() {
  place(list_, {"dg1", 27, 46, 278, 153, "", "SELECT GAME"});
  list_.color = colors::black;
  list_.fixed_color = colors::grey;
  list_.line_color = {64, 64, 64};
  list_.font = text_font(16, "Courier New");
  list_.col_count = 5;
  // Row 0 is the heading, which is why grid row r stands for entries_[r - 1] throughout.
  list_.fixed_rows = 1;
  list_.scroll_bars = platform::ScrollBars::vertical;
  // All widths are zeroed first, then the two visible columns get theirs; in the other order the
  // loop would wipe them out.
  for (int col = 0; col < list_.col_count; ++col) list_.set_col_width(col, 0);
  list_.set_col_width(kNumberColumn, kNumberWidth);
  list_.set_col_width(kNameColumn, kNameWidth);
  list_.on_draw_cell = [this](platform::Canvas& canvas, int col, int row, platform::Rect area,
                              platform::GridCellState) { draw_cell(canvas, col, row, area); };
  list_.on_select_cell = [this](int, int row) { return choose_row(row); };
}

void U04_SIDE::lay_out_buttons() {
  place(back_, {"SBtBACK", 330, 560, 217, 33, "BACK TO MENU"});
  place(start_, {"SBtNEXT", 572, 560, 217, 33, "START GAME"});
  for (platform::SpeedButton* button : {&back_, &start_}) {
    button->flat = true;
    button->font = text_font(13, "MS Sans Serif");
  }
  back_.on_click = [this] { back_to_menu(); };
  start_.on_click = [this] { start_game(); };
  default_button = &start_;
  cancel_button = &back_;
}

// Asks the game state each time instead of keeping a copy, because the menu can set another kind
// before the next visit.
bool U04_SIDE::campaign() const { return g_.s.TIP_IGRE == GAME_CAMPAIGN; }

// Each visit lists the records of the kind the menu chose, starting at the
// first row with nothing chosen.
void U04_SIDE::fill_game_list() {
  const ScenarioFileResult file = read_scenario_file(g_.base);
  catalogue_ = file.records;
  // Kept for activate, which reports it; a list without records is still set up normally below.
  catalogue_error_ = file.error;
  entries_ = list_records_of_kind(catalogue_, g_.s.TIP_IGRE);
  // One row more than there are entries, for the heading: 12 games need 13 rows.
  list_.row_count = int(entries_.size()) + 1;
  // Moving the cursor to row 1 may call choose_row, which would load the first game at once. The
  // flag makes it accept the row and do nothing else.
  filling_ = true;
  list_.select_cell(kNameColumn, 1);
  list_.set_top_row(1);
  filling_ = false;
  // Defaults until a row is chosen, so that the nations of an earlier game do not linger.
  g_.s.player_nation = NATION_USA;
  g_.s.computer_nation = NATION_GERMANY;
  show_kind();
  clear_choice();
}

// What a mission or death match shows beside the list; a campaign shows
// only its flag and picture.
void U04_SIDE::show_kind() {
  kind_.caption = kind_caption(g_.s.TIP_IGRE);
  const bool mission = !campaign();
  // The player's flag is missing from this list because both kinds of game show it.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &objective_caption_, &objective1_, &objective2_caption_, &objective2_, &time_caption_, &time_,
           &resource_caption_, &points_, &versus_, &human_, &pc_, &computer_flag_}) {
    c->set_visible(mission);
  }
}

void U04_SIDE::clear_choice() {
  chosen_ = false;
  start_.set_enabled(false);
  for (platform::Label* text : {&objective1_, &objective2_caption_, &objective2_, &time_, &points_})
    text->caption.clear();
  player_flag_.picture = {};
  computer_flag_.picture = {};
  // The map or campaign picture is painted on the form, not held by a control, so it disappears
  // only with a repaint.
  invalidate_paint();
}

void U04_SIDE::activate() {
  if (catalogue_error_.empty()) return;
  // The error is taken out before the box opens: closing the box can activate this window again,
  // and the same message would otherwise come back.
  const std::string error = std::exchange(catalogue_error_, "");
  platform::message_box(app(), error);
}

// A row chosen writes the game state at once: the scenario, map, nations and
// points of a mission, or the campaign record of a campaign. A mission
// whose data cannot be read is told and leaves nothing chosen.
bool U04_SIDE::choose_row(int row) {
  if (filling_) return true;
  // The heading and rows past the last entry are refused and leave the earlier choice alone.
  if (row < 1 || row > int(entries_.size())) return false;
  const ScenarioRecord& entry = entries_[std::size_t(row - 1)];
  // Clearing comes before loading, so a failed load cannot leave the previous game's texts or an
  // enabled start button behind.
  clear_choice();
  const LoadResult loaded = choose_game(g_, catalogue_, entry.number);
  if (!loaded.ok) {
    platform::message_box(app(), loaded.message);
    // The row itself is accepted even though its game could not be loaded; chosen_ stays false and
    // the start button disabled.
    return true;
  }
  chosen_ = true;
  // Nations count from 1 and the flag pictures from 0, so nation 1 takes picture 0.
  player_flag_.picture = pictures_.flags.picture(g_.s.player_nation - 1);
  if (!campaign()) show_mission();
  // These are the very screens start_game opens, so the two places must change together.
  start_.set_enabled(screens_.has(campaign() ? Screen::SIDE_TEXT : Screen::BRIEFING));
  return true;
}

void U04_SIDE::show_mission() {
  const GameState& s = g_.s;
  computer_flag_.picture = pictures_.flags.picture(s.computer_nation - 1);
  // The sign is kept here: PARE_JA -50 reads "-50 PP".
  points_.caption = std::to_string(s.PARE_JA) + " PP";
  objective1_.caption = objective_text(s, g_.types, s.victory[1]);
  objective2_.caption = objective_text(s, g_.types, s.victory[2]);
  // The time limit shown comes from the first victory record only, while the objectives come from
  // both.
  time_.caption = time_limit_text(s.victory[1]);
}

void U04_SIDE::paint(platform::Canvas& canvas) {
  if (campaign()) {
    canvas.draw(0, 0, files_.get("\\BMP\\MENI\\GOTOVnos.BMP"));
  } else {
    canvas.draw(2, 2, files_.get("\\BMP\\MENI\\TIRP.BMP"));
  }
  // The pictures below are drawn from the game state, which belongs to a listed game only after a
  // successful choice.
  if (!chosen_) return;
  if (campaign())
    draw_campaign_picture(canvas);
  else
    draw_map_picture(canvas, kMapPictureX, kMapPictureY, g_.s);
}

void U04_SIDE::draw_campaign_picture(platform::Canvas& canvas) {
  const std::string file = fleet_picture_file(g_.s.player_nation);
  // A nation without a fleet picture leaves just the background.
  if (file.empty()) return;
  // The piece of the file that belongs to the nation goes into an area of 400 by 400 pixels.
  canvas.copy_rect(kCampaignPicture, files_.get(file), campaign_picture_piece(g_.s.player_nation));
}

void U04_SIDE::draw_cell(platform::Canvas& canvas, int col, int row, platform::Rect area) {
  std::string text;
  if (col == kNumberColumn)
    text = std::to_string(row);
  else if (col == kNameColumn)
    text = row == 0 ? "Name" : entries_[std::size_t(row - 1)].name.str().substr(0, kListedNameLength);
  // The columns without width have no text and end here. A name longer than 18 characters has
  // already been cut to its first 18.
  if (text.empty()) return;
  canvas.font = list_.font;
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.text_out(area.x1 + kCellTextX, area.y1 + kCellTextY, text);
}

void U04_SIDE::start_game() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  // This window closes before the next one opens, since the briefing is modal and would otherwise
  // run with the list still behind it. The choice lives in the game state and outlasts the
  // closing.
  close();
  if (campaign()) {
    platform::Form& side_text = screens_.form(Screen::SIDE_TEXT);
    // Set before show, so that the side text window finds it when it opens.
    side_text.tag = 1;
    side_text.show();
  } else {
    screens_.form(Screen::BRIEFING).show_modal();
  }
}

void U04_SIDE::back_to_menu() {
  play_effect(app(), g_.base, EFFECT_CLICK);
  // Only the window closes; what choose_row wrote to the game state is not undone.
  close();
}

}  // namespace thalvane
