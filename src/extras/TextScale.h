// The text scale, by which the battle window's panels and some screens
// multiply their font sizes: screens of 97 to 120 logical pixels per inch
// draw text larger, which the scale takes back.
#pragma once

namespace thalvane {

// 96 / pixels_per_inch when that lies in 97..120, else 1.0.
double text_scale_for(int pixels_per_inch);

}  // namespace thalvane
