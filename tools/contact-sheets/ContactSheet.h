// A contact sheet: every picture of a list in a grid, each with its index
// written under it, so an artist can check a sheet the way the game cuts it.
#pragma once

#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureList.h"

namespace thalvane::contact {

// The pictures of list at zoom (1 or more) under a title line; pictures are
// shown pixel for pixel, the white of masked lists included.
platform::Bitmap contact_sheet(std::string_view title, const platform::PictureList& list, int zoom);

}  // namespace thalvane::contact
