// Aircraft seen from above: fighters, naval aircraft, flying boats and
// bombers, told apart by their wings, engines, tails and size.
#pragma once

#include "datagen/units/UnitPainter.h"

namespace thalvane::datagen {

// True when picture row row shows an aircraft.
bool shows_aircraft(int picture_row);
// Draws the aircraft of picture row row (one for which shows_aircraft holds).
void draw_aircraft(UnitPainter& painter, int picture_row);

}  // namespace thalvane::datagen
