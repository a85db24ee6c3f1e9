// The pictures a battle is drawn with, made ready when a battle starts: the
// mission's terrain textures cut from its texture row and the background
// tiles copied from the sea tiles. A graphics set whose loading stopped
// early, or a texture row that cannot be cut, stops the battle with the
// reason (naming the file) before anything of the map is drawn.
#pragma once

#include <string>

#include "gui/GraphicsSet.h"
#include "world/Game.h"

namespace thalvane {

// Empty when the battle can be drawn; otherwise why, for the player.
std::string prepare_battle_pictures(const Game& g, GraphicsSet& pictures);

}  // namespace thalvane
