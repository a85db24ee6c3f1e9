// The battle window: include this header, or the one file you need.
//   GraphicsSet.h   the picture lists of the map and its panels, and their loading
#pragma once

#include "battle/GraphicsSet.h"
