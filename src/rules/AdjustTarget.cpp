// Choosing the square an order actually ends on.
#include <cstdlib>

#include "rules/Orders.h"
#include "world/Units.h"

namespace thalvane {

namespace {

struct SpeedBox {
  int left, right, top, bottom;
  bool contains(int column, int row) const { return left <= column && column <= right && top <= row && row <= bottom; }
};

// The lower edge wins when both are equally near.
int nearer_edge(int low, int high, int v) { return std::abs(low - v) <= std::abs(high - v) ? low : high; }

int clamp_into(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// A target outside the speed box is aimed at on the box edge towards it,
// halfway along the other axis.
Square aim_point(const UnitRecord& u, const SpeedBox& box) {
  if (box.contains(u.X2, u.Y2)) return {u.X2, u.Y2};
  const int dx = u.X2 - u.X, dy = u.Y2 - u.Y;
  if (std::abs(dx) >= std::abs(dy)) {
    return {nearer_edge(box.left, box.right, u.X2), clamp_into(u.Y + dy / 2, box.top, box.bottom)};
  }
  return {clamp_into(u.X + dx / 2, box.left, box.right), nearer_edge(box.top, box.bottom, u.Y2)};
}

struct Chooser {
  const GameState& s;
  std::uint16_t id;
  const UnitRecord& u;
  const ReachMask& mask;

  bool acceptable(int column, int row) const {
    return mask.reachable(column, row) && passes_spacing(s, id, column, row);
  }
  // The offsets of round r around the aim point, cut where they would leave
  // the unit's speed on that axis.
  int low(int aim, int at, int r) const { return std::abs(aim - at - r) > u.speed ? 0 : -r; }
  int high(int aim, int at, int r) const { return std::abs(aim - at + r) > u.speed ? 0 : r; }

  Square search_around(Square aim) const {
    for (int r = 1; r <= 2 * u.speed + 1; ++r) {
      for (int i = low(aim.column, u.X, r); i <= high(aim.column, u.X, r); ++i) {
        for (int j = low(aim.row, u.Y, r); j <= high(aim.row, u.Y, r); ++j) {
          if (acceptable(aim.column + i, aim.row + j)) return {aim.column + i, aim.row + j};
        }
      }
    }
    return {0, 0};
  }
};

}  // namespace

int clamp_column(const GameState& s, int v) { return v < 1 ? 1 : v > s.map_width ? s.map_width : v; }
int clamp_row(const GameState& s, int v) { return v < 1 ? 1 : v > s.map_height ? s.map_height : v; }

bool passes_spacing(const GameState& s, std::uint16_t id, int column, int row) {
  const UnitRecord& u = unit(s, id);
  if (is_players(id) || u.TIP == 20 || u.TIP == 30 || u.STANJE == STANJE_TO_PORT) return true;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (!on_map(s, column + dx, row + dy)) continue;
      const std::uint16_t v = cell(s, column + dx, row + dy);
      if (in_computers_half(v) && is_unit_id(v) && v != id && v != id + 100) return false;
    }
  }
  return true;
}

ReachMask adjust_target(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  const ReachMask mask = find_reach(g, id);
  const SpeedBox box{clamp_column(g.s, u.X - u.speed), clamp_column(g.s, u.X + u.speed), clamp_row(g.s, u.Y - u.speed),
                     clamp_row(g.s, u.Y + u.speed)};
  const Chooser chooser{g.s, id, u, mask};
  const Square aim = aim_point(u, box);
  const Square end = chooser.acceptable(aim.column, aim.row) ? aim : chooser.search_around(aim);
  u.X2 = static_cast<std::uint8_t>(end.column);
  u.Y2 = static_cast<std::uint8_t>(end.row);
  return mask;
}

}  // namespace thalvane
