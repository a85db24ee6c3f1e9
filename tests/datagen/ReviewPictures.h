// Pictures the unit tests write for a person to look at, into review/units
// of the build folder (never into the data tree), when asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen::testing {

// Writes picture as review/units/<name>.png of the build folder.
void write_review(std::string_view name, const platform::Bitmap& picture);

// A plain 42 x 42 square of open sea.
platform::Bitmap sea_square();

// A picture made of 42-pixel squares with every square stretched to size
// pixels, the way the strategic view shows the map.
platform::Bitmap squares_at(const platform::Bitmap& picture, int size);

// The picture with every pixel made a factor x factor block.
platform::Bitmap zoomed(const platform::Bitmap& picture, int factor);

// The pictures in a grid of columns, gap pixels apart, on a grey ground,
// each row headed by its caption when captions are given.
platform::Bitmap grid_of(const std::vector<platform::Bitmap>& pictures, int columns, int gap,
                         const std::vector<std::string>& captions = {});

// Writes pictures as pages <prefix>0, <prefix>1, ... of rows_per_page rows
// of columns pictures each, one caption per row.
void write_pages(const std::string& prefix, const std::vector<platform::Bitmap>& pictures, int columns,
                 const std::vector<std::string>& captions, int rows_per_page);

// True when review pictures were asked for (THALVANE_REVIEW_PICTURES is set).
bool review_wanted();

}  // namespace thalvane::datagen::testing
