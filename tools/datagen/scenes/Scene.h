// The scene toolkit: paints a SceneSpec (sky, sea, land, ships, aircraft,
// effects, finish) into a picture. The same description, size and seed
// always give the same pixels.
#pragma once

#include <cstdint>

#include "datagen/scenes/SceneRaster.h"
#include "datagen/scenes/SceneSpec.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen::scene {

// The finished scene as colours, for pictures that add to it (titles).
Raster paint_scene(const SceneSpec& scene, int width, int height, std::uint32_t seed);
// The scene with its finish, as 8-bit pixels.
platform::Bitmap render_scene(const SceneSpec& scene, int width, int height, std::uint32_t seed);

}  // namespace thalvane::datagen::scene
