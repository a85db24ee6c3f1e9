// The options window's steps and captions.
#include "extras/OptionSteps.h"

#include <algorithm>

#include "gui/GameSettings.h"
#include "platform/Backend.h"

namespace thalvane {

// Works out the next value of a stepped setting and the words shown for a setting, keeping no
// state of its own. Steps are clamped, so one past an end stays at that end: volume 5 stepped down
// gives -5, then 0.
int stepped_volume(int volume, int direction) { return std::clamp(volume + direction * kVolumeStep, 0, kMaxVolume); }

int stepped_scale(int scale, int direction) { return std::clamp(scale + direction, 0, kMaxWindowScale); }

std::string volume_text(int volume) { return volume == 0 ? "OFF" : std::to_string(volume) + " %"; }

std::string scale_text(int scale) {
  // Zero is a choice, not a factor; multiplied out it would read 0 x 0.
  if (scale == 0) return "AS LARGE AS FITS";
  return std::to_string(scale) + " x  (" + std::to_string(scale * platform::kSurfaceWidth) + " x " +
         std::to_string(scale * platform::kSurfaceHeight) + ")";
}

const char* speed_text(AnimationSpeed speed) {
  switch (speed) {
    case AnimationSpeed::normal: return "Every move and shot shown at the game's own pace.";
    case AnimationSpeed::fast: return "Moves and shots three times as fast, banners half as long.";
    case AnimationSpeed::instant: return "No waiting: the enemy's moves are not shown, reports stay.";
  }
  return "";
}

}  // namespace thalvane
