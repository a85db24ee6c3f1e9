// The sea's colours, shared by the sea tiles and the pictures that must
// blend into them (sinking frames, shallow water of sea objects).
#pragma once

#include "platform/gfx/Color.h"

namespace thalvane::datagen::sea {

constexpr platform::Color kOpen{34, 82, 142};        // open sea
constexpr platform::Color kRadar{52, 124, 150};      // lighter, greener: radar cover
constexpr platform::Color kSonar{62, 78, 150};       // bluer, towards violet: sonar cover
constexpr platform::Color kFoam{214, 230, 240};      // breaking water and spray
constexpr platform::Color kShallow{84, 160, 176};    // water over sand and reefs

}  // namespace thalvane::datagen::sea
