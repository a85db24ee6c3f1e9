// The main menu, the program's main form: the game's title over the sunset
// picture with the emblem and the logo, nine buttons that lead into every
// part of the game, and the version. Its first activation shows the loading
// screen, which loads the graphics set. A button whose screen this build
// lacks is disabled.
#pragma once

#include <memory>
#include <vector>

#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"
#include "world/Game.h"

namespace thalvane {

class U00_MENI : public platform::Form {
 public:
  explicit U00_MENI(const ScreenContext& c);

 private:
  // The buttons, in their order on the menu.
  enum Choice : std::uint8_t {
    NEW_MISSION, NEW_CAMPAIGN, DEATH_MATCH, LOAD_GAME, HALL_OF_FAME, TUTORIAL, HELP, ABOUT, EXIT_GAME, kChoices
  };

  void lay_out_title();
  void lay_out_buttons();
  void activate();
  void paint(platform::Canvas& canvas);
  void enable_buttons();
  void choose(Choice choice);
  void choose_game(std::uint8_t game_type);
  void load_game();
  void exit_game();
  void key_down(int& key, platform::Modifiers modifiers);

  Game& g_;
  GraphicsSet& graphics_;
  ScreenSet& screens_;
  ScreenPictures pictures_;
  platform::Label title_shadow_;
  platform::Label title_;
  std::vector<std::unique_ptr<platform::SpeedButton>> buttons_;
  platform::Label version_;
};

}  // namespace thalvane
