// The terrain textures of a mission cut into the graphics set: what mission
// setup and loading a saved game hand the set, so that the map of the
// mission in play is drawn with its own texture row.
#pragma once

#include "gui/GraphicsSet.h"
#include "setup/PrepareMission.h"

namespace thalvane {

// Cuts texture row t of base's MR_TEX.BMP into pictures; a row that cannot
// be cut is a line on stderr, and the map is drawn without its textures.
TextureSetLoader texture_loader(const platform::BaseDirectory& base, GraphicsSet& pictures);

}  // namespace thalvane
