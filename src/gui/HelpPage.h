// The help page, opened by the main menu's HELP, the about message's link and
// the HQ screen: with the desktop's default program, or, where none can open
// it, a message that says where the file is.
#pragma once

#include "platform/core/Paths.h"
#include "platform/ui/Application.h"

namespace thalvane {

void open_help_page(platform::Application& app, const platform::BaseDirectory& base);

}  // namespace thalvane
