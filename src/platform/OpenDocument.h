// Opening a document (the help page) or an address with the user's default
// program, through the desktop's opener (xdg-open).
#pragma once

#include <string>

#include "platform/core/Clock.h"

namespace thalvane::platform {

// Hands target (a file path or a URL) to the default program. "" when it was
// handed over, else a message for the player saying why not. clock keeps the
// window alive while the opener runs.
std::string open_with_default_program(const std::string& target, Clock& clock);

}  // namespace thalvane::platform
