// The picture of each nation's fleet, "\BMP\MENI\GOTOV....JPG": the
// briefing's background, and the game list's picture of a campaign, which
// shows a 400 x 400 piece of it.
#pragma once

#include <string>

#include "platform/gfx/Rect.h"

namespace thalvane {

// The base-relative file of nation 1..4; empty for another nation.
std::string fleet_picture_file(int nation);

// The piece of an 800 x 600 fleet picture that the game list shows for a
// campaign of nation 1..4; empty for another nation.
platform::Rect campaign_picture_piece(int nation);

}  // namespace thalvane
