// The fleet and losses screen, opened from the HQ screen for two of its
// buttons: in fleet mode (tag 1, "ORDER OF BATTLE") the player's fleet as a
// chart of eight class boxes, in losses mode (tag 2, "DESTROYED UNITS") the
// table of the units lost and sunk that the mission end screen shows too.
// OK returns to the HQ screen.
#pragma once

#include "gui/ScreenContext.h"
#include "platform/ui/Form.h"
#include "platform/ui/SpeedButton.h"
#include "gui/ScreenPictures.h"

namespace thalvane {

class U90_FLOTA : public platform::Form {
 public:
  explicit U90_FLOTA(const ScreenContext& c);

 private:
  void paint(platform::Canvas& canvas);
  void paint_fleet(platform::Canvas& canvas);
  void paint_chart_frame(platform::Canvas& canvas);
  void paint_losses(platform::Canvas& canvas);

  Game& g_;
  const GraphicsSet& pictures_;
  platform::SpeedButton btOK;
  ScreenPictures files_;
};

}  // namespace thalvane
