// The unit panel of the purchase screen: the type of the chosen row as the
// battle window's information panel shows a unit (its side view and badge,
// the nation's flag, code and name, price, the FIRE, ARMOR, SPEED and SONAR
// rows and the range diagram), drawn for a new unit of the type.
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/gfx/Canvas.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

constexpr int kTypePanelWidth = 205, kTypePanelHeight = 132;

// What one cell (dx, dy = -3..3) of the range diagram shows.
enum class DiagramCell { out_of_range, sonar, brush, unit };

// Transports and auxiliaries reach nothing; a type of the anti-submarine
// set marks its cells as sonar, any other type with the brush picture.
DiagramCell range_diagram_cell(const TypeCatalogue& types, int type, int dx, int dy);

// Draws the panel for type and the player's nation (1..4) onto canvas at
// (0, 0) over background (the information panel's player mask).
void draw_type_panel(platform::Canvas& canvas, const GraphicsSet& pictures, const platform::Bitmap& background,
                     const TypeCatalogue& types, int type, int nation);

}  // namespace thalvane
