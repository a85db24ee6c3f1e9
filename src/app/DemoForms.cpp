// The demonstration forms, laid out in fixed pixels like the game's screens.
#include "app/DemoForms.h"

namespace thalvane::app {

using namespace platform;

namespace {

// Builds the demo's main form and its two nested modal forms, and ties their controls to handlers
// that show what happened. The DemoForm constructor creates every control under its parent, then
// the lay_out methods give each its name, place and behaviour. Handlers answer in two ways:
// results of a dialog or an entry replace the caption of status_, while events go through note()
// to the top of log_. The modal forms write to that same list, so the order of activations across
// all three forms can be read in one place.
const char* const kGameNames[] = {"Convoy to Malta", "Denmark Strait", "Coral Sea", "Midway",  "Java Sea",
                                  "River Plate",     "Cape Matapan",   "Leyte Gulf", "Savo Island", "North Cape",
                                  "Guadalcanal"};

// The pieces join into one string in which only \n starts a new line; the breaks between the
// literals mean nothing, and wrapping is left to the memo.
const char* const kMemoText =
    "The memo holds a long text that wraps at words to its width and scrolls with its scroll bar, the wheel and "
    "the arrow keys.\n\nConvoys sail from the west; escorts keep close, while the destroyers screen ahead and the "
    "cruisers wait beyond the horizon for the enemy's raiders. Aircraft search the sea by day.\n\nEvery shot hits "
    "and takes one point of armour. A ship with no armour left sinks at once.\n\nThe last line of the memo.";

// Rect holds corners while set_bounds wants a position and a size, hence width() and height().
// Positions count from the control's parent.
void place(Control& control, const char* name, const char* caption, Rect r) {
  control.name = name;
  control.caption = caption;
  control.set_bounds(r.x1, r.y1, r.width(), r.height());
}

// A small flag of three bands, drawn here so the demo needs no file.
Bitmap banded_flag(int width, int height) {
  Bitmap flag(width, height, colors::white);
  Canvas canvas(flag);
  const Color bands[] = {colors::navy, colors::white, colors::red};
  for (int i = 0; i < 3; ++i) {
    canvas.brush = {bands[i], BrushStyle::solid};
    // Multiplying before dividing makes neighbouring bands share an edge and the last one end
    // exactly at width. For 52 pixels the edges are 0, 17, 34 and 52, so the third band is one
    // pixel wider than the others.
    canvas.fill_rect({width * i / 3, 0, width * (i + 1) / 3, height});
  }
  canvas.brush = {colors::black, BrushStyle::clear};
  canvas.frame_rect({0, 0, width, height});
  return flag;
}

// A glyph: a yellow anchor-like mark on the transparent colour (white at the bottom left).
Bitmap star_glyph() {
  // The bitmap starts out white, and the yellow disc with its maroon rim keeps two pixels away
  // from the edges, so the corners, the bottom left one included, keep the transparent colour.
  Bitmap glyph(16, 16, colors::white);
  Canvas canvas(glyph);
  canvas.pen = {colors::maroon, 1, PenMode::copy};
  canvas.brush = {colors::yellow, BrushStyle::solid};
  canvas.ellipse({2, 2, 14, 14});
  return glyph;
}

}  // namespace

DemoInnerForm::DemoInnerForm(Application& app, ListBox& log) : Form(app), text_(*this), close_(*this) {
  name = "fmSecond";
  caption = "Second modal form";
  set_client_size(260, 110);
  place(text_, "lbSecond", "A modal form opened from a modal form.", rect_at(12, 16, 0, 0));
  place(close_, "btCloseSecond", "Close", rect_at(92, 64, 75, 25));
  // The button has no click handler of its own; the form is left through this result, which
  // show_modal() hands to its caller.
  close_.modal_result = ModalResult::ok;
  // The handler refers to the list and does not copy it, so the list must outlive this form.
  // DemoForm provides for that by declaring log_ before modal_, which is therefore destroyed
  // first.
  on_activate = [&log] { log.insert(0, "second activated"); };
}

DemoModalForm::DemoModalForm(Application& app, ListBox& log)
    : Form(app), inner_(app, log), text_(*this), open_inner_(*this), close_(*this) {
  name = "fmFirst";
  caption = "First modal form";
  set_client_size(300, 140);
  place(text_, "lbFirst", "The form below takes no input now.", rect_at(12, 16, 0, 0));
  place(open_inner_, "btOpenSecond", "Open another", rect_at(40, 80, 100, 25));
  place(close_, "btCloseFirst", "Close", rect_at(160, 80, 100, 25));
  close_.modal_result = ModalResult::ok;
  // This runs while the first form is itself shown modally, so the two runs nest: the first form
  // waits until the second has closed. inner_ is a member, so each click shows the same form
  // again, and its result is not used.
  open_inner_.on_click = [this] { inner_.show_modal(); };
  on_activate = [&log] { log.insert(0, "first activated"); };
}

// Members are initialised in the order the header declares them, and that order matters: panel_
// and pages_ must exist before the controls placed on them, each page before its label, and log_
// before modal_, which is given a reference to it.
DemoForm::DemoForm(Application& app, std::filesystem::path files)
    : Form(app), files_(std::move(files)), title_(*this), status_(*this), open_modal_(*this), message_(*this),
      question_(*this), open_file_(*this), save_file_(*this), help_(*this), exit_(*this), flat_(*this), alpha_(*this), beta_(*this),
      panel_(*this), name_caption_(panel_), name_(panel_), disabled_(panel_), sound_(panel_), confirm_exit_(panel_),
      drawing_(*this), flag_(*this), log_(*this), games_(*this), pages_(*this), page_main_(pages_), page_map_(pages_),
      page_move_(pages_), page_main_text_(page_main_), page_map_text_(page_map_), page_move_text_(page_move_),
      memo_(*this), progress_(*this), ticks_(*this), timer_(app), modal_(app, log_) {
  name = "fmDemo";
  caption = "Thalvane toolkit demo";
  placement = FormPlacement::maximized;
  // Lets the form's on_key_down see a key before the focused control does, so Ctrl+S is noted even
  // while a name is being typed.
  key_preview = true;
  lay_out_top();
  lay_out_speed_buttons();
  lay_out_panel();
  lay_out_drawing();
  lay_out_lists();
  lay_out_pages();
  lay_out_progress();
  on_activate = [this] { note("demo activated"); };
  on_key_down = [this](int& key, Modifiers modifiers) {
    if (key == 'S' && modifiers.control) note("ctrl+S seen first by the form");
  };
  // True lets the form close. With the box unticked the first half decides and no question
  // appears; with it ticked, answering No keeps the form open. this->app() is written out because
  // plain app would name the constructor's parameter, which the lambda does not capture.
  on_close_query = [this] { return !confirm_exit_.checked || ask_yes_no(this->app(), "Leave the demo?"); };
}

void DemoForm::lay_out_top() {
  place(title_, "lbTitle", "Toolkit demo", rect_at(8, 6, 0, 0));
  title_.font = font_pixels("Arial", 18, true, colors::navy);
  place(status_, "lbStatus", "Ready.", rect_at(8, 66, 0, 0));
  place(open_modal_, "btModal", "Open modal...", rect_at(8, 34, 110, 25));
  open_modal_.hint = "Opens a modal form";
  // show_modal() returns only after the form has closed, so the caption changes then and not at
  // the click. The cast is there for to_string, and the label shows the result as a bare number.
  open_modal_.on_click = [this] { status_.caption = "Modal result: " + std::to_string(int(modal_.show_modal())); };
  place(message_, "btMessage", "Message", rect_at(124, 34, 110, 25));
  message_.on_click = [this] { message_box(app(), "A message box.\nIts text has two lines."); };
  place(question_, "btQuestion", "Question", rect_at(240, 34, 110, 25));
  question_.on_click = [this] { status_.caption = ask_yes_no(app(), "Answer yes?") ? "Answer: Yes" : "Answer: No"; };
  place(open_file_, "btOpen", "Open file...", rect_at(356, 34, 110, 25));
  open_file_.on_click = [this] {
    // Nothing is read here, and nothing is written by the save button below: both only show what
    // was chosen, or that the dialog was cancelled.
    const auto chosen = open_file_dialog(app(), {files_, "*.sav", "Thalvane  Load game", ""});
    status_.caption = chosen ? "Opened: " + *chosen : "Open cancelled";
  };
  place(save_file_, "btSave", "Save file...", rect_at(472, 34, 110, 25));
  save_file_.on_click = [this] {
    const auto chosen = save_file_dialog(app(), {files_, "*.sav", "Thalvane  Save game", "Demo T1"});
    status_.caption = chosen ? "Saved as: " + *chosen : "Save cancelled";
  };
  place(help_, "btHelp", "Notes...", rect_at(588, 34, 106, 25));
  help_.hint = "Opens notes.txt with its default program";
  help_.on_click = [this] {
    const std::string error = app().desktop().open_with_default_program((files_ / "notes.txt").string());
    // An empty text means success; anything else is the reason, shown as it stands in a message
    // box.
    if (error.empty()) status_.caption = "Notes opened";
    else message_box(app(), error);
  };
  place(exit_, "btExit", "Exit", rect_at(700, 34, 88, 25));
  // Leaves through close(), so the question set up in on_close_query can still hold the form open.
  exit_.on_click = [this] { close(); };
}

void DemoForm::lay_out_speed_buttons() {
  place(flat_, "sbtFlat", "Flat", rect_at(8, 88, 90, 24));
  flat_.flat = true;
  flat_.glyph = star_glyph();
  flat_.hint = "A flat speed button";
  flat_.on_click = [this] { note("flat button"); };
  place(alpha_, "sbtAlpha", "Alpha", rect_at(104, 88, 60, 24));
  place(beta_, "sbtBeta", "Beta", rect_at(168, 88, 60, 24));
  // The shared group number links the two buttons, so that pressing one releases the other; Alpha
  // starts out pressed. flat_ is not part of the group.
  alpha_.group_index = beta_.group_index = 1;
  alpha_.down = true;
  alpha_.on_click = [this] { note("alpha down"); };
  beta_.on_click = [this] { note("beta down"); };
}

void DemoForm::lay_out_panel() {
  place(panel_, "pnlSide", "", rect_at(8, 120, 300, 124));
  // From here on the controls are children of panel_, so their positions count from the panel's
  // corner and not from the form's.
  place(name_caption_, "lbNameCaption", "Name:", rect_at(8, 12, 0, 0));
  place(name_, "edName", "", rect_at(56, 8, 150, 21));
  name_.max_length = 15;
  name_.hint = "Type a name and press Enter";
  name_.on_enter = [this] { status_.caption = "Name: " + name_.text(); };
  place(disabled_, "btDisabled", "Disabled", rect_at(214, 8, 78, 21));
  disabled_.set_enabled(false);
  // This handler should stay silent: its line in the log would show that a disabled button had
  // taken a click.
  disabled_.on_click = [this] { note("the disabled button was clicked"); };
  place(sound_, "cbSound", "Sound effects", rect_at(8, 44, 140, 17));
  sound_.checked = true;
  sound_.on_click = [this] { note(sound_.checked ? "sound on" : "sound off"); };
  place(confirm_exit_, "cbConfirm", "Ask before leaving", rect_at(8, 68, 160, 17));
}

void DemoForm::lay_out_drawing() {
  place(drawing_, "pbDraw", "", rect_at(320, 120, 200, 124));
  drawing_.cursor = Cursor::cross;
  drawing_.hint = "Click to draw a dot";
  drawing_.on_paint = [this](Canvas& canvas) { paint_drawing(canvas); };
  drawing_.on_mouse_down = [this](const MouseArgs& args) {
    Canvas& canvas = drawing_.canvas();
    canvas.brush = {args.button == MouseButton::right ? colors::red : colors::blue, BrushStyle::solid};
    canvas.pen = {colors::black, 1, PenMode::copy};
    // The far edges are not included, so a click at x = 50 covers 46 to 54, nine pixels with four
    // on each side. The dot is stored nowhere, and paint_drawing fills the whole box anew, so it
    // lasts until the next repaint.
    canvas.ellipse({args.x - 4, args.y - 4, args.x + 5, args.y + 5});
  };
  place(flag_, "imFlag", "", rect_at(530, 120, 52, 33));
  // Drawn at exactly the control's size, 52 by 33, so it needs no scaling.
  flag_.picture = banded_flag(52, 33);
  flag_.hint = "PLAYER SIDE";
}

void DemoForm::paint_drawing(Canvas& canvas) {
  canvas.brush = {colors::teal, BrushStyle::solid};
  canvas.fill_rect({0, 0, drawing_.width(), drawing_.height()});
  canvas.pen = {colors::yellow, 2, PenMode::copy};
  canvas.brush = {colors::aqua, BrushStyle::solid};
  canvas.ellipse({20, 20, 120, 90});
  canvas.font = font_pixels("Courier New", 13, true, colors::white);
  // Only the style changes. With the solid aqua brush left on, the text would stand on an aqua
  // block instead of on what is already painted.
  canvas.brush.style = BrushStyle::clear;
  canvas.text_out(8, 100, "Paint box");
}

void DemoForm::lay_out_lists() {
  place(log_, "lbLog", "", rect_at(8, 252, 300, 100));
  log_.color = colors::grey;
  log_.font = font_pixels("Small Fonts", 9, true, colors::yellow);
  log_.item_height = 11;
  log_.on_click = [this] { status_.caption = "Log line: " + log_.selected_text(); };
  place(games_, "dgGames", "", rect_at(320, 252, 278, 153));
  games_.color = colors::black;
  games_.font = font_pixels("Courier New", 16, true, colors::yellow);
  games_.col_count = 5;
  // One heading row and one row for each name, 12 with the present 11; a name added to kGameNames
  // gets its row without a change here.
  games_.row_count = 1 + static_cast<int>(std::size(kGameNames));
  games_.set_col_width(0, 25);
  // Columns 1, 2 and 4 get no width and stay out of sight; draw_game_cell writes text only for
  // columns 0 and 3.
  games_.set_col_width(1, 0);
  games_.set_col_width(2, 0);
  games_.set_col_width(3, 250);
  games_.set_col_width(4, 0);
  games_.default_row_height = 18;
  games_.scroll_bars = ScrollBars::vertical;
  games_.hint = "SELECT GAME";
  games_.on_draw_cell = [this](Canvas& canvas, int col, int row, Rect area, GridCellState) {
    draw_game_cell(canvas, col, row, area);
  };
  games_.on_select_cell = [this](int, int row) {
    status_.caption = std::string("Game: ") + kGameNames[row - 1];
    return true;
  };
}

// Row 0 is the heading, so row r shows the name at index r - 1: row 4 reads "4" and "Midway". For
// the hidden columns text stays empty.
void DemoForm::draw_game_cell(Canvas& canvas, int col, int row, Rect area) {
  std::string text;
  if (col == 0) text = row == 0 ? "0" : std::to_string(row);
  if (col == 3) text = row == 0 ? "Name" : kGameNames[row - 1];
  canvas.brush.style = BrushStyle::clear;
  canvas.text_out(area.x1 + 5, area.y1 + 2, text);
}

void DemoForm::lay_out_pages() {
  place(pages_, "pcPages", "", rect_at(8, 362, 300, 110));
  page_main_.caption = "main";
  page_map_.caption = "map";
  page_move_.caption = "move";
  place(page_main_text_, "lbPageMain", "The first page.", rect_at(8, 8, 0, 0));
  place(page_map_text_, "lbPageMap", "One map for both sides.", rect_at(8, 8, 0, 0));
  place(page_move_text_, "lbPageMove", "Left click selects, right click moves.", rect_at(8, 8, 0, 0));
  pages_.on_change = [this] { note("page " + std::to_string(pages_.active_page())); };
  // The memo is a child of the form and not of pages_, so it stays visible whichever page is in
  // front.
  place(memo_, "mmText", "", rect_at(610, 120, 180, 285));
  memo_.read_only = true;
  memo_.set_text(kMemoText);
}

void DemoForm::lay_out_progress() {
  place(progress_, "pbProgress", "", rect_at(320, 420, 278, 16));
  progress_.minimum = 1;
  progress_.maximum = 18;
  progress_.step = 1;
  progress_.position = 1;
  place(ticks_, "lbTicks", "Ticks: 0", rect_at(320, 442, 0, 0));
  timer_.set_interval(300);
  timer_.on_timer = [this] {
    ticks_.caption = "Ticks: " + std::to_string(++tick_count_);
    // After the maximum the bar starts again at the minimum instead of stopping. From 1 it reaches
    // 18 on the 17th tick and is back at 1 on the 18th.
    progress_.position = progress_.position >= progress_.maximum ? progress_.minimum : progress_.position + 1;
  };
  // Started last, when the interval, the handler and the controls it changes are all set up.
  timer_.start();
}

}  // namespace thalvane::app
