// Mission setup: turning the loaded scenario, its map number and the game
// type into the complete initial state of a mission, and the briefing's
// first-activation steps that run it.
#pragma once

#include <functional>

#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// Loads the terrain textures of a texture row; the graphics set fills it in.
// Setup itself draws nothing.
using TextureSetLoader = std::function<void(int texture_row)>;

// Builds the mission in this order: reset and load the map, both fleets from
// the deployment file, the computer's groups, the fixed placements, zone
// deployment, port garrisons, aircraft basing, named ships, then the
// texture set. A unit that ends up off the map is taken out of play (an
// issue), except the player's aircraft, which wait in reserve. Needs the scenario, victory records, map number and game
// type (1..3; any other does nothing). A missing map or deployment file stops the setup (ok false).
SetupResult prepare_mission(Game& g, const TextureSetLoader& load_textures = {});

// The briefing's first activation of a new mission (turn 0, not prepared,
// not a loaded game; otherwise nothing happens): marks it prepared; a
// campaign looks up its scenario by IDX_SCEN and takes its map, nations and
// points (starting + carried); loads the scenario; prepares the mission
// unless unit 60001 is on the map already; places the port guns.
SetupResult build_mission(Game& g, const TextureSetLoader& load_textures = {});

}  // namespace thalvane
