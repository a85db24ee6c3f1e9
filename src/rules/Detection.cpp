// The look-around, its tints, the target list and new contacts.
#include "rules/Detection.h"

#include "rules/BattleView.h"
#include "rules/Combat.h"
#include "rules/CornerPieces.h"
#include "rules/RangePatterns.h"
#include "rules/Terrain.h"
#include "rules/UnitText.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


// Tint digits: 0 none, 1 radar, 2 sonar, 3 air over land, 4 sonar and air.
int new_tint(int tint, bool sonar, bool air_over_land) {
  // Air over land outranks the sonar flag: on a square already tinted 2 or 4 it gives 4, on 0, 1
  // or 3 it gives 3.
  if (air_over_land) return (tint == 2 || tint == 4) ? 4 : 3;
  switch (tint) {
    case 2:
      return 2;
    case 3:
      return sonar ? 4 : 3;
    case 4:
      return 4;
    // Tints 0 and 1 end here: sonar turns either into 2, anything else gives radar. A later radar
    // scan never lowers a 2, 3 or 4, so the order in which units scan loses no sonar or air tint.
    default:
      return sonar ? 2 : 1;
  }
}

// The code keeps its tile and units digit; the range mark is dropped.
void tint_square(Game& g, const UnitRecord& scanner, int column, int row) {
  const std::uint16_t code = terrain_code(g.s, column, row);
  const CellDescription d = decode_code(code);
  const bool sonar = g.types.in_anti_submarine_set(scanner.TIP);
  const int tint = new_tint(d.detection, sonar, d.land && g.types.in_air_set(scanner.TIP));
  // The tint is the tens digit: tile 12, tint 2 and units digit 3 give 1223. The units digit must
  // survive, since it counts the square's corner pieces.
  set_terrain_code(g.s, column, row, static_cast<std::uint16_t>(d.tile * 100 + tint * 10 + d.units_digit));
}

// Writing the code without a tens digit sets the tint to 0, whichever unit put it there; tile and
// units digit stay, so 1223 becomes 1203.
void clear_tint(Game& g, int column, int row) {
  const CellDescription d = decode_code(terrain_code(g.s, column, row));
  set_terrain_code(g.s, column, row, static_cast<std::uint16_t>(d.tile * 100 + d.units_digit));
}

void scan_square_for_player(Game& g, std::uint16_t id, ScanMode mode, int column, int row) {
  const std::uint16_t v = cell(g.s, column, row);
  if (mode == ScanMode::firing) {
    if (is_enemy_of_player(v)) add_target(g, id, v, TargetSide::computers);
    tint_square(g, unit(g.s, id), column, row);
  } else {
    clear_tint(g, column, row);
  }
  view(g).redraw_square(column, row);
}

// The computer's scan only collects targets: it neither tints nor redraws, so nothing on the map
// shows the player where it looked.
void scan_square_for_computer(Game& g, std::uint16_t id, int column, int row) {
  const std::uint16_t v = cell(g.s, column, row);
  if (is_unit_id(v) && below_computers_half(v)) add_target(g, id, v, TargetSide::players);
}

void scan_pattern(Game& g, std::uint16_t id, ScanMode mode) {
  const Square centre = look_around_centre(g.s, id);
  const int pattern = unit(g.s, id).range_pattern;
  // Walks the whole square of offsets up to kRangeReach around the centre and lets the unit's
  // pattern pick from it. Squares beyond the map edge are skipped before any cell is read.
  for (int dy = -kRangeReach; dy <= kRangeReach; ++dy) {
    for (int dx = -kRangeReach; dx <= kRangeReach; ++dx) {
      const int column = centre.column + dx, row = centre.row + dy;
      if (!pattern_covers(pattern, dx, dy) || !on_map(g.s, column, row)) continue;
      if (in_players_half(id)) {
        scan_square_for_player(g, id, mode, column, row);
      } else {
        scan_square_for_computer(g, id, column, row);
      }
    }
  }
}

