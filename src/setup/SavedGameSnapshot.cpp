// What a save holds of the running game.
#include <algorithm>
#include <cstdlib>

#include "rules/Terrain.h"
#include "setup/SavedGameFormat.h"
#include "world/Grid.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Copies the running game into a SavedGame without changing the game. snapshot_game fills one
// value in three passes: single variables, then the loss, campaign, port and ghost tables, then
// the unit records in file order. Unit records pass through ghost_adjusted_terrain, so a ghost
// marker on a unit's square is folded into the saved POZADINA while the live record keeps its own.
void snapshot_variables(const GameState& s, int stored_turn, SavedGame& v) {
  v.game_type = s.TIP_IGRE;
  // Only the low byte survives: turn 300 is stored as 44.
  v.turn = static_cast<std::uint8_t>(stored_turn & 0xFF);
  v.group_count = s.group_count;
  v.scenario_number = s.BR_SCEN;
  v.points_negative = s.PARE_JA < 0 ? 1 : 0;
  v.difficulty = s.difficulty;
  v.scenario_key = s.IDX_SCEN;
  v.player_nation = s.player_nation;
  v.computer_nation = s.computer_nation;
  // Sign and size are stored apart: PARE_JA -250 becomes points 250 with points_negative 1, and
  // zero counts as not negative.
  v.points = static_cast<std::uint16_t>(std::abs(s.PARE_JA));
  v.PARE_PC = s.PARE_PC;
  v.map_number = s.BB_MAPE;
  v.BrBROD = s.BrBROD;
  v.Br_PC_BROD = s.Br_PC_BROD;
  v.escorted = s.victory[1].escorted;
  v.BOD = s.BOD;
  v.fleet_value = s.computer_fleet_value;
}

void snapshot_tables(const GameState& s, SavedGame& v) {
  v.losses = s.losses;
  v.campaign = s.campaign;
  for (int p = 1; p <= kMaxPorts; ++p) {
    const Port& port = s.ports[p];
    // A port with column 0 is not on the map; skipping it leaves its entry all zero, whatever its
    // other fields hold.
    if (port.column == 0) continue;
    v.ports[p] = {port.port_class, port.holder, port.first_holder, port.once_held};
  }
  v.ghosts = s.ghosts.entries;
  for (int k = 0; k < kGhostEntries; ++k) {
    const GhostMarker& g = v.ghosts[k];
    // The product is above zero only when both coordinates are set, so no terrain is looked up for
    // an empty entry, which keeps 0.
    if (g.column * g.row > 0) v.ghost_terrain[k] = terrain_code(s, g.column, g.row);
  }
}

UnitRecord saved_record(const GameState& s, int id) {
  UnitRecord u = unit(s, id);
  u.id = static_cast<std::uint16_t>(id);
  // kNoGhostTerrain means that no marker applies, and the copy keeps the POZADINA it came with.
  if (const std::uint16_t terrain = ghost_adjusted_terrain(s, id); terrain != kNoGhostTerrain) u.POZADINA = terrain;
  return u;
}

// A second square keeps only its square, heading, VID, TIP, POZADINA, BMP
// and ISPOD.
UnitRecord saved_second_square(const GameState& s, int id) {
  // Going through saved_record lets a ghost under the second square change that square's POZADINA
  // on its own, apart from the first square's.
  const UnitRecord full = saved_record(s, id);
  UnitRecord u;
  u.id = full.id;
  u.X = full.X, u.Y = full.Y, u.heading = full.heading, u.VID = full.VID, u.TIP = full.TIP;
  u.POZADINA = full.POZADINA, u.BMP = full.BMP, u.ISPOD = full.ISPOD;
  return u;
}

void snapshot_units(const GameState& s, SavedGame& v) {
  const auto add_side = [&](int base, int slots) {
    // Slots are saved whether or not their unit still exists. With three slots, the second a
    // two-square ship, the order is base + 1, base + 2, base + 102, base + 3.
    for (int id = base + 1; id <= base + std::min(slots, kMaxSlots); ++id) {
      v.units.push_back(saved_record(s, id));
      if (is_two_square(unit(s, id).TIP)) v.units.push_back(saved_second_square(s, id + 100));
    }
  };
  add_side(PLAYER_BASE, s.BrBROD);
  add_side(COMPUTER_BASE, s.Br_PC_BROD);
}

}  // namespace

bool parks_on_a_unit(const UnitRecord& u) { return is_aircraft(u.TIP) && is_unit_id(u.POZADINA); }

std::uint16_t ghost_adjusted_terrain(const GameState& s, int id) {
  const UnitRecord& u = unit(s, id);
  if (parks_on_a_unit(u)) return kNoGhostTerrain;  // the terrain lies under the unit below
  const int count = std::min(s.ghosts.count(), kMaxGhosts);
  std::uint16_t adjusted = kNoGhostTerrain;
  // Markers count from 1, so entry 0 is never compared.
  for (int k = 1; k <= count; ++k) {
    const GhostMarker& ghost = s.ghosts.entries[static_cast<std::size_t>(k)];
    if (ghost.column != u.X || ghost.row != u.Y) continue;
    // POZADINA 304 under a marker of value 5 becomes 4 + 500 = 504. Each match starts again from
    // the unit's own POZADINA, so several markers do not add up.
    adjusted = static_cast<std::uint16_t>(u.POZADINA % 100 + 100 * ghost.value);
  }
  return adjusted;
}

SavedGame snapshot_game(const GameState& s, int stored_turn) {
  SavedGame v;
  snapshot_variables(s, stored_turn, v);
  snapshot_tables(s, v);
  snapshot_units(s, v);
  return v;
}

}  // namespace thalvane
