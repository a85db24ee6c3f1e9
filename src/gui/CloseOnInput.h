// Windows that any click on them or any key closes: the turn message and the
// picture screen, which stand between two steps of the game.
#pragma once

#include "platform/ui/Form.h"

namespace thalvane {

// A click on the form (not on a control that takes clicks itself) or any
// key closes it; the key goes no further.
void close_on_click_or_key(platform::Form& form);

}  // namespace thalvane
