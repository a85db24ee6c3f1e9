// Placing a control by a row of a layout table.
#include "gui/ControlPlace.h"

namespace thalvane {

void place(platform::Control& control, const ControlPlace& at) {
  control.name = at.name;
  control.caption = at.caption;
  control.hint = at.hint;
  control.set_bounds(at.x, at.y, at.width > 0 ? at.width : control.width(),
                     at.height > 0 ? at.height : control.height());
}

}  // namespace thalvane
