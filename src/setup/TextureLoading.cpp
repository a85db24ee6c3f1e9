// Loading a mission's terrain textures for setup and saved games.
#include "setup/TextureLoading.h"

#include <iostream>

namespace thalvane {

TextureSetLoader texture_loader(const platform::BaseDirectory& base, GraphicsSet& pictures) {
  return [&base, &pictures](int t) {
    const std::string error = load_terrain_textures(base, t, pictures);
    if (!error.empty()) std::cerr << "thalvane: " << error << "\n";
  };
}

}  // namespace thalvane
