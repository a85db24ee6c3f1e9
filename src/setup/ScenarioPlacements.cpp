// Fixed placements and named ships.
#include "setup/ScenarioPlacements.h"

#include <algorithm>
#include <array>

#include "rules/UnitCreation.h"
#include "world/MapPlacement.h"
#include "world/ScenarioQueries.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// A square the unit may be put on: on the map and free of other units.
bool free_for(const GameState& s, int id, Square at) {
  if (!on_map(s, at.column, at.row)) return false;
  const std::uint16_t value = cell(s, at.column, at.row);
  // A square that already shows this very unit counts as free, so a unit may be moved onto a
  // square it covers now.
  return !is_unit_id(value) || ship_id(value) == id;
}

int first_unused_of_type(const GameState& s, int type, const std::array<int, 6>& used) {
  for (int id = PLAYER_BASE + 1; id <= PLAYER_BASE + std::min<int>(s.BrBROD, kMaxSlots); ++id) {
    const UnitRecord& u = unit(s, id);
    // Entries of used not yet filled are 0, which matches no unit id. The search runs upwards, so
    // the lowest free id wins, and 0 tells the caller that none is left.
    if (u.exists && u.TIP == type && std::find(used.begin(), used.end(), id) == used.end()) return id;
  }
  return 0;
}

bool move_to(GameState& s, int id, Square at, int heading) {
  const bool two = is_two_square(unit(s, id).TIP);
  const Square second = second_square_at(at.column, at.row, heading);
  // Both squares are tested before the unit is lifted, so a refused move leaves the unit and the
  // map as they were.
  if (!free_for(s, id, at) || (two && !free_for(s, id, second))) return false;
  take_unit_off_map(s, id);
  PlaceUnitAt(s, id, at.column, at.row, heading);
  if (two) PlaceUnitAt(s, id + 100, second.column, second.row, heading);
  return true;
}

std::string square_text(Square at) { return "(" + std::to_string(at.column) + ", " + std::to_string(at.row) + ")"; }

}  // namespace

void place_fixed_units(Game& g, SetupResult& result) {
  const auto& triples = g.s.scenario.fixed_placements;
  if (triples[0].column == 0) return;
  std::array<int, 6> used{};
  for (std::size_t k = 0; k < triples.size(); ++k) {
    const FixedPlacement& t = triples[k];
    if (t.column == 0) continue;
    Square at{t.column, t.row};
    // Only the first square is looked at here; move_to decides later whether the shifted square,
    // and a second one, can be taken.
    if (is_unit_id(cell(g.s, at.column, at.row))) ++at.column;  // once, even onto another unit's square
    const int id = first_unused_of_type(g.s, t.type, used);
    if (id == 0) {
      report_issue(g.s, result, 1, t.type, "no unit of the type is left for the fixed square " + square_text(at));
      continue;
    }
    // The unit is marked before the move is tried, so one whose square proves taken is not offered
    // to a later triple; that triple gets the next unit of the type.
    used[k] = id;
    if (!move_to(g.s, id, at, g.s.scenario.fixed_heading)) {
      report_issue(g.s, result, 1, t.type, "the fixed square " + square_text(at) + " is taken or off the map");
    }
  }
}

void name_scenario_ships(GameState& s) {
  struct Named {
    // A reference, so that the type written in the loop below lands in the scenario record itself.
    std::uint8_t& type_field;
    const ShortString<15>& name;
  };
  const Named named[] = {{s.scenario.named_ship1_type, s.scenario.named_ship1},
                         {s.scenario.named_ship2_type, s.scenario.named_ship2}};
  for (const Named& n : named) {
    if (n.type_field == 0) continue;
    const NamedShip ship = named_ship(n.type_field);
    // The side is read from the field first and then dropped from it: by the + 100 rule, 112
    // becomes 12. Later readers find the bare type.
    if (ship.computers) n.type_field = static_cast<std::uint8_t>(ship.type);
    const int base = ship.computers ? COMPUTER_BASE : PLAYER_BASE;
    const int slots = std::min<int>(ship.computers ? s.Br_PC_BROD : s.BrBROD, kMaxSlots);
    for (int id = base + 1; id <= base + slots; ++id) {
      if (unit(s, id).TIP != ship.type) continue;
      unit(s, id).IME = n.name;
      // Further ships of the type keep their names; when no slot matches, the name is simply not
      // given.
      break;
    }
  }
}

}  // namespace thalvane
