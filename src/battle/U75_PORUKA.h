// The turn message window: every short message of the game in one small
// borderless window over the screen that shows it: the turn report with the
// time left and SAVE GAME, port captures, notices, warnings and the about
// message. The caller sets the game state's message kind (kind 55 also the
// caption: the next mission's name) and shows the window modally; any click
// or key closes it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "gui/ScreenContext.h"
#include "battle/TurnMessageTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/Game.h"

namespace thalvane {

class U75_PORUKA : public platform::Form {
 public:
  explicit U75_PORUKA(const ScreenContext& c);

  // The message on show since the last activation.
  const TurnMessage& message() const { return message_; }

 private:
  void activate();
  void paint(platform::Canvas& canvas);
  void apply(const TurnMessage& m);
  platform::Font fitting_font(const TurnMessageLine& line);
  void save_game();
  void click_line(int line);
  const platform::Bitmap& background(const std::string& file);

  Game& g_;
  const GraphicsSet& pictures_;
  std::array<platform::Label, 5> lines_;
  platform::Image flag_;
  platform::Button save_button_;
  TurnMessage message_;
  std::map<std::string, platform::Bitmap> backgrounds_;  // loaded once each
};

}  // namespace thalvane
