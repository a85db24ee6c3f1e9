// A unit whose armour is gone: the score, the log, the map, its group, the
// pursuit list and the losses list.
#include <cassert>

#include "rules/BattleView.h"
#include "rules/Combat.h"
#include "rules/CornerPieces.h"
#include "rules/ScoreEvent.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "rules/UnitText.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


// Reads X and Y for the text, so it has to run before the unit's square is taken out of play,
// which zeroes both.
void log_loss(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const char* what = is_aircraft(u.TIP) ? "destroyed" : "sank";
  view(g).insert_log_line(unit_label(g, id) + "     " + what + " at " + std::to_string(u.X) + "-" +
                          std::to_string(u.Y));
}

// Slots run from 1 and are zeroed in place, so the list may have gaps. The loop goes on after a
// match and so clears duplicates too; the check on count keeps it from dropping below zero.
void drop_from_pursuit_list(PursuitList& list, std::uint16_t id) {
  for (int slot = 1; slot <= kPursuitListSize; ++slot) {
    if (list.ids[slot] != id) continue;
    list.ids[slot] = 0;
    if (list.count > 0) --list.count;
  }
}

void take_square_off(Game& g, std::uint16_t id) {
  const Square sq = take_square_out_of_play(g, id);
  view(g).update_minimap_square(sq.column, sq.row, sq.column, sq.row);
}

// A group left without members is reset to a free group.
void leave_group(GameState& s, const UnitRecord& u) {
  if (u.GRUPA == 0) return;
  assert(u.GRUPA <= kMaxGroups);
  Group& group = s.groups[u.GRUPA];
  // With two members the count drops to 1 and the group is kept; with one it drops to 0 and the
  // reset below follows. A count already at 0 also ends in the reset.
  if (group.BrBRODOVA_U_GR > 0) --group.BrBRODOVA_U_GR;
  if (group.BrBRODOVA_U_GR > 0) return;
  group.SEKTOR_GRUPE = 0;
  group.ZONA_GRUPE = 0;
  group.TIP_SEKTORA_GRUPE = SEKTOR_H;
  group.BRODOVI = {};
  group.T = 0;
  group.T_U_ZONI = 0;
}

// The list holds 101 losses; later ones are not recorded.
void record_loss(LossesList& losses, int type, bool players) {
  if (losses.count >= kMaxLosses) return;
  // Entries fill from index 0, so count is also the next free index. The second field is 1 for a
  // loss of the player and 2 for one of the computer.
  losses.entries[losses.count++] = Loss{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(players ? 1 : 2)};
}

}  // namespace

// Copies the square first, because X and Y are zeroed here and the caller may still need them for
// the minimap. The map is restored and redrawn while the record still holds its coordinates.
Square take_square_out_of_play(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  const Square sq{u.X, u.Y};
  u.VID = 0;
  restore_square(g.s, id);
  view(g).redraw_square(sq.column, sq.row);
  u.X = u.Y = 0;
  u.exists = 0;
  return sq;
}

void destroy_unit(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  const bool players = is_players(id);
  ScoreEvent(g, players ? SCORE_UNIT_LOST : SCORE_ENEMY_SUNK, u.TIP);
  if (players) log_loss(g, id);
  view(g).show_unit_information(id, 0);
  // The corner pieces follow from the ship's square and heading, so they go before take_square_off
  // zeroes the coordinates.
  if (is_two_square(u.TIP)) update_corner_pieces(g, id, CornerMode::remove);
  if (players) drop_from_pursuit_list(g.s.AGONIC, id);
  take_square_off(g, id);
  if (!players && !is_port_artillery(u.TIP)) leave_group(g.s, u);
  // The second half of a two-square ship has its own record at id + 100. Testing u.TIP here still
  // works because taking a square out of play leaves the type alone.
  if (is_two_square(u.TIP)) take_square_off(g, static_cast<std::uint16_t>(id + 100));
  if (!is_port_artillery(u.TIP)) record_loss(g.s.losses, u.TIP, players);
  if (players) draw_acted_units_bar(g);
}

}  // namespace thalvane
