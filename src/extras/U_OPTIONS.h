// The options window: the player's settings (gui/GameSettings.h) on one
// screen, opened modally by F10 from the main menu and the battle window and
// by the HQ screen's OPTIONS button: the sound effects on or off and their
// volume, the animation speed, the window's scale and fullscreen, the
// score-collection address, and the list of keys. OK writes the settings
// file and puts them to use at once; CANCEL (or Escape) leaves everything
// as it was.
#pragma once

#include <array>

#include "gui/GameSettings.h"
#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpeedButton.h"

namespace thalvane {

class U_OPTIONS : public platform::Form {
 public:
  explicit U_OPTIONS(const ScreenContext& c);

  // The settings as the controls hold them now.
  const GameSettings& chosen() const { return chosen_; }

 private:
  void lay_out_sound();
  void lay_out_speed();
  void lay_out_window();
  void lay_out_address_and_keys();
  void lay_out_buttons();
  void show_settings();
  void refresh();
  void confirm();
  void click();
  void paint(platform::Canvas& canvas);

  Game& g_;
  ScreenPictures pictures_;
  platform::Label title_, sound_caption_, volume_caption_, lbVOLUME, speed_caption_, lbSPEEDINFO, window_caption_,
      scale_caption_, lbSCALE, address_caption_, keys_caption_, lbERROR;
  platform::CheckBox cbSOUND, cbFULLSCREEN;
  platform::Button btVOLDOWN, btVOLUP, btSCALEDOWN, btSCALEUP;
  std::array<platform::SpeedButton, 3> speed_buttons_;  // normal, fast, instant
  platform::Edit edADDRESS;
  platform::ListBox LBkeys;  // the list of keys (gui/KeyList.h) goes here
  platform::Button btOK, btCANCEL;
  GameSettings chosen_;
};

}  // namespace thalvane
