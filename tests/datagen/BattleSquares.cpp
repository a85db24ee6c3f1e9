// Cutting the sheets by the game's new-row cell map and composing squares
// by its corner rules, written down here from the game's rules rather than
// taken from the generator, so that the tests check one against the other.
#include "datagen/BattleSquares.h"

#include <array>
#include <optional>

#include "platform/gfx/Canvas.h"
#include "world/Headings.h"

namespace thalvane::datagen::testing {
namespace {

using platform::Bitmap;

constexpr int kSquare = 42;

// What each cell of a new row holds, sub-row by sub-row, cell 0 to 11:
// F front square, S second square (digit: heading), C fill piece (digit: piece).
constexpr const char* kNewRowCells[2] = {
    "F6 S2 S0 F0 C2 F7 S1 C3 C6 S3 F5 C7",
    "S6 F2 F4 S4 S7 C4 C5 F1 F3 C0 C1 S5",
};

// The cell of a new row holding picture number of kind ('F', 'S' or 'C').
platform::Point cell_of(char kind, int number) {
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 12; ++i) {
      const char* token = kNewRowCells[s] + 3 * i;
      if (token[0] == kind && token[1] - '0' == number) return {kSquare * i + i / 2, kSquare * s};
    }
  return {-1000, -1000};
}

Bitmap cut(const Bitmap& sheet, int x, int y) {
  Bitmap tile(kSquare, kSquare, platform::colors::white);
  for (int ty = 0; ty < kSquare; ++ty)
    for (int tx = 0; tx < kSquare; ++tx)
      if (sheet.contains(x + tx, y + ty)) tile.set(tx, ty, sheet.at(x + tx, y + ty));
  return tile;
}

// The row rule: the two-square type whose first row is row (front squares)
// or whose first row is row - 1 (second squares), scanning 50 upwards.
std::optional<std::pair<int, char>> new_row_for(const TypeCatalogue& types, int row) {
  for (int code = 50; code <= 109; ++code) {
    const TypeRecord& t = types.type(code);
    if (t.code.empty() || t.new_picture_row < 100) continue;
    if (t.picture_row == row) return std::pair{t.new_picture_row - 100, 'F'};
    if (t.picture_row + 1 == row) return std::pair{t.new_picture_row - 100, 'S'};
  }
  return std::nullopt;
}

// The sheet and row within it of old picture row row.
std::pair<const Bitmap*, int> old_place(const std::vector<Bitmap>& sheets, int row) {
  constexpr int kFirstRows[] = {0, 16, 33};
  int n = 2;
  while (row < kFirstRows[n]) --n;
  return {&sheets[n], row - kFirstRows[n]};
}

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

UnitLists cut_unit_lists(const std::vector<Bitmap>& old_sheets, const Bitmap& new_sheet, const TypeCatalogue& types) {
  UnitLists lists;
  for (int row = 0; row < 53; ++row)
    for (int h = 0; h < 8; ++h) {
      if (const auto from_new = new_row_for(types, row)) {
        const platform::Point c = cell_of(from_new->second, h);
        lists.pictures.push_back(cut(new_sheet, c.x, 85 * from_new->first + c.y));
      } else if (row <= 40) {
        const auto [sheet, sheet_row] = old_place(old_sheets, row);
        lists.pictures.push_back(cut(*sheet, 43 * h, 43 * sheet_row));
      } else {
        lists.pictures.emplace_back(kSquare, kSquare, platform::colors::white);
      }
    }
  for (int k = 0; k < 18; ++k)
    for (int n = 0; n < 8; ++n) {
      const platform::Point c = cell_of('C', n);
      lists.fills.push_back(cut(new_sheet, c.x, 85 * k + c.y));
    }
  return lists;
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

}  // namespace thalvane::datagen::testing
