// Drawing on a Bitmap the way the screens expect of a desktop canvas: a pen
// (colour, width, copy or not-xor), a brush (colour, solid or clear) and a
// font; rectangles, ellipses, lines, pixels, text, and pictures drawn,
// stretched or copied. Everything is clipped to the bitmap and to an
// optional clip rectangle. Rectangles cover x1..x2-1, y1..y2-1, outlines
// included. A not-xor shape touches each pixel once, so drawing it twice
// restores the picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"

namespace thalvane::platform {

class FontCache;
class SizedFont;

enum class PenMode { copy, not_xor };
enum class BrushStyle { solid, clear };

struct Pen {
  Color color = colors::black;
  int width = 1;
  PenMode mode = PenMode::copy;
};

struct Brush {
  Color color = colors::white;
  BrushStyle style = BrushStyle::solid;
};

// A text as drawn: the box it covers in canvas coordinates and its characters.
struct DrawnText {
  Rect area;
  std::string text;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};

class Canvas {
 public:
  // Draws on target; text needs fonts (measuring and drawing text without a
  // font cache does nothing). Both must outlive the canvas.
  explicit Canvas(Bitmap& target, FontCache* fonts = nullptr) : target_(target), fonts_(fonts) {}

  Pen pen;
  Brush brush;
  Font font;

  Bitmap& bitmap() { return target_; }
  const Bitmap& bitmap() const { return target_; }
  // Limits all drawing to clip as well as to the bitmap; nullopt: no limit.
  void set_clip(std::optional<Rect> clip) { clip_ = clip; }
  // The pixels drawing may touch now: the bitmap and the clip rectangle.
  Rect visible_area() const;
  // Every text_out from now on is appended to log (nullptr: none), so that
  // the toolkit can tell which texts are on the screen.
  void record_texts(std::vector<DrawnText>* log) { text_log_ = log; }

  // The rectangle filled with the brush colour (nothing with a clear brush).
  void fill_rect(Rect r);
  // A one-pixel border just inside r in the brush colour.
  void frame_rect(Rect r);
  // The pen's outline just inside r, the inside filled by the brush; both in the pen mode.
  void rectangle(Rect r);
  // The ellipse that touches the sides of r: pen outline, brush inside, in the pen mode.
  void ellipse(Rect r);
  // The pen position for line_to.
  void move_to(int x, int y) { pen_position_ = {x, y}; }
  Point pen_position() const { return pen_position_; }
  // A pen line from the pen position up to (x, y), which is not drawn and
  // becomes the pen position.
  void line_to(int x, int y);
  // The pixel at (x, y); black outside the bitmap.
  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color color);

  // Text in the font, its cell's top-left at (x, y), on a brush-coloured
  // box unless the brush is clear. The pen position moves to the cell's end.
  void text_out(int x, int y, std::string_view text);
  TextExtent text_extent(std::string_view text) const;
  int text_width(std::string_view text) const { return text_extent(text).width; }
  int text_height(std::string_view text) const { return text_extent(text).height; }

  // picture with its top-left at (x, y); pixels of the transparent colour are skipped.
  void draw(int x, int y, const Bitmap& picture, std::optional<Color> transparent = {});
  // picture stretched into dest (nearest neighbour).
  void stretch_draw(Rect dest, const Bitmap& picture, std::optional<Color> transparent = {});
  // The from rectangle of source into dest, stretched when their sizes differ.
  void copy_rect(Rect dest, const Bitmap& source, Rect from);

 private:
  void blit(Rect dest, const Bitmap& source, Rect from, std::optional<Color> transparent);
  void blit_one_to_one(Rect dest, const Bitmap& source, Point from, std::optional<Color> transparent);
  void plot_pen(int x, int y);
  void draw_glyphs(int x, int baseline, const std::u32string& text, SizedFont& sized);

  Bitmap& target_;
  FontCache* fonts_;
  std::optional<Rect> clip_;
  Point pen_position_;
  std::vector<DrawnText>* text_log_ = nullptr;
};

// The colour the desktop takes as transparent for a picture drawn with
// transparency: its bottom-left pixel (white for an empty picture).
Color default_transparent_color(const Bitmap& picture);

}  // namespace thalvane::platform
