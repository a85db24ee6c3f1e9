// A progress bar: a sunken track filled from the left with navy blocks in
// proportion to position between minimum and maximum.
#pragma once

#include "platform/ui/Control.h"

namespace thalvane::platform {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Control& parent);

  int minimum = 0;
  int maximum = 100;
  int position = 0;
  int step = 10;

  // Moves the position on by step, up to the maximum.
  void step_it();
  void paint(Canvas& surface, Point origin) override;
};

}  // namespace thalvane::platform
