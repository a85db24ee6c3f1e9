// The picture screen, shown once when a mission starts from the briefing:
// the historical picture of the scenario key, centred, with the mission's
// kind and name above it and "CLICK TO CONTINUE" below. A click anywhere
// (or a key) closes it; the briefing then opens the battle window.
#pragma once

#include <string>

#include "gui/ScreenContext.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "world/Game.h"

namespace thalvane {

class U44_JPG : public platform::Form {
 public:
  explicit U44_JPG(const ScreenContext& c);

 private:
  void show_picture();
  void activate();
  void paint(platform::Canvas& canvas);

  Game& g_;
  platform::Label title_;
  platform::Label click_;
  platform::Bitmap picture_;
  std::string error_;  // why the picture could not be shown, told once per showing
};

}  // namespace thalvane
