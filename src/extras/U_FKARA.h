// The loading screen, the first window the player sees: the picture with
// the emblem and the logo, "LOADING..." and a progress bar stepped by the
// graphics set as it loads, then a short pause that a click or a key cuts
// short. The load begins on its own thread when the screen opens, so that
// the first tick's wait is not lost. The machine's display mode is never
// changed: the game draws on its own 800 x 600 surface, which the window
// scales. A graphics set that cannot be loaded ends the program with the
// reason.
#pragma once

#include <memory>

#include "gui/GraphicsSetLoad.h"
#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Timer.h"
#include "world/Game.h"

namespace thalvane {

class U_FKARA : public platform::Form {
 public:
  explicit U_FKARA(const ScreenContext& c);

 private:
  void activate();
  void paint(platform::Canvas& canvas);
  void load();
  void hurry();

  Game& g_;
  GraphicsSet& graphics_;
  ScreenPictures pictures_;
  platform::Label version_;
  platform::Label loading_;
  platform::ProgressBar progress_;
  platform::Timer load_timer_;
  platform::Timer pace_timer_;
  std::unique_ptr<GraphicsSetLoad> background_load_;  // from the activation to the first tick
  bool loaded_ = false;
  bool hurried_ = false;  // a click or a key came before the pause
};

}  // namespace thalvane
