// Lettering in metal: the text drawn through the platform's fonts into a
// mask, then laid on as gold with a dark rim and a soft shadow.
#include <algorithm>
#include <cmath>

#include "datagen/pictures/Pictures.h"
#include "datagen/pictures/Pictures_local.h"
#include "datagen/scenes/Scene.h"
#include "datagen/scenes/SceneNoise.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"

namespace thalvane::datagen::scene {

// Draws one character at a time so that tracking pixels can be added after each letter's own
// width. Each char of the text is drawn as a whole letter, so the text must be in a single-byte
// encoding.
Mask letter_mask(int width, int height, std::string_view text, int x, int y, int pixels, int tracking) {
  platform::Bitmap ink(width, height, platform::colors::black);
  platform::FontCache fonts;
  platform::Canvas canvas(ink, &fonts);
  canvas.font = platform::font_pixels("Times New Roman", pixels, true, platform::colors::white);
  canvas.brush.style = platform::BrushStyle::clear;
  for (const char c : text) {
    const std::string letter(1, c);
    canvas.text_out(x, y, letter);
    x += canvas.text_width(letter) + tracking;
  }
  Mask m{width, height, std::vector<float>(std::size_t(width) * height)};
  // White ink on black lets the red channel serve as coverage: 255 gives 1, 128 about 0.5.
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) m.cover[std::size_t(py) * width + px] = float(ink.color_at(px, py).r) / 255.f;
  return m;
}

// Gives a shape the same form as letter_mask gives text, so grown and paint_gold work on either.
Mask shape_mask(const Shape& shape, int width, int height) {
  const Coverage c(shape, width, height);
  Mask m{width, height, std::vector<float>(std::size_t(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) m.cover[std::size_t(y) * width + x] = c.at(x, y);
  return m;
}

// Each pixel takes the highest coverage within the radius, which keeps soft edges soft. The result
// goes to a new mask, since growing in place would spread pixels already grown.
Mask grown(const Mask& mask, int radius) {
  Mask out{mask.width, mask.height, std::vector<float>(mask.cover.size())};
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      float v = 0;
      // The added radius rounds the disc out: for radius 2 the limit is 6, so offset (2, 1) with 5
      // counts and (2, 2) with 8 does not. Near the borders this asks mask.at for points outside
      // the mask.
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + radius) v = std::max(v, mask.at(x + dx, y + dy));
      out.cover[std::size_t(y) * mask.width + x] = v;
    }
  return out;
}

void paint_gold(Raster& out, const Mask& mask, float top, float pixels) {
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      const float c = mask.at(x, y);
      if (c <= 0) continue;
      const float t = clamp01((float(y) - top) / pixels);
      // The highlight peaks at t = 0.32, about a third of the way down; 0.1 away from it, shine
      // has dropped to about 0.67.
      const float shine = std::exp(-(t - 0.32f) * (t - 0.32f) * 40.f);
      const Rgb gold = mix(mix(hex(0xE8C66A), hex(0x8A5E1C), t), hex(0xFFF4C8), shine * 0.7f);
      out.blend(x, y, gold, c);
    }
}

platform::Bitmap paint_picture(const ScenePicture& picture) {
  // The seed comes from the file path, so renaming a picture can change how its scene is painted.
  Raster image = paint_scene(picture.scene, picture.file.width, picture.file.height, seed_of(picture.file.path.c_str()));
  if (picture.title) {
    const Lettering& t = *picture.title;
    const int x = int(t.x * float(image.width())), y = int(t.y * float(image.height()));
    const Mask letters = letter_mask(image.width(), image.height(), t.text, x, y, t.pixels, t.pixels / 5);
    const Mask rim = grown(letters, 2), shadow = grown(letters, 4);
    for (int py = 0; py < image.height(); ++py)
      for (int px = 0; px < image.width(); ++px) {
        // Sampling at px - 4, py - 5 moves the shadow right and down. The rim goes over it, and
        // the gold must come last or both would cover the letters.
        image.blend(px, py, hex(0x000000), shadow.at(px - 4, py - 5) * 0.45f);
        image.blend(px, py, hex(0x2A1A08), rim.at(px, py));
      }
    paint_gold(image, letters, float(y) + float(t.pixels) * 0.2f, float(t.pixels) * 0.95f);
  }
  return image.to_bitmap();
}

}  // namespace thalvane::datagen::scene