bool is_listed(const TargetList& list, std::uint16_t id) {
  // Entries start at index 1. The second bound keeps the read inside the list even if count were
  // larger than its size.
  for (int k = 1; k <= list.count && k <= kTargetListSize; ++k) {
    if (list.ids[k] == id) return true;
  }
  return false;
}

}  // namespace

Square look_around_centre(const GameState& s, std::uint16_t id) {
  const UnitRecord& u = unit(s, id);
  if (is_aircraft(u.TIP) && in_computers_half(id)) return {u.X3, u.Y3};
  return {u.X, u.Y};
}

bool can_engage(const TypeCatalogue& types, int attacker_type, int target_type) {
  // Each test can only rule a pair out; a target that is neither submarine, aircraft nor port
  // artillery can be engaged by every type.
  if (is_submarine(target_type) && !types.in_anti_submarine_set(attacker_type)) return false;
  if (is_aircraft(target_type) && !types.in_air_set(attacker_type) && attacker_type != 72 && attacker_type != 82) {
    return false;
  }
  return !(is_port_artillery(target_type) && is_submarine(attacker_type));
}

// A unit off the map looks at nothing: its pattern would be read around (0, 0).
bool look_around(Game& g, std::uint16_t id, ScanMode mode) {
  g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
  if (!unit(g.s, id).exists) return false;
  // The old targets are dropped only once the unit is known to exist; for a missing unit the list
  // stays as it was, though the game mode has already been set.
  g.s.AODSTREL = TargetList{};
  if (look_around_centre(g.s, id).column == 0) return false;
  scan_pattern(g, id, mode);
  // Clearing stops here, before the range circle and the attack, so it can be run for every unit
  // at the end of a phase without a shot being fired.
  if (mode == ScanMode::clearing) return false;
  toggle_range_circle(g, id);
  if (in_players_half(id)) g.s.range_circle_shown = 1;
  if (g.s.AODSTREL.count > 0) attack(g, id);
  return true;
}

void add_target(Game& g, std::uint16_t scanner, std::uint16_t found, TargetSide side) {
  const int base = side == TargetSide::players ? PLAYER_BASE : COMPUTER_BASE;
  // Second halves have ids 100 above their ship: base + 103 becomes base + 3, while base + 3
  // stays. Together with the is_listed test this enters a two-square ship once, even when both its
  // squares are scanned.
  const auto main_id = static_cast<std::uint16_t>(found > base + 100 ? found - 100 : found);
  if (!can_engage(g.types, unit(g.s, scanner).TIP, unit(g.s, found).TIP)) return;
  TargetList& list = g.s.AODSTREL;
  if (is_listed(list, main_id) || list.count >= kTargetListSize) return;
  list.ids[++list.count] = main_id;
}

void new_contact(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  // A unit already visible returns here, so it is reported once per sighting. The return also
  // stands before the first range circle toggle, which keeps the two toggles paired.
  if (u.VID == 1 || !u.exists) return;
  toggle_range_circle(g, g.s.GMARKobj);
  u.VID = 1;
  view(g).redraw_unit(id);
  view(g).update_minimap_square(u.X, u.Y, u.X, u.Y);
  if (is_two_square(u.TIP)) {
    // The second half has its own VID and square, so it must be made visible and drawn separately.
    UnitRecord& second = unit(g.s, id + 100);
    second.VID = 1;
    view(g).redraw_unit(static_cast<std::uint16_t>(id + 100));
    view(g).update_minimap_square(second.X, second.Y, second.X, second.Y);
    update_corner_pieces(g, id, CornerMode::add);
  }
  // Second toggle of the pair around the drawing: the marked unit's range circle ends in the state
  // it had before.
  toggle_range_circle(g, g.s.GMARKobj);
  view(g).insert_log_line("New contact: " + unit_label(g, id));
}

}  // namespace thalvane
