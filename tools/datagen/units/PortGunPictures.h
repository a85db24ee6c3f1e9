// Port artillery seen from above: a gun emplacement of three sizes. Both
// sides draw the same pictures, so they are in neutral colours.
#pragma once

#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen {

// The picture row that holds the port guns.
constexpr int kPortGunRow = 25;

// The 42 x 42 picture at column (0..7) of the port-gun row: column 0 the
// heavy gun, 1 the medium, 2 the light; the others repeat the three with
// the barrels turned to the column's heading.
platform::Bitmap port_gun_picture(int column);

}  // namespace thalvane::datagen
