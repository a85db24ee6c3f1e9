// BAZE/LEVEL.TXT, the illustration of the difficulty window: one entry a
// line, four whole numbers "k x y code" read as bytes. k 1..3 is a unit icon
// in panel k at grid cell (x, y), 1..5 each, of type code; k = 10 p + slot is
// an insignia item of panel p at pixel x of the panel and window row y + 14,
// code 0..7 the insignia or 10 an empty frame.
#pragma once

#include "app/validate/Findings.h"
#include "app/validate/Tree.h"

namespace thalvane::validate {

// Every entry parses and lies inside its panel.
void check_level_file(const Tree& tree, Findings& findings);

}  // namespace thalvane::validate
