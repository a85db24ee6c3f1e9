// Laying pictures out for a person to look at: on sea, stretched the way the
// strategic view shows the map, zoomed, and in captioned grids.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace thalvane::contact {

// A plain 42 x 42 square of open sea.
platform::Bitmap sea_square();
// A 42 x 42 picture of a masked list (pure white transparent) on sea_square.
platform::Bitmap on_sea(const platform::Bitmap& picture);

// A picture made of 42-pixel squares with every square stretched to size
// pixels, the way the strategic view shows the map.
platform::Bitmap squares_at(const platform::Bitmap& picture, int size);

// The picture with every pixel made a factor x factor block.
platform::Bitmap zoomed(const platform::Bitmap& picture, int factor);

// The pictures in a grid of columns, gap pixels apart, on a grey ground,
// each row headed by its caption when captions are given.
platform::Bitmap grid_of(const std::vector<platform::Bitmap>& pictures, int columns, int gap,
                         const std::vector<std::string>& captions = {});

// A grid of rows of columns pictures each, one caption per row, cut into
// pages of rows_per_page rows (4 pixels apart).
std::vector<platform::Bitmap> pages_of(const std::vector<platform::Bitmap>& pictures, int columns,
                                       const std::vector<std::string>& captions, int rows_per_page);

}  // namespace thalvane::contact
