// Draws a ship design: the hull, its deck, then every fitting in order.
#pragma once

#include "datagen/units/ShipDesigns.h"
#include "datagen/units/UnitPainter.h"

namespace thalvane::datagen {

void draw_ship(UnitPainter& painter, const ShipDesign& design);

// The hull outline in the ship's frame, shrunk by inset on every side (the
// deck is the hull shrunk by the width of its sides).
Polygon hull_outline(const HullShape& hull, double inset = 0);

// The corners of everything that may stand out of the ship's sides: the
// hull outline and a flight deck that overhangs it.
Polygon outer_points(const ShipDesign& design);

}  // namespace thalvane::datagen
