// Repair and Stand.
#include "rules/Repair.h"

#include <algorithm>
#include <cstdlib>

#include "rules/BattleView.h"
#include "rules/EffectNumbers.h"
#include "rules/EndMission.h"
#include "rules/MovementRange.h"
#include "rules/Orders.h"
#include "rules/Rules_local.h"
#include "rules/TurnSequence.h"
#include "rules/UnitText.h"
#include "rules/Victory.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using rules_local::record_or_null;

// Handles two orders for the marked unit: repairing it and letting it stand. repair_amount looks
// for an auxiliary beside the unit and only then for a player's port under it; both the button
// state and the repair itself rest on that answer. Repair marks the unit as acted and checks for
// victory before moving on, while standing goes through the ordinary order path.
bool near(const UnitRecord& a, int column, int row) { return std::abs(a.X - column) < 2 && std::abs(a.Y - row) < 2; }

bool beside(const GameState& s, const UnitRecord& aux, std::uint16_t id) {
  const UnitRecord& u = unit(s, id);
  // The unit's own square is left out, so an auxiliary does not count as beside itself.
  if (near(aux, u.X, u.Y) && (aux.X != u.X || aux.Y != u.Y)) return true;
  if (!is_two_square(u.TIP)) return false;
  // The second half of a two-square ship has its own record at id + 100.
  const UnitRecord& second = unit(s, id + 100);
  return near(aux, second.X, second.Y);
}

int auxiliary_amount(int type) { return (type == 90 || type == 93) ? 2 : type == 96 ? 3 : 0; }

bool stands_on(const GameState& s, std::uint16_t id, const Port& p) {
  const UnitRecord& u = unit(s, id);
  if (u.X == p.column && u.Y == p.row) return true;
  return is_two_square(u.TIP) && unit(s, id + 100).X == p.column && unit(s, id + 100).Y == p.row;
}

void log_repair(Game& g, std::uint16_t id, int amount) {
  view(g).insert_log_line("           repaired for " + std::to_string(amount) + " armor");
  view(g).insert_log_line(unit_label(g, id));
}

}  // namespace

int repair_amount(const Game& g, std::uint16_t id) {
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& aux = unit(g.s, PLAYER_BASE + n);
    // The first auxiliary in slot order settles the amount: a type 90 in slot 3 gives 2 even if a
    // type 96 in slot 7 is also beside the unit.
    if (aux.exists && is_auxiliary(aux.TIP) && beside(g.s, aux, id)) return auxiliary_amount(aux.TIP);
  }
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    if (g.s.ports[p].holder == 1 && stands_on(g.s, id, g.s.ports[p])) return 2;
  }
  return 0;
}

void update_repair_button(Game& g, std::uint16_t id) {
  const UnitRecord* u = record_or_null(g.s, id);
  // The null test comes first because the later terms read through u.
  const bool may_repair = u && !u->acted && !is_aircraft(u->TIP) && u->oklop < g.types.type(u->TIP).full_armour &&
                          repair_amount(g, id) != 0;
  view(g).enable_button(ViewButton::repair, may_repair);
}

void repair(Game& g) {
  const std::uint16_t id = g.s.GMARKobj;
  UnitRecord* u = record_or_null(g.s, id);
  if (g.s.G_MOD_GRUPNI != G_MOD_GRUPNI_NONE || !u) return;
  const int missing = g.types.type(u->TIP).full_armour - u->oklop;
  // Capped by the missing armour: with 9 of 10 left, an offer of 3 adds 1. The lower bound of 0
  // keeps armour above the full value from being reduced.
  const int amount = std::max(0, std::min(repair_amount(g, id), missing));
  u->oklop = static_cast<std::uint8_t>(u->oklop + amount);
  log_repair(g, id, amount);
  view(g).show_unit_information(id, 1);
  view(g).enable_button(ViewButton::repair, false);
  hide_movement_range(g, id);
  u->acted = 1;
  draw_acted_units_bar(g);
  CheckVictoryNow(g);
  // Returning here keeps a finished mission from selecting another unit.
  if (g.s.mission_over) return EndMission(g);
  if (g.s.G_MOD_GRUPNI == G_MOD_GRUPNI_NONE && below_player_slot_90(id)) select_next_unit(g);
}

void stand(Game& g) {
  // Played before the checks, so a press that is refused still clicks.
  view(g).play_effect(EFFECT_CLICK);  // the Stand button
  const std::uint16_t id = g.s.GMARKobj;
  if (view(g).air_panel_shown() || id < PLAYER_BASE) return;
  if (g.s.G_MOD_IGRE != G_MOD_IGRE_ORDERS || g.s.G_MOD_GRUPNI != G_MOD_GRUPNI_NONE) return;
  UnitRecord* u = record_or_null(g.s, id);
  if (!u || !u->exists || u->acted) return;
  // The destination is set to the unit's own square, so the order carries no move.
  u->X2 = u->X;
  u->Y2 = u->Y;
  carry_out_order(g, id);
}

}  // namespace thalvane
