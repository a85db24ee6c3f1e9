// The HQ screen: the player's headquarters during a mission, opened modally
// by the battle window's HQ button. It shows the player's flag, the progress
// of an escort or annihilation mission and the order of battle (every unit
// with its code, name, picture and its fire, armour and speed as rows of
// small squares), and leads to purchasing, the briefing, the fleet and
// losses charts, the tutorial, the help page, saving, the options, and out
// of the mission or the game. Buttons whose screens the build lacks are disabled.
#pragma once

#include <array>

#include "gui/ScreenContext.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"
#include "gui/ScreenPictures.h"

namespace thalvane {

class U95_HQ : public platform::Form {
 public:
  explicit U95_HQ(const ScreenContext& c);

 private:
  enum ButtonIndex { BUY, OBJECTIVE, ORDER, LOSSES, TUTORIAL, HELP, SAVE, OPTIONS, END, WIN, RETURN, kButtons };

  void lay_out_buttons();
  void activate();
  void paint(platform::Canvas& canvas);
  void paint_objective(platform::Canvas& canvas);
  void paint_order_of_battle(platform::Canvas& canvas);
  void paint_unit(platform::Canvas& canvas, std::uint16_t id, int x, int y);
  void click(ButtonIndex button);
  void purchase();
  void open_losses_screen(int mode);
  void quit_mission();
  void quit_game();
  void return_to_game();

  Game& g_;
  const GraphicsSet& pictures_;
  ScreenSet& screens_;
  platform::Label title_shadow_, title_;
  platform::Image IMzastava;
  std::array<platform::SpeedButton, kButtons> buttons_;
  ScreenPictures files_;
};

}  // namespace thalvane
