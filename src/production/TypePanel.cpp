// The purchase screen's unit panel, laid out as a player unit's half of the
// battle window's information panel.
#include "production/TypePanel.h"

#include <string>

#include "gui/LargePictures.h"
#include "rules/RangePatterns.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;
using platform::Color;
using platform::rect_at;

// Draws the panel in layers at fixed pixel positions: the ground and background first, then the
// side view with badge and flag, the titles, the value rows and the range diagram. Each layer
// paints over what lies below, so the order of the calls in draw_type_panel matters. What a
// diagram cell means is decided apart from the drawing, in range_diagram_cell.
constexpr Color kSide = colors::navy;  // the player's colour

struct StatRow {
  const char* label;
  int label_x, label_y;
  Color box;
};
// draw_stat finds its colour by position, so the first three rows must stay in the order of its k,
// 1 to 3. SONAR has no boxes and needs no colour.
constexpr StatRow kRows[] = {
    {"FIRE", 3, 71, colors::red}, {"ARMOR", 3, 86, colors::black}, {"SPEED", 3, 101, colors::blue}, {"SONAR", 3, 116, {}}};

void fill(platform::Canvas& c, platform::Rect r, Color colour) {
  c.brush = {colour, platform::BrushStyle::solid};
  c.fill_rect(r);
}

// Text drawn twice, yellow one pixel right and down of the front colour: the
// panel's shadowed lettering.
void shadowed(platform::Canvas& c, int x, int y, const std::string& text, platform::Font font, Color front) {
  c.brush.style = platform::BrushStyle::clear;
  // The font is a copy, so its colour can be changed here; yellow goes first so that the front
  // colour lies on top.
  font.color = colors::yellow;
  c.font = font;
  c.text_out(x + 1, y + 1, text);
  c.font.color = front;
  c.text_out(x, y, text);
}

void draw_picture(platform::Canvas& c, const GraphicsSet& pictures, const TypeRecord& t, int type, int nation) {
  fill(c, {3, 34, 143, 67}, colors::silver);
  pictures.large_pictures.draw(c, 12, 34, large_picture_index(type));
  c.brush = {kSide, platform::BrushStyle::solid};
  c.frame_rect({3, 34, 143, 67});
  fill(c, {6, 37, 22, 49}, colors::blue);
  pictures.type_labels.draw(c, 7, 38, t.label_index);
  // Nations count from 1, the flag pictures from 0.
  pictures.flags.draw(c, 148, 34, nation - 1);
}

void draw_titles(platform::Canvas& c, const TypeRecord& t) {
  const auto heading = platform::font_points("ARIAL", 9, true);
  shadowed(c, 2, 1, t.code.str(), heading, colors::black);
  shadowed(c, 30, 1, t.name.str(), heading, colors::black);
  shadowed(c, 2, 17, "PRICE: " + std::to_string(t.price) + " PP", platform::font_points("ARIAL", 10, true), kSide);
  for (const StatRow& row : kRows) shadowed(c, row.label_x - 1, row.label_y - 1, row.label, platform::font_points("ARIAL", 9), kSide);
}

// A row of ten boxes with the first value of them filled, and the number.
void draw_stat(platform::Canvas& c, int k, int value, int box_width) {
  const int y = 75 + 15 * (k - 1);
  // Boxes start box_width apart and are two pixels narrower, which leaves a gap: at width 7 the
  // first runs from x 75 to 80 and the second starts at 82.
  for (int j = 1; j <= 10; ++j) fill(c, {68 + box_width * j, y, 68 + box_width * j + box_width - 2, y + 5}, colors::silver);
  // A value of 0 leaves the ten silver boxes and writes no number.
  if (value == 0) return;
  for (int b = 1; b <= value; ++b)
    fill(c, {68 + box_width * b, y, 68 + box_width * b + box_width - 2, y + 5}, kRows[k - 1].box);
  // The number's ground ends at x 72, just left of the first box, which starts at 73 for aircraft
  // and at 75 for other types.
  fill(c, {57, y - 4, 72, y + 8}, colors::silver);
  c.brush.style = platform::BrushStyle::clear;
  c.font = platform::font_points("CURIER NEW", 9, true, kSide);
  c.text_out(58, y - 6, std::to_string(value));
}

void draw_stats(platform::Canvas& c, const TypeCatalogue& types, int type) {
  const TypeRecord& t = types.type(type);
  // At width 7 the tenth box ends at x 143, at width 5 at 121; both stay left of the range
  // diagram.
  const int w = is_aircraft(type) ? 5 : 7;
  draw_stat(c, 1, t.shots_per_turn, w);
  draw_stat(c, 2, t.full_armour, w);
  draw_stat(c, 3, t.speed, w);
  c.brush.style = platform::BrushStyle::clear;
  c.font = platform::font_points("CURIER NEW", 9, false, kSide);
  // This comes to y 113, level with the SONAR label; the row holds a word instead of boxes.
  c.text_out(51, 75 + 45 - 7, types.in_anti_submarine_set(type) ? "YES" : "NO  ");
}

void draw_range_diagram(platform::Canvas& c, const GraphicsSet& pictures, const TypeCatalogue& types, int type) {
  for (int dx = -kRangeReach; dx <= kRangeReach; ++dx) {
    for (int dy = -kRangeReach; dy <= kRangeReach; ++dy) {
      // The unit's own cell is at (170, 96). Cells are 7 pixels wide at a step of 8, so dx = -3
      // starts at x 146.
      const int x = 170 + 8 * dx, y = 96 + 8 * dy;
      switch (range_diagram_cell(types, type, dx, dy)) {
        case DiagramCell::out_of_range: fill(c, rect_at(x, y, 7, 7), colors::blue); break;
        case DiagramCell::sonar: fill(c, rect_at(x, y, 7, 7), colors::aqua); break;
        case DiagramCell::brush: c.draw(x, y, pictures.brush); break;
        case DiagramCell::unit: fill(c, rect_at(x, y, 7, 7), colors::navy); break;
      }
    }
  }
}

}  // namespace

DiagramCell range_diagram_cell(const TypeCatalogue& types, int type, int dx, int dy) {
  // The centre is decided before the type is looked at, so a transport, which reaches nothing,
  // still shows its own cell.
  if (dx == 0 && dy == 0) return DiagramCell::unit;
  if (is_transport(type) || is_auxiliary(type)) return DiagramCell::out_of_range;
  if (!pattern_covers(types.type(type).range_pattern, dx, dy)) return DiagramCell::out_of_range;
  return types.in_anti_submarine_set(type) ? DiagramCell::sonar : DiagramCell::brush;
}

void draw_type_panel(platform::Canvas& canvas, const GraphicsSet& pictures, const platform::Bitmap& background,
                     const TypeCatalogue& types, int type, int nation) {
  // Grey goes down first and shows wherever the background does not cover it.
  fill(canvas, rect_at(0, 0, kTypePanelWidth, kTypePanelHeight), colors::grey);
  canvas.draw(0, 0, background);
  const TypeRecord& t = types.type(type);
  draw_picture(canvas, pictures, t, type, nation);
  draw_titles(canvas, t);
  draw_stats(canvas, types, type);
  draw_range_diagram(canvas, pictures, types, type);
}

}  // namespace thalvane
