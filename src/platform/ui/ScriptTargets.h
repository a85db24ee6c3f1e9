// What a script clicks by caption or by name instead of by pixels: a
// control that shows on a form that takes input, the top form first (a
// modal form keeps the forms below it from input, so the search ends there).
#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/Rect.h"

namespace thalvane::platform {

class Application;

// Where a script's click lands, or why there is no such place.
struct ClickTarget {
  Point at;
  std::string error;  // empty when found
};

// The centre of the one shown control whose caption is exactly caption, on
// the top form that has one; an error when none has, or that form has more
// than one.
ClickTarget control_by_caption(const Application& app, std::string_view caption);
// The centre of the first shown control of that name (a form included), the
// top form first; an error when there is none or it is hidden.
ClickTarget control_by_name(const Application& app, std::string_view name);

}  // namespace thalvane::platform
