// The mouse's square arithmetic.
#include "battle/MouseSquares.h"

#include <algorithm>
#include <utility>

#include "battle/MapGeometry.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// A box no map reaches, so that the first member sets both ends.
constexpr int kBoxStart = 250;
constexpr std::uint16_t kLastPlayerMain = PLAYER_BASE + 99;

// Left squared because distances are only compared, which needs no root.
int squared_distance(const UnitRecord& u, Square target) {
  const int dx = u.X - target.column, dy = u.Y - target.row;
  return dx * dx + dy * dy;
}

bool joins_band(const GameState& s, std::uint16_t id) {
  // The id range is checked first, so terrain codes and computer units never reach the unit
  // lookup.
  if (id <= PLAYER_BASE || id > kLastPlayerMain) return false;
  const UnitRecord& u = unit(s, id);
  return !u.acted && !is_aircraft(u.TIP);
}

// The offset from the centre on one axis, or 0 where the target plus it leaves 1..size.
int kept_offset(int member, int centre, int target, int size) {
  // With member 8, centre 5 and size 60, target 20 keeps the offset 3, while target 59 would give
  // 62 and so returns 0.
  const int offset = member - centre;
  return target + offset >= 1 && target + offset <= size ? offset : 0;
}

}  // namespace

int square_of_pixel(int origin, int p, int square_size) {
  // A drag can leave the box on the left or top; such pixels count as the first visible square.
  const int pixel = std::max(p, 1);
  // Rounds up: at size 42, pixels 1 to 42 give origin + 1 and pixel 43 gives origin + 2.
  return origin + (pixel + square_size - 1) / square_size;
}

Square square_under(const GameState& s, int x, int y, int square_size) {
  return {square_of_pixel(s.view_column, x, square_size), square_of_pixel(s.view_row, y, square_size)};
}

SquareRange band_squares(const GameState& s, Square anchor, Square release) {
  SquareRange r{std::min(anchor.column, release.column), std::min(anchor.row, release.row),
                std::max(anchor.column, release.column), std::max(anchor.row, release.row)};
  // Only upper limits are applied here; the lower ones rest on the squares coming from
  // square_of_pixel. If the map ends before the first corner, the range is inverted and
  // band_members finds nothing in it.
  r.x1 = std::min(r.x1, s.view_column + kViewSquares);
  r.y1 = std::min(r.y1, s.view_row + kViewSquares);
  r.x2 = std::min(r.x2, s.map_width);
  r.y2 = std::min(r.y2, s.map_height);
  return r;
}

std::vector<std::uint16_t> band_members(const GameState& s, SquareRange range) {
  std::vector<std::uint16_t> members;
  for (int row = range.y1; row <= range.y2; ++row) {
    for (int column = range.x1; column <= range.x2; ++column) {
      const std::uint16_t id = cell(s, column, row);
      // Once the group is full, later units are passed over, so the topmost rows win.
      if (joins_band(s, id) && members.size() < std::size_t(kGroupSelectionSize)) members.push_back(id);
    }
  }
  return members;
}

Square group_centre(const GameState& s, const GroupSelection& group) {
  // Needs at least one member, as the starting values are no real square. The ids are read from
  // index 1, and halves round down: columns 4 and 9 give 6.
  int min_x = kBoxStart, min_y = kBoxStart, max_x = 0, max_y = 0;
  for (int k = 1; k <= group.count; ++k) {
    const UnitRecord& u = unit(s, group.ids[k]);
    min_x = std::min<int>(min_x, u.X);
    min_y = std::min<int>(min_y, u.Y);
    max_x = std::max<int>(max_x, u.X);
    max_y = std::max<int>(max_y, u.Y);
  }
  return {(min_x + max_x) / 2, (min_y + max_y) / 2};
}

void sort_nearest_first(const GameState& s, GroupSelection& group, Square target) {
  for (int i = 1; i <= group.count; ++i) {
    for (int j = i + 1; j <= group.count; ++j) {
      // Equal distances are not swapped with each other, yet their order can still change:
      // distances 5, 5, 1 swap the first with the last, which puts the first 5 behind the second.
      if (squared_distance(unit(s, group.ids[j]), target) < squared_distance(unit(s, group.ids[i]), target))
        std::swap(group.ids[i], group.ids[j]);
    }
  }
}

Square member_destination(const GameState& s, Square member, Square centre, Square target) {
  // Each axis is decided alone, so near a map edge a group may flatten onto the target's column
  // while keeping its rows.
  return {target.column + kept_offset(member.column, centre.column, target.column, s.map_width),
          target.row + kept_offset(member.row, centre.row, target.row, s.map_height)};
}

}  // namespace thalvane
