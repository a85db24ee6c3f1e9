// Inside the pictures: masks of lettering and shapes, the metal finish that
// the title, the logo and the emblem share, and the emblem's drawing that
// its picture and the desktop icon share.
#pragma once

#include <string_view>
#include <vector>

#include "datagen/scenes/SceneRaster.h"
#include "datagen/scenes/SceneShape.h"

namespace thalvane::datagen::scene {

// How much of each pixel is covered, row by row, width x height.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> cover;
  float at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0.f : cover[std::size_t(y) * width + x]; }
};

// Capital letters in a bold serif face, pixels high, spaced apart by
// tracking pixels, their cell's top-left at (x, y).
Mask letter_mask(int width, int height, std::string_view text, int x, int y, int pixels, int tracking);
Mask shape_mask(const Shape& shape, int width, int height);
// The mask grown by radius pixels (for outlines and shadows).
Mask grown(const Mask& mask, int radius);
// Gold laid onto the picture through mask, brightest a third of the way
// down from top and darkening over pixels rows.
void paint_gold(Raster& out, const Mask& mask, float top, float pixels);

// A drawing ringed in the dark rim colour: its colours, the rim blended in
// at its soft edges, and how much of each pixel the drawing with its rim covers.
struct Outlined {
  Raster colour;
  Mask outline;
};
Outlined outlined(const Raster& art, const Mask& silhouette, int rim);

// How much of the emblem is drawn: all of it; without the compass rose and
// the rope, which blur the anchor in a small picture; or only the ring and a
// plain anchor where the picture is too small for the laurel.
enum class EmblemDetail { full, plain, bold };
// The emblem in a w x h picture, its ring of radius r centred on c, with a
// rim of rim pixels.
Outlined draw_emblem(int w, int h, Vec c, float r, EmblemDetail detail, int rim);

}  // namespace thalvane::datagen::scene
