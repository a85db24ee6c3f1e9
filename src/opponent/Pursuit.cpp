// The three pursuit passes and the attack square.
#include "opponent/Pursuit.h"

#include <cmath>

#include "opponent/Opponent_local.h"
#include "rules/Terrain.h"

namespace thalvane {

namespace {

using opponent_local::computer_id;
using opponent_local::computer_slots;

// Rings of the neighbour offsets, by their first and last entry.
struct Ring {
  int first, last;
};
constexpr Ring kRings[] = {{2, 5}, {6, 9}, {10, 13}, {14, 21}, {22, 37}};

// Attack class by type: (first, last, class). Types not listed have none.
struct ClassRow {
  int first, last, rings;
};
constexpr ClassRow kAttackClasses[] = {
    {20, 20, 1}, {23, 23, 1}, {26, 26, 1}, {30, 30, 1}, {10, 19, 2}, {40, 49, 2},
    {80, 83, 2}, {50, 59, 3}, {86, 89, 3}, {60, 69, 4}, {70, 79, 5},
};

// The types each pass considers: aircraft, then submarines to carriers, then
// all the rest.
bool in_pass(int pass, int type) {
  const bool warship = in_classes(type, TypeClass::submarine, TypeClass::carrier);
  if (pass == 1) return is_aircraft(type);
  if (pass == 2) return warship;
  return !is_aircraft(type) && !warship;
}

bool qualifies(const Game& g, const UnitRecord& u, Square sq) {
  if (!on_map(g.s, sq.column, sq.row) || is_unit_id(cell(g.s, sq.column, sq.row))) return false;
  if (!is_aircraft(u.TIP) && terrain_of(g.s, sq.column, sq.row).land) return false;
  const int dx = sq.column - u.X, dy = sq.row - u.Y;
  return dx * dx + dy * dy <= u.speed * u.speed;
}

struct Pursuer {
  std::uint16_t id = 0;
  Square square;
};

std::optional<Pursuer> first_pursuer(const Game& g, int pass, std::uint16_t target) {
  const UnitRecord& t = unit(g.s, target);
  if (t.X == 0) return std::nullopt;  // sunk meanwhile: nothing is left to go for
  for (int k = 1; k <= computer_slots(g.s); ++k) {
    const UnitRecord& u = unit(g.s, computer_id(k));
    if (u.STANJE == STANJE_TO_PORT || !in_pass(pass, u.TIP) || u.X == 0 || u.acted || !u.exists || !in_reach(u, t)) continue;
    if (const auto sq = attack_square(g, computer_id(k), target)) return Pursuer{computer_id(k), *sq};
  }
  return std::nullopt;
}

void go_for(Game& g, const Pursuer& p) {
  UnitRecord& u = unit(g.s, p.id);
  if (is_aircraft(u.TIP)) {  // a computer aircraft strikes around its goal
    u.X3 = static_cast<std::uint8_t>(p.square.column);
    u.Y3 = static_cast<std::uint8_t>(p.square.row);
  }
  opponent_local::order_to(g, p.id, p.square.column, p.square.row);
}

}  // namespace

int attack_class(int type) {
  for (const ClassRow& row : kAttackClasses) {
    if (type >= row.first && type <= row.last) return row.rings;
  }
  return 0;
}

bool in_reach(const UnitRecord& u, const UnitRecord& target) {
  const int dx = target.X - u.X, dy = target.Y - u.Y;
  const auto d = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
  return d >= 1 && u.speed + u.range_pattern >= d + 1;
}

std::optional<Square> attack_square(const Game& g, std::uint16_t id, std::uint16_t target) {
  const UnitRecord& u = unit(g.s, id);
  const UnitRecord& t = unit(g.s, target);
  for (int r = 0; r < attack_class(u.TIP); ++r) {
    for (int k = kRings[r].first; k <= kRings[r].last; ++k) {
      const NeighbourOffset o = g.types.neighbour_offset(k);
      const Square sq{t.X + o.dx, t.Y + o.dy};
      if (qualifies(g, u, sq)) return sq;
    }
  }
  return std::nullopt;
}

// Each unit found acts and is not found again, so a pass ends after at most
// one order per computer unit.
void PursueTarget(Game& g, std::uint16_t target) {
  if (!is_unit_id(target)) return;
  for (int pass = 1; pass <= 3; ++pass) {
    while (const auto pursuer = first_pursuer(g, pass, target)) go_for(g, *pursuer);
    if (unit(g.s, target).X == 0) return;
  }
}

void PursueListedTargets(Game& g) {
  for (int slot = 1; slot <= kPursuitListSize; ++slot) {
    if (const std::uint16_t target = g.s.AGONIC.ids[slot]) PursueTarget(g, target);
  }
}

}  // namespace thalvane
