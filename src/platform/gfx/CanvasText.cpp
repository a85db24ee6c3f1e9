// Text on a canvas: measured with integer advances, no kerning, and drawn
// anti-aliased by blending each character's coverage onto what lies below.
#include "platform/gfx/Canvas.h"

#include <cstdint>

#include "platform/gfx/FontCache.h"

namespace thalvane::platform {
namespace {

// x / 255 rounded to the nearest whole number, for x up to 255 * 255.
unsigned divide_by_255(unsigned x) {
  // Adding x / 256 to x before the shift stands in for a true division: 127 gives (255 + 0) >> 8 =
  // 0, 128 gives (256 + 1) >> 8 = 1.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// colour laid over old with coverage 0..255.
std::uint32_t blend(std::uint32_t old, std::uint32_t colour, unsigned coverage) {
  if (coverage == 255) return colour;
  const unsigned rest = 255 - coverage;
  // The two weights add up to 255, so a channel stays within divide_by_255's range and its result
  // within 8 bits, clear of its neighbours. Black over 255 at coverage 64 gives 255 * 191 / 255 =
  // 191.
  const auto mix = [&](int shift) {
    return divide_by_255(((colour >> shift) & 0xFF) * coverage + ((old >> shift) & 0xFF) * rest) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

// Adds the same whole-pixel advances by which draw_glyphs steps, so the box and underline end
// where the last cell does.
int advance_of(SizedFont& sized, const std::u32string& text) {
  int width = 0;
  for (const char32_t c : text) width += sized.glyph(c).advance;
  return width;
}

}  // namespace

TextExtent Canvas::text_extent(std::string_view text) const {
  SizedFont* sized = fonts_ ? fonts_->sized(font) : nullptr;
  if (!sized) return {};
  return {advance_of(*sized, decode_text(text)), sized->metrics().height()};
}

void Canvas::text_out(int x, int y, std::string_view text) {
  SizedFont* sized = fonts_ ? fonts_->sized(font) : nullptr;
  if (!sized) return;
  const std::u32string characters = decode_text(text);
  const FontMetrics& metrics = sized->metrics();
  const int width = advance_of(*sized, characters);
  // Must come before the glyphs, which blend with the pixels already there.
  fill_rect(rect_at(x, y, width, metrics.height()));  // the background box; nothing with a clear brush
  draw_glyphs(x, y + metrics.ascent, characters, *sized);
  if (font.underline) {
    const Rect line = rect_at(x, y + metrics.ascent + metrics.underline_offset, width, metrics.underline_thickness);
    // fill_rect paints with the brush, so the font colour is lent to it; this also draws the
    // underline under a clear brush.
    const Brush saved = brush;
    brush = {font.color, BrushStyle::solid};
    fill_rect(line);
    brush = saved;
  }
  move_to(x + width, y);
  // The log gets the visible part of the box but the whole text; a text entirely clipped away is
  // not logged.
  const Rect drawn = rect_at(x, y, width, metrics.height()).intersect(visible_area());
  if (text_log_ && !drawn.empty()) text_log_->push_back({drawn, std::string(text)});
}

void Canvas::draw_glyphs(int x, int baseline, const std::u32string& text, SizedFont& sized) {
  const Rect area = visible_area();
  const std::uint32_t colour = font.color.pixel();
  for (const char32_t c : text) {
    const Glyph& g = sized.glyph(c);
    const int left = x + g.left, top = baseline - g.top;
    const Rect box = rect_at(left, top, g.width, g.height).intersect(area);
    for (int py = box.y1; py < box.y2; ++py) {
      // Counted from the unclipped top, so rows cut off above are skipped in the coverage too.
      const std::uint8_t* coverage = g.coverage.data() + std::size_t(py - top) * g.width;
      std::uint32_t* row = target_.row(py);
      for (int px = box.x1; px < box.x2; ++px)
        if (const unsigned a = coverage[px - left]) row[px] = blend(row[px], colour, a);
    }
    x += g.advance;
  }
}

}  // namespace thalvane::platform
