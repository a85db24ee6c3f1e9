// Which side view of the graphics set's large pictures shows a unit type.
#pragma once

namespace thalvane {

// The large-picture index of type code, -1 for a code with no side view.
int large_picture_index(int type);

}  // namespace thalvane
