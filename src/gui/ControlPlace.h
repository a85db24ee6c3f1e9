// Where a screen puts a control: its name, its top-left corner, its size,
// its caption and its hint, as one row of the screen's layout table.
#pragma once

#include "platform/ui/Control.h"

namespace thalvane {

struct ControlPlace {
  const char* name;
  int x, y;
  int width = 0, height = 0;  // 0: the control keeps its size (a label sizes itself to its text)
  const char* caption = "";
  const char* hint = "";
};

void place(platform::Control& control, const ControlPlace& at);

}  // namespace thalvane
