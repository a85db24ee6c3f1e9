// Which side view of the large pictures (VELIKA.BMP, 120 x 33) shows a
// type: the panels that describe a unit or a type draw it.
#pragma once

namespace thalvane {

// The large-picture index of a type code; -1 for a code without a type.
int large_picture_index(int type);

}  // namespace thalvane
