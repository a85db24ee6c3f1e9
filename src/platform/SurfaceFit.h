// How the 800 x 600 surface is shown in a window of any size: centred, the
// aspect ratio kept, the rest letterboxed. A whole scale (1, 2, 3 ...) is used
// whenever one fits, so that every surface pixel becomes an equal square
// block; only a window smaller than the surface shrinks it by a fraction.
#pragma once

namespace thalvane::platform {

// A rectangle of the window's output, in output pixels.
struct ShownRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ShownRect&, const ShownRect&) = default;
};

// The largest whole scale at which the surface fits an area, at least 1.
int whole_scale_for(int area_width, int area_height);

// Where the surface goes in an output of the given size. fixed_scale > 0
// asks for that scale while it fits; 0 takes the largest that fits.
ShownRect fit_surface(int output_width, int output_height, int fixed_scale = 0);

// The surface pixel under output point (x, y), clamped onto the surface.
struct SurfacePoint {
  int x = 0, y = 0;
  friend bool operator==(const SurfacePoint&, const SurfacePoint&) = default;
};
SurfacePoint output_to_surface(const ShownRect& shown, int x, int y);

}  // namespace thalvane::platform
