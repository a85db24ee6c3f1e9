// What the options window's step buttons and captions make of a setting:
// the volume in steps of ten, the window scale from "as large as fits"
// through the whole scales, and the words that tell the player what each
// choice does.
#pragma once

#include <string>

#include "world/Game.h"

namespace thalvane {

constexpr int kVolumeStep = 10;

// The volume one step up (direction 1) or down (-1), within 0..100.
int stepped_volume(int volume, int direction);

// The window scale one step up or down: 0 (as large as fits), 1 .. 8.
int stepped_scale(int scale, int direction);

// "70 %"; "OFF" at 0.
std::string volume_text(int volume);

// "AS LARGE AS FITS" for 0, else "2 x  (1600 x 1200)".
std::string scale_text(int scale);

// One line on what a speed does.
const char* speed_text(AnimationSpeed speed);

}  // namespace thalvane
