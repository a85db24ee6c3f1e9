// A panel: a coloured area with an outer and an inner bevel and a centred
// caption, holding child controls.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Look.h"

namespace thalvane::platform {

class Panel : public Control {
 public:
  explicit Panel(Control& parent);

  look::Bevel bevel_outer = look::Bevel::raised;
  look::Bevel bevel_inner = look::Bevel::none;
  int bevel_width = 1;

  void paint(Canvas& surface, Point origin) override;
};

}  // namespace thalvane::platform
