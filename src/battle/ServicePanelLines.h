// What the developer's service panel lists: the live game state as lines of
// a label and a decimal number, under the game's own names for its fields,
// in four lists. Built from the game alone, so that a test can read them
// without the window.
#pragma once

#include <string>
#include <vector>

#include "world/Game.h"

namespace thalvane {

struct ServicePanelLists {
  std::vector<std::string> LB;   // the game variables, then the computer's groups
  std::vector<std::string> LB2;  // the counts, the target and pursuit lists, the player's units
  std::vector<std::string> LB3;  // the computer's units, then ids 60091..60099
  std::vector<std::string> LB4;  // the sea zones with their sectors and rails
};

ServicePanelLists service_panel_lists(const Game& g);

}  // namespace thalvane
