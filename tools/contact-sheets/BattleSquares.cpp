// Composing battle-map squares by the game's corner and label rules.
#include "contact-sheets/BattleSquares.h"

#include <array>

#include "platform/gfx/Canvas.h"
#include "world/Headings.h"

namespace thalvane::contact {
namespace {

using platform::Bitmap;

constexpr int kSquare = 42;

// Where each corner square of a diagonal ship lies and its direction to the ship, by heading.
struct Corner {
  int dx, dy, p;
};
constexpr std::array<std::array<Corner, 2>, 8> kCorners = {{
    {}, {{{-1, 0, 2}, {0, -1, 4}}}, {}, {{{0, -1, 3}, {1, 0, 1}}}, {}, {{{0, 1, 2}, {1, 0, 4}}}, {}, {{{-1, 0, 3}, {0, 1, 1}}},
}};
constexpr platform::Point kToward[5] = {{}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};     // direction p
constexpr platform::Point kAnticlockwise[5] = {{}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // the next one, anticlockwise

enum class Occupant { none, main, second };

// The label's top-left corner by heading.
constexpr platform::Point kAircraftLabels[8] = {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}};
constexpr platform::Point kShipLabels[8] = {{13, 3}, {28, 8}, {28, 30}, {25, 26}, {13, 3}, {28, 8}, {28, 4}, {25, 26}};

// The label box drawn before the unit's picture (which hides it where they
// meet), as the battle window draws the real label.
void draw_label_box(platform::Canvas& canvas, int x, int y, int code, int heading) {
  const platform::Point at = label_spot(code, heading);
  canvas.brush = {platform::Color{24, 24, 120}, platform::BrushStyle::solid};
  canvas.pen = {platform::colors::yellow, 1};
  canvas.rectangle(platform::rect_at(x + at.x, y + at.y, kLabelWidth, kLabelHeight));
}

// The armour boxes of a fully armoured unit, drawn over its picture; second
// tells a two-square ship's second square.
void draw_armour_boxes(platform::Canvas& canvas, int x, int y, const TypeRecord& type, int code, int heading, bool second,
                       bool computer) {
  const bool plane = is_aircraft(code), big = is_two_square(code);
  const int w = plane ? 2 : 3, step = plane ? 3 : 4;
  int top = 0;
  if (second) {
    if (heading != 1 && heading != 2 && heading != 3) return;
    top = heading == 2 ? 1 : 5;
  } else if (big && heading >= 1 && heading <= 3) {
    return;
  } else if (big && (heading == 5 || heading == 7)) {
    top = 3;
  }
  const int left = (42 - type.full_armour * step) / 2;
  canvas.brush = {computer ? platform::colors::red : platform::colors::navy, platform::BrushStyle::solid};
  for (int k = 0; k < type.full_armour; ++k) canvas.fill_rect(platform::rect_at(x + left + k * (w + 1), y + top, w, 2));
}

}  // namespace

platform::Point label_spot(int code, int heading) {
  platform::Point at = (is_aircraft(code) ? kAircraftLabels : kShipLabels)[heading];
  if (is_two_square(code) && at.x == 25 && at.y == 26) at = {24, 25};
  return at;
}

Bitmap compose_unit_square(const UnitLists& lists, const TypeCatalogue& types, int code, int heading, const Bitmap& ground,
                           bool marks, bool computer) {
  Bitmap square = ground;
  platform::Canvas canvas(square);
  const TypeRecord& type = types.type(code);
  const bool gun = is_port_artillery(code);
  if (marks && !gun) draw_label_box(canvas, 0, 0, code, heading);
  const int index = gun ? 8 * type.picture_row + (code == 100 ? 2 : code == 103 ? 1 : 0) : 8 * type.picture_row + heading;
  canvas.draw(0, 0, lists.pictures[index], platform::colors::white);
  if (marks) draw_armour_boxes(canvas, 0, 0, type, code, heading, false, computer);
  return square;
}

Bitmap compose_two_square_ship(const UnitLists& lists, const TypeCatalogue& types, int code, int heading,
                               const Bitmap& ground, bool marks, bool computer) {
  const TypeRecord& type = types.type(code);
  const Step step = heading_step(heading);
  Occupant grid[kMapSquares][kMapSquares] = {};
  grid[kShipX][kShipY] = Occupant::main;
  grid[kShipX - step.dx][kShipY - step.dy] = Occupant::second;
  const auto occupant = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kMapSquares && y < kMapSquares ? grid[x][y] : Occupant::none;
  };

  Bitmap map(kMapSquares * kSquare, kMapSquares * kSquare);
  platform::Canvas canvas(map);
  for (int x = 0; x < kMapSquares; ++x)
    for (int y = 0; y < kMapSquares; ++y) canvas.draw(kSquare * x, kSquare * y, ground);
  for (const Corner& c : kCorners[heading]) {
    if (c.p == 0) continue;
    const int x = kShipX + c.dx, y = kShipY + c.dy;
    platform::Point at{x + kToward[c.p].x, y + kToward[c.p].y};
    if (occupant(at.x, at.y) == Occupant::none) at = {x + kAnticlockwise[c.p].x, y + kAnticlockwise[c.p].y};
    const int k = occupant(at.x, at.y) == Occupant::main ? 4 : 0;
    canvas.draw(kSquare * x, kSquare * y, lists.fills[8 * (type.new_picture_row - 100) + k + c.p - 1], platform::colors::white);
  }
  const int fx = kSquare * kShipX, fy = kSquare * kShipY;
  const int sx = kSquare * (kShipX - step.dx), sy = kSquare * (kShipY - step.dy);
  if (marks) draw_label_box(canvas, fx, fy, code, heading);
  canvas.draw(fx, fy, lists.pictures[8 * type.picture_row + heading], platform::colors::white);
  if (marks) draw_armour_boxes(canvas, fx, fy, type, code, heading, false, computer);
  canvas.draw(sx, sy, lists.pictures[8 * (type.picture_row + 1) + heading], platform::colors::white);
  if (marks) draw_armour_boxes(canvas, sx, sy, type, code, heading, true, computer);
  return map;
}

}  // namespace thalvane::contact
