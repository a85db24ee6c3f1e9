// The options window: layout, the settings shown and changed, OK and CANCEL.
#include "extras/U_OPTIONS.h"

#include <sstream>

#include "extras/HqBoxLook.h"
#include "extras/OptionSteps.h"
#include "gui/KeyList.h"
#include "gui/SettingsInUse.h"
#include "gui/SoundEffects.h"
#include "rules/EffectNumbers.h"

namespace thalvane {

namespace {

using platform::Rect;
namespace colors = platform::colors;
using hq_box::place_button;
using hq_box::place_label;
using hq_box::text_font;

// The box spans x 160 to 640. The controls start at kLeft 180 and end at 180 + 440 = 620, which
// leaves a margin of 20 pixels at each side.
constexpr Rect kBox{160, 60, 640, 540};
constexpr int kLeft = 180, kWidth = 440, kValueX = 300;
constexpr int kStepWidth = 26, kStepHeight = 22;
constexpr int kAddressLength = 80;
// The three tables run in step with each other and with speed_buttons_: entry k gives button k its
// speed, name and caption. A reordered or added speed has to change in all of them, and in the
// array size in the header.
constexpr AnimationSpeed kSpeeds[] = {AnimationSpeed::normal, AnimationSpeed::fast, AnimationSpeed::instant};
constexpr const char* kSpeedNames[] = {"sbNORMAL", "sbFAST", "sbINSTANT"};
constexpr const char* kSpeedCaptions[] = {"NORMAL", "FAST", "INSTANT"};
constexpr int kSpeedGroup = 1;

void place_check(platform::CheckBox& box, const char* name, const char* caption, int y) {
  hq_box::place_check(box, name, caption, kLeft, y, 300);
}

// The five strings are filled by position and share one type, so a swapped pair would still
// compile and put a caption or name on the wrong control.
struct StepperNames {
  const char *caption_name, *caption, *down, *value, *up;
};

// A row "Caption   [-]  value  [+]": the value centred between its two step
// buttons, the captions a little below the buttons' tops.
void place_stepper(platform::Label& caption, platform::Button& down, platform::Label& value, platform::Button& up,
                   const StepperNames& names, int y) {
  place_label(caption, names.caption_name, names.caption, kLeft + 20, y + 4, 90);
  caption.font = text_font(false);
  // With kValueX 300, "-" covers x 300 to 326, the value 332 to 482 and "+" starts at 488, so the
  // value has a gap of 6 pixels on both sides. The 162 below is 6 + 150 + 6 and must follow a
  // change of the value's width.
  place_button(down, names.down, "-", kValueX, y, kStepWidth, kStepHeight);
  place_label(value, names.value, "", kValueX + kStepWidth + 6, y + 4, 150);
  value.alignment = platform::Align::center;
  place_button(up, names.up, "+", kValueX + kStepWidth + 162, y, kStepWidth, kStepHeight);
}

}  // namespace

// Construction places the controls and ties their handlers; the value labels stay blank until
// show_settings() fills them at each showing.
U_OPTIONS::U_OPTIONS(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.g.base),
      title_(*this),
      sound_caption_(*this),
      volume_caption_(*this),
      lbVOLUME(*this),
      speed_caption_(*this),
      lbSPEEDINFO(*this),
      window_caption_(*this),
      scale_caption_(*this),
      lbSCALE(*this),
      address_caption_(*this),
      keys_caption_(*this),
      lbERROR(*this),
      cbSOUND(*this),
      cbFULLSCREEN(*this),
      btVOLDOWN(*this),
      btVOLUP(*this),
      btSCALEDOWN(*this),
      btSCALEUP(*this),
      speed_buttons_{platform::SpeedButton{*this}, platform::SpeedButton{*this}, platform::SpeedButton{*this}},
      edADDRESS(*this),
      LBkeys(*this),
      btOK(*this),
      btCANCEL(*this) {
  name = "TF_OPTIONS";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  key_preview = true;
  hq_box::place_title(title_, "OPTIONS", kLeft, 70, kWidth);
  lay_out_sound();
  lay_out_speed();
  lay_out_window();
  lay_out_address_and_keys();
  lay_out_buttons();
  on_show = [this] { show_settings(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  // Escape leaves without applying anything, because changes live in chosen_ until confirm() uses
  // them. Setting key to 0 marks it as taken; other keys pass through untouched.
  on_key_down = [this](int& key, platform::Modifiers) {
    if (key != platform::KEY_ESCAPE) return;
    key = 0;
    close();
  };
}

void U_OPTIONS::lay_out_sound() {
  place_label(sound_caption_, "lbSOUND", "SOUND", kLeft, 106, kWidth);
  place_check(cbSOUND, "cbSOUND", "SOUND EFFECTS", 126);
  cbSOUND.on_click = [this] {
    chosen_.sound = cbSOUND.checked;
    refresh();
  };
  place_stepper(volume_caption_, btVOLDOWN, lbVOLUME, btVOLUP,
                {"lbVOLUMECAPTION", "Volume", "btVOLDOWN", "lbVOLUME", "btVOLUP"}, 150);
  // The handlers pass the direction, -1 or 1, and leave the new value to stepped_volume. They work
  // on chosen_ and not on the label, which shows 0 while the sound is off.
  btVOLDOWN.on_click = [this] { chosen_.volume = stepped_volume(chosen_.volume, -1); refresh(); };
  btVOLUP.on_click = [this] { chosen_.volume = stepped_volume(chosen_.volume, 1); refresh(); };
}

void U_OPTIONS::lay_out_speed() {
  place_label(speed_caption_, "lbSPEED", "ANIMATION SPEED", kLeft, 190, kWidth);
  for (std::size_t k = 0; k < speed_buttons_.size(); ++k) {
    platform::SpeedButton& b = speed_buttons_[k];
    // The buttons stand at x 180, 330 and 480; the last ends at 480 + 140 = 620, the right edge of
    // the other rows.
    place_button(b, kSpeedNames[k], kSpeedCaptions[k], kLeft + 150 * int(k), 210, 140, 24);
    b.group_index = kSpeedGroup;
    // k is captured by value, since the handler runs long after the loop has ended.
    b.on_click = [this, k] {
      chosen_.speed = kSpeeds[k];
      refresh();
    };
  }
  place_label(lbSPEEDINFO, "lbSPEEDINFO", "", kLeft, 240, kWidth);
  lbSPEEDINFO.font = text_font(false);
}

void U_OPTIONS::lay_out_window() {
  place_label(window_caption_, "lbWINDOW", "WINDOW", kLeft, 274, kWidth);
  place_stepper(scale_caption_, btSCALEDOWN, lbSCALE, btSCALEUP,
                {"lbSCALECAPTION", "Size", "btSCALEDOWN", "lbSCALE", "btSCALEUP"}, 294);
  // The window itself keeps its size while the player steps; the new scale is handed on when
  // confirm() calls use_game_settings.
  btSCALEDOWN.on_click = [this] { chosen_.window_scale = stepped_scale(chosen_.window_scale, -1); refresh(); };
  btSCALEUP.on_click = [this] { chosen_.window_scale = stepped_scale(chosen_.window_scale, 1); refresh(); };
  place_check(cbFULLSCREEN, "cbFULLSCREEN", "FULLSCREEN (F11 SWITCHES IT TOO)", 324);
  // No refresh() is needed here: no other control depends on this setting, and the box already
  // shows its new state.
  cbFULLSCREEN.on_click = [this] { chosen_.fullscreen = cbFULLSCREEN.checked; };
}

void U_OPTIONS::lay_out_address_and_keys() {
  place_label(address_caption_, "lbADDRESS", "SCORE COLLECTION ADDRESS (EMPTY: THE MAIL PROGRAM ASKS)", kLeft, 358,
              kWidth);
  edADDRESS.name = "edADDRESS";
  edADDRESS.max_length = kAddressLength;
  edADDRESS.font = text_font(false, colors::black);
  edADDRESS.set_bounds(kLeft, 376, kWidth, 21);
  place_label(keys_caption_, "lbKEYS", "KEYS", kLeft, 406, kWidth);
  LBkeys.name = "LBkeys";
  LBkeys.font = text_font(false, colors::black);
  LBkeys.item_height = 15;  // a line of the text font; the list scrolls by wheel and arrow keys
  // The height comes to 3 * 15 + 4 = 49, so the list ends at y 473, clear of the error line at
  // 484.
  LBkeys.set_bounds(kLeft, 424, kWidth, 3 * LBkeys.item_height + 4);  // three whole lines in the 2-pixel frame
  // Filled once, at construction; doing it at each showing would add the same lines again.
  for (const KeyEntry& entry : key_list()) LBkeys.items.push_back(std::string(entry.keys) + ":  " + entry.effect);
  place_label(lbERROR, "lbERROR", "", kLeft, 484, kWidth);
  lbERROR.font = text_font(true, colors::red);
}

void U_OPTIONS::lay_out_buttons() {
  // OK starts at the left margin, and CANCEL at 180 + 440 - 130 = 490 so that it ends at the right
  // one. Both end at y 530, 10 pixels above the bottom of the box.
  place_button(btOK, "btOK", "OK", kLeft, 504, 130, 26);
  place_button(btCANCEL, "btCANCEL", "CANCEL", kLeft + kWidth - 130, 504, 130, 26);
  btOK.on_click = [this] { confirm(); };
  btCANCEL.on_click = [this] {
    click();
    close();
  };
}

// The file as it is now; its faults were told when the game started.
void U_OPTIONS::show_settings() {
  std::ostringstream told_at_start;
  // Reading the file again at each showing drops whatever an earlier CANCEL or Escape left in
  // chosen_.
  chosen_ = load_game_settings(platform::settings_file_path(), told_at_start);
  // The window as it is: switched with F11 since, or sized by the command line.
  const platform::WindowShape shape = app().backend().window_shape();
  // These two must come after the load, which replaces the whole of chosen_, and before refresh(),
  // which shows them.
  chosen_.window_scale = shape.scale;
  chosen_.fullscreen = shape.fullscreen;
  edADDRESS.set_text(chosen_.submission_address);
  lbERROR.caption = "";
  refresh();
  edADDRESS.set_focus();
}

// Brings the controls in line with chosen_ after a change. The address is left out on purpose of
// the flow: what is typed stays in the edit until confirm(), and setting it here would overwrite a
// half-typed address at every press of another control.
void U_OPTIONS::refresh() {
  cbSOUND.checked = chosen_.sound;
  // With the sound off the label shows volume 0 and the steps are disabled, but chosen_.volume is
  // kept, so ticking the box again brings the former volume back.
  lbVOLUME.caption = volume_text(chosen_.sound ? chosen_.volume : 0);
  btVOLDOWN.set_enabled(chosen_.sound);
  btVOLUP.set_enabled(chosen_.sound);
  // The chosen speed's button stays down, its caption in red.
  for (std::size_t k = 0; k < speed_buttons_.size(); ++k) {
    // Both states of each button are written, so the speed chosen before loses its down state and
    // its red caption in the same pass.
    speed_buttons_[k].down = kSpeeds[k] == chosen_.speed;
    speed_buttons_[k].font.color = speed_buttons_[k].down ? colors::red : colors::navy;
  }
  lbSPEEDINFO.caption = speed_text(chosen_.speed);
  lbSCALE.caption = scale_text(chosen_.window_scale);
  cbFULLSCREEN.checked = chosen_.fullscreen;
  invalidate();
}

// A bad address keeps the window open with the reason; a file that cannot
// be written is told, and the settings are still used for this run.
void U_OPTIONS::confirm() {
  click();
  const std::string address = edADDRESS.text();
  // An empty address is allowed and skips the check. For other text, mail_address_fault gives an
  // empty string when it finds nothing, or words that complete the sentence "The address is ...".
  // This test comes before anything is stored or used, so a refused address leaves the settings in
  // use as they were.
  if (std::string why = address.empty() ? "" : mail_address_fault(address); !why.empty()) {
    lbERROR.caption = "The address is " + why + ".";
    return invalidate();
  }
  chosen_.submission_address = address;
  use_game_settings(app(), g_, chosen_);
  // Putting the settings to use comes before saving, so they count even when the write fails. The
  // window then stays open and OK can be pressed again; CANCEL at that point closes it but does
  // not take back what is already in use.
  if (const std::string error = save_game_settings(chosen_); !error.empty()) {
    lbERROR.caption = "Not saved: " + error;
    return invalidate();
  }
  close();
}

void U_OPTIONS::click() { play_effect(app(), g_.base, EFFECT_CLICK); }

void U_OPTIONS::paint(platform::Canvas& canvas) {
  hq_box::paint(canvas, pictures_, kBox);
}

}  // namespace thalvane
