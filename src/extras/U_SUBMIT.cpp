// The score submission screen: layout, CLEAR, SEND and what the player is told.
#include "extras/U_SUBMIT.h"

#include "extras/HqBoxLook.h"
#include "gui/GameSettings.h"
#include "gui/SoundEffects.h"
#include "platform/ui/Dialogs.h"
#include "rules/EffectNumbers.h"
#include "world/HallOfFameTables.h"

namespace thalvane {

namespace {

using platform::Rect;

// The controls stand on a calm box in the middle of the picture.
constexpr Rect kBox{160, 92, 640, 508};
// The fields run from x 180 to 620 and the button row ends at y 462 + 26 = 488, which keeps 20
// pixels free to the sides and bottom of kBox.
constexpr int kLeft = 180, kFieldWidth = 440, kFieldHeight = 21;
constexpr int kButtonY = 462, kButtonHeight = 26;
constexpr int kNickLength = 40, kAddressLength = 80, kCommentLength = 120;
constexpr const char* kMailFolder = "MAIL";  // under the folder that takes the game's writes

void place_line(platform::Label& label, const char* name, const std::string& caption, int y) {
  hq_box::place_label(label, name, caption, kLeft, y, kFieldWidth);
}

void place_edit(platform::Edit& edit, const char* name, int y, int max_length) {
  edit.name = name;
  edit.max_length = max_length;
  edit.font = platform::font_points("Arial", 9);
  edit.set_bounds(kLeft, y, kFieldWidth, kFieldHeight);
}

// The tables are all sent unless the player unticks one.
void place_check(platform::CheckBox& box, const char* name, const char* caption, int y) {
  // The ticked state set here is also the one clear() returns to; the two should stay the same.
  hq_box::place_check(box, name, caption, kLeft, y, 260);
  box.checked = true;
}

// The buttons share one row, so callers give just x and width: SEND covers 180 to 350, CLEAR 365
// to 475 and BACK 490 to 620, with 15 pixels between them.
void place_button(platform::Button& button, const char* name, const char* caption, int x, int width) {
  hq_box::place_button(button, name, caption, x, kButtonY, width, kButtonHeight);
}

}  // namespace

// The fields are not emptied by on_show, so what the player typed survives closing and showing
// this same form again; clear() is what empties them.
U_SUBMIT::U_SUBMIT(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.g.base),
      title_(*this),
      to_(*this),
      nick_caption_(*this),
      address_caption_(*this),
      comment_caption_(*this),
      nick_(*this),
      address_(*this),
      mission_(*this),
      death_match_(*this),
      campaign_(*this),
      comments_{platform::Edit{*this}, platform::Edit{*this}, platform::Edit{*this}},
      send_(*this),
      clear_(*this),
      back_(*this) {
  name = "TF_SUBMIT";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  hq_box::place_title(title_, "SUBMIT YOUR SCORE TO THE WEB", kLeft, 102, kFieldWidth);
  place_line(to_, "lbTO", "", 132);
  to_.font = hq_box::text_font(false);
  place_line(nick_caption_, "lbNICK", "Enter your nick-name", 160);
  place_edit(nick_, "edNICK", 177, kNickLength);
  place_line(address_caption_, "lbEMAIL", "Enter your contact e-mail (optional)", 208);
  place_edit(address_, "edEMAIL", 225, kAddressLength);
  place_check(mission_, "cbMISSION", "MISSION SCORE TABLE", 258);
  place_check(death_match_, "cbDEATHMATCH", "DEATH-MATCH SCORE TABLE", 280);
  place_check(campaign_, "cbCAMPAIGN", "CAMPAIGN SCORE TABLE", 302);
  place_line(comment_caption_, "lbCOMMENT", "Add comment:", 334);
  for (std::size_t k = 0; k < comments_.size(); ++k) {
    // The lines stand at y 351, 377 and 403 and are named edCOMMENT1 to edCOMMENT3. The temporary
    // string behind c_str() lives until place_edit returns.
    place_edit(comments_[k], ("edCOMMENT" + std::to_string(k + 1)).c_str(), 351 + 26 * int(k), kCommentLength);
  }
  place_button(send_, "btSEND", "SEND (VIA E-MAIL)", kLeft, 170);
  place_button(clear_, "btCLEAR", "CLEAR", 365, 110);
  place_button(back_, "btBACK", "BACK", 490, 130);
  send_.on_click = [this] { send(); };
  clear_.on_click = [this] {
    click();
    clear();
  };
  back_.on_click = [this] {
    click();
    close();
  };
  on_show = [this] {
    // Read at each showing, so that an address changed in the options is picked up. send() uses
    // this stored copy, which keeps the address the player was shown and the one the message goes
    // to the same.
    collection_address_ = load_game_settings().submission_address;
    to_.caption = collection_address_.empty() ? "Your mail program asks for the address to send to."
                                              : "The three score tables go by e-mail to " + collection_address_;
    nick_.set_focus();
  };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  cancel_button = &back_;  // Enter stays with the edits, which take it themselves
}

void U_SUBMIT::click() { play_effect(app(), g_.base, EFFECT_CLICK); }

// Takes the controls as they stand, with no check or trimming: an empty nick-name or comment is
// passed on as an empty string.
ScoreSubmission U_SUBMIT::entries() const {
  ScoreSubmission e;
  e.nick_name = nick_.text();
  e.contact_address = address_.text();
  e.mission_table = mission_.checked;
  e.death_match_table = death_match_.checked;
  e.campaign_table = campaign_.checked;
  for (std::size_t k = 0; k < comments_.size(); ++k) e.comments[k] = comments_[k].text();
  return e;
}

// Puts the form back to its opening state. The collection address stays, because it comes from the
// settings and not from the player. The click sound belongs to the button's handler, so calling
// this from elsewhere is silent.
void U_SUBMIT::clear() {
  nick_.set_text("");
  address_.set_text("");
  for (platform::Edit& comment : comments_) comment.set_text("");
  for (platform::CheckBox* box : {&mission_, &death_match_, &campaign_}) box->checked = true;
  invalidate();
}

void U_SUBMIT::send() {
  click();
  // The three files are looked up and handed over whatever the boxes say; the ticks travel
  // separately, in entries().
  std::array<std::filesystem::path, 3> files;
  for (int table = 1; table <= 3; ++table) {
    std::string error;
    // Tables count from 1 and the array from 0, so table 3 lands in files[2]. An empty path means
    // the file could not be had, with the reason in error; the first such table ends the sending
    // before a message is built.
    files[table - 1] = existing_hall_of_fame_file(g_.base, table, error);
    if (files[table - 1].empty()) {
      platform::message_box(app(), "Error while trying to send email:\n" + error, "Error");
      return;
    }
  }
  const platform::MailMessage message = score_submission_message(entries(), collection_address_, files);
  // The folder, MAIL under the write root, is where a message is kept when no mail program takes
  // it. tell() then turns the outcome into words for the player.
  tell(app().desktop().hand_to_mail_program(message, g_.base.write_root() / kMailFolder), collection_address_);
}

// The mail program's own window speaks for itself; otherwise the player
// learns where the message went, or why it went nowhere.
void U_SUBMIT::tell(const platform::MailHandoff& handoff, const std::string& address) {
  // The order of the tests matters: a message taken by the mail program needs no word from here,
  // an empty saved_file means it was neither taken nor saved, and what remains is a message saved
  // to a file. handoff.error is shown in both of the last two cases.
  if (handoff.by_mail_program) return;
  if (handoff.saved_file.empty()) {
    platform::message_box(app(), "Error while trying to send email:\n" + handoff.error, "Error");
    return;
  }
  // Without an address in the settings the sentence still has to read well, so it ends "send it to
  // the score page's address."
  const std::string to = address.empty() ? "the score page's address" : address;
  platform::message_box(app(), "No mail program took the message (" + handoff.error + ").\nIt is saved as\n" +
                                   handoff.saved_file.string() + "\nwith the three score tables attached.\n" +
                                   "Open it with your mail program and send it to " + to + ".",
                        "Score submission");
}

void U_SUBMIT::paint(platform::Canvas& canvas) {
  hq_box::paint(canvas, pictures_, kBox);
}

}  // namespace thalvane
