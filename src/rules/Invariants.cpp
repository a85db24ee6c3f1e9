// The invariant checks, one function per kind.
#include "rules/Invariants.h"

#include <cstdlib>

#include "rules/Terrain.h"
#include "world/Grid.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using Problems = std::vector<std::string>;

// The number is the raw unit id, so a second square is reported under its own id, which is the
// ship's id plus 100.
std::string id_text(int id) { return "unit " + std::to_string(id); }
std::string square_text(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

// The cell shows id, or an aircraft standing on top of id.
bool holds(const GameState& s, int column, int row, int id) {
  const std::uint16_t v = cell(s, column, row);
  if (v == id) return true;
  // v must pass is_unit_id before it is used to look up a record, since a cell may also hold a
  // terrain code. A ship with an aircraft above it still counts as held, because the aircraft's
  // POZADINA keeps the ship's id.
  return is_unit_id(v) && is_aircraft(unit(s, v).TIP) && unit(s, v).POZADINA == id;
}

// Serves first and second squares alike, as check_second_square passes id + 100. A position off
// the map ends the check at once, so the cell is not read with coordinates outside the map.
void check_square(const GameState& s, int id, Problems& out) {
  const UnitRecord& u = unit(s, id);
  if (!on_map(s, u.X, u.Y)) return out.push_back(id_text(id) + " stands off the map at " + square_text(u.X, u.Y));
  if (!holds(s, u.X, u.Y, id))
    out.push_back(id_text(id) + " at " + square_text(u.X, u.Y) + ": the cell holds " +
                  std::to_string(cell(s, u.X, u.Y)));
  if (is_unit_id(u.POZADINA) && !is_aircraft(u.TIP))
    out.push_back(id_text(id) + " has a unit id under it and is no aircraft");
}

void check_second_square(const GameState& s, int id, Problems& out) {
  const UnitRecord& ship = unit(s, id);
  const UnitRecord& second = unit(s, id + 100);
  // X 0 means the square is not on the map. Returning here gives one clear line instead of further
  // complaints about a position that does not exist.
  if (second.X == 0) return out.push_back(id_text(id) + " has no second square on the map");
  check_square(s, id + 100, out);
  // Beside means one king move away: at most 1 apart on each axis and not the same square. For a
  // ship at 10,10 a second square at 11,11 passes, while 12,10 and 10,10 are reported.
  if (std::abs(second.X - ship.X) > 1 || std::abs(second.Y - ship.Y) > 1 ||
      (second.X == ship.X && second.Y == ship.Y)) {
    out.push_back(id_text(id) + ": second square " + square_text(second.X, second.Y) + " is not beside the ship");
  }
}

void check_figures(const Game& g, int id, Problems& out) {
  const UnitRecord& u = unit(g.s, id);
  const TypeRecord& type = g.types.type(u.TIP);
  if (u.PALJBA > type.shots_per_turn) out.push_back(id_text(id) + " has " + std::to_string(u.PALJBA) + " shots");
  // A unit in play must have at least 1 point of armour; exactly full_armour still passes.
  if (u.oklop == 0 || u.oklop > type.full_armour) out.push_back(id_text(id) + " has armour " + std::to_string(u.oklop));
}

void check_terrain(const GameState& s, int id, Problems& out) {
  const UnitRecord& u = unit(s, id);
  if (is_aircraft(u.TIP) || is_port_artillery(u.TIP)) return;
  if (terrain_of(s, u.X, u.Y).land) out.push_back(id_text(id) + " is a ship on land at " + square_text(u.X, u.Y));
}

void check_units(const Game& g, Problems& out) {
  for (int id = kFirstUnitId; id <= kLastUnitId; ++id) {
    const UnitRecord& u = unit(g.s, id);
    // Second squares are skipped here because check_second_square covers them through their ship.
    if (is_second_square(id) || !u.exists) continue;
    check_figures(g, id, out);
    // A unit that exists may be off the map with X 0. Its shots and armour are checked all the
    // same, but the position checks need a square.
    if (u.X == 0) continue;
    check_square(g.s, id, out);
    check_terrain(g.s, id, out);
    if (is_two_square(u.TIP)) check_second_square(g.s, id, out);
  }
}

// Every id in the grid names a unit standing there (a second square: of a
// ship in play).
void check_grid(const GameState& s, Problems& out) {
  // Goes from the cells to the records, the opposite way to check_square, so it finds an id left
  // behind in a cell its unit has moved away from. The loops run over the whole grid capacity, not
  // just the current map's size.
  for (int column = 1; column <= kMapCapacity; ++column) {
    for (int row = 1; row <= kMapCapacity; ++row) {
      const std::uint16_t v = s.grid[column][row];
      if (v < 60000) continue;
      // A value of 60000 or more that is no unit id is reported too. For a second square, exists
      // comes from its ship's record but the position from its own.
      const bool standing =
          is_unit_id(v) && unit(s, ship_id(v)).exists && unit(s, v).X == column && unit(s, v).Y == row;
      if (!standing)
        out.push_back("cell " + square_text(column, row) + " holds " + std::to_string(v) +
                      ", which does not stand there");
    }
  }
}

void check_capacity(const char* table, int count, int capacity, Problems& out) {
  if (count > capacity)
    out.push_back(std::string(table) + " holds " + std::to_string(count) + " of " + std::to_string(capacity));
}

void check_tables(const GameState& s, Problems& out) {
  check_capacity("player slots", s.BrBROD, kMaxSlots, out);
  check_capacity("computer slots", s.Br_PC_BROD, kMaxSlots, out);
  check_capacity("groups", s.group_count, kMaxGroups, out);
  check_capacity("ports", s.port_count, kMaxPorts, out);
  check_capacity("losses", s.losses.count, kMaxLosses, out);
  check_capacity("ghost markers", s.ghosts.count(), kMaxGhosts, out);
  check_capacity("target list", s.AODSTREL.count, kTargetListSize, out);
  check_capacity("pursuit list", s.AGONIC.count, kPursuitListSize, out);
  check_capacity("group selection", s.group_selection.count, kGroupSelectionSize, out);
  for (int k = 1; k <= kMaxGroups; ++k)
    check_capacity("group members", s.groups[k].BrBRODOVA_U_GR, kMaxGroupMembers, out);
  // Counts the non-zero ids over the whole list, so gaps are allowed: an id, a 0 and another id
  // agree with a count of 2.
  int pursued = 0;
  for (int k = 1; k <= kPursuitListSize; ++k) pursued += s.AGONIC.ids[k] != 0;
  if (pursued != s.AGONIC.count)
    out.push_back("pursuit list counts " + std::to_string(s.AGONIC.count) + " but holds " + std::to_string(pursued));
}

}  // namespace

// All three passes run whatever the earlier ones found, and one mistake can give several lines: a
// record moved without its cell shows up in check_units and again in check_grid.
std::vector<std::string> check_invariants(const Game& g) {
  Problems out;
  check_units(g, out);
  check_grid(g.s, out);
  check_tables(g.s, out);
  return out;
}

}  // namespace thalvane
