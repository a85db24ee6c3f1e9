// The texts written on a kept picture (a form's, a paint box's): a text
// written over an earlier one hides it, so the earlier one is dropped.
#pragma once

#include <vector>

#include "platform/gfx/Canvas.h"

namespace thalvane::platform {

// Drops every text whose rectangle meets that of a text written after it.
void drop_overwritten(std::vector<DrawnText>& texts);

}  // namespace thalvane::platform
