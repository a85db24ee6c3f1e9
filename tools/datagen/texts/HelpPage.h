// help/help.htm: the player's guide, opened by the main menu's and the HQ
// screen's HELP buttons in the desktop's browser.
#pragma once

#include <string>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

// The whole page: plain HTML with a little CSS, no scripts, no outside
// links; its key section is written from the game's key list.
std::string help_page();
void generate_help_page(const DataTree& tree);

}  // namespace thalvane::datagen
