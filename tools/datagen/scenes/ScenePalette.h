// The colours of each light: sky, clouds, sea, haze, and the tones that
// ships and land take in it.
#pragma once

#include "datagen/scenes/SceneRaster.h"
#include "datagen/scenes/SceneSpec.h"

namespace thalvane::datagen::scene {

struct Palette {
  Rgb sky_top, sky_mid, sky_horizon;
  Rgb sun;                 // the disc and its glow
  Rgb cloud_light, cloud_shadow;
  Rgb sea_deep, sea_horizon;
  Rgb haze;                // what far things fade into
  Rgb hull, upperworks;    // near ships
  Rgb land, land_light;    // near land in shadow and in light
  Rgb foam;
  bool stars;
};

const Palette& palette_of(Light light);

}  // namespace thalvane::datagen::scene
