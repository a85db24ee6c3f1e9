// carry_out_order, step by step.
#include "rules/Orders.h"

#include "rules/BattleView.h"
#include "rules/Combat.h"
#include "rules/Detection.h"
#include "rules/EffectNumbers.h"
#include "rules/EndMission.h"
#include "rules/Escort.h"
#include "rules/PathSearch.h"
#include "rules/Pause.h"
#include "rules/PortCapture.h"
#include "rules/TurnSequence.h"
#include "rules/Victory.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


constexpr int kStepPauseMs = 18;
constexpr int kOrderEndPauseMs = 200;
constexpr int kAircraftVanishMs = 200;
constexpr int kAircraftGoneMs = 900;

// A seen computer aircraft vanishes while it strikes at the point the
// opponent chose, then shows again; it never moves.
void computer_aircraft_strikes(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  const bool seen = u.VID == 1;
  if (seen) {
    pause(g, kAircraftVanishMs);
    u.VID = 0;
    view(g).redraw_unit(id);
    pause(g, kAircraftGoneMs);
  }
  // A seen aircraft has VID 0 while it fires. The result is dropped because carry_out_order
  // returns right after this and toggles no range circle.
  look_around(g, id, ScanMode::firing);
  if (!seen) return;
  u.VID = 1;
  view(g).redraw_unit(id);
}

// path[0] is the starting square, so the steps run from 1. u refers to the live record, so u.X and
// u.Y are the current square at each step.
void execute_path(Game& g, std::uint16_t id, const Path& path, int steps) {
  const UnitRecord& u = unit(g.s, id);
  const bool players = is_players(id);
  if (players) view(g).play_effect(move_effect(u.TIP));
  if (id == g.s.GMARKobj) view(g).show_unit_information(id, 1);
  for (int i = 1; i <= steps; ++i) {
    move_one_step(g, id, {u.X, u.Y}, {path[i].column, path[i].row}, path[i].direction);
    if (is_two_square(u.TIP)) {
      const auto second_id = static_cast<std::uint16_t>(id + 100);
      const UnitRecord& second = unit(g.s, second_id);
      // The second square follows into the square the ship has just left: on the path 5,5 then 6,5
      // then 7,5 it enters 5,5 and then 6,5. The ship must move first, because move_one_step saves
      // the entered cell as POZADINA and would otherwise save the ship's own id.
      move_one_step(g, second_id, {second.X, second.Y}, {path[i - 1].column, path[i - 1].row}, path[i].direction);
    }
    if (players && !is_aircraft(u.TIP) && i < steps) pause(g, kStepPauseMs);
  }
}

// An order without a target moves nothing: the opponent gives such orders to
// units that are only to look around and fire.
void move(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  if (u.X == u.X2 && u.Y == u.Y2) return hide_movement_range(g, id);
  if (is_port_artillery(u.TIP) || u.STANJE == STANJE_HOLDING) return;
  // The highlight has to go before the unit moves: hide_movement_range clears a box around the
  // current square, and move_one_step would carry marked terrain codes into POZADINA.
  if (is_players(id) && g.s.G_MOD_GRUPNI == G_MOD_GRUPNI_NONE && u.SINA == 0) hide_movement_range(g, id);
  if (u.X2 == 0 || u.Y2 == 0) return;
  const ReachMask mask = adjust_target(g, id);
  // Tested again because adjust_target sets the target to 0, 0 when it finds no square to move to.
  if (u.X2 == 0 || u.Y2 == 0) return;
  const Path path = find_path(g.s, {u.X, u.Y}, {u.X2, u.Y2}, u.speed, &mask);
  // An unreached target gives an empty path of length 0, and the unit stays where it is.
  if (const int steps = path_length(path)) execute_path(g, id, path, steps);
}

bool escorted_at_destination(const Game& g, std::uint16_t id) {
  return g.s.victory[1].mission_type == MISSION_ESCORT && is_players(id) && IsEscortAtDestination(g, id);
}

// True when the unit looked around with its range circle shown.
bool fire_step(Game& g, std::uint16_t id) {
  const int type = unit(g.s, id).TIP;
  if (is_transport(type) || is_auxiliary(type) || escorted_at_destination(g, id)) return false;
  return look_around(g, id, ScanMode::firing);
}

void run_port_hooks(Game& g, std::uint16_t id) {
  const bool players = is_players(id);
  CheckPortCapture(g, id, players ? 2 : 1);
  const UnitRecord& u = unit(g.s, id);
  if (!players && u.STANJE != STANJE_HOLDING && g.s.victory[1].mission_type == MISSION_CONQUER_PORTS &&
      g.s.GVREME < 4) {
    HoldPortEarly(g, id);
  }
  if (escorted_at_destination(g, id)) EscortArrives(g, id);
}

// order_done is called before the victory check, and a finished mission ends here without
// selecting another unit. The next unit is selected only outside group mode and for ids that pass
// below_player_slot_90.
void hand_back(Game& g, std::uint16_t id) {
  if (g.order_done) g.order_done(id);
  if (is_players(id)) CheckVictoryNow(g);
  if (g.s.mission_over) return EndMission(g);
  if (g.s.G_MOD_GRUPNI == G_MOD_GRUPNI_NONE && below_player_slot_90(id)) select_next_unit(g);
}

}  // namespace

void carry_out_order(Game& g, std::uint16_t id) {
  if (!is_unit_id(id)) return;
  UnitRecord& u = unit(g.s, id);
  const bool players = is_players(id);
  u.acted = 1;
  view(g).enable_button(ViewButton::repair, false);
  if (players) draw_acted_units_bar(g);
  if (players && is_aircraft(u.TIP)) {  // the square it takes off from is its home this turn
    u.X3 = u.X;
    u.Y3 = u.Y;
  }
  // Computer aircraft leave the sequence here: no move, no port hooks and no hand_back, only the
  // order_done call.
  if (in_computers_half(id) && is_aircraft(u.TIP)) {
    computer_aircraft_strikes(g, id);
    if (g.order_done) g.order_done(id);
    return;
  }
  move(g, id);
  const bool circle_shown = fire_step(g, id);
  if (players) {
    // For the player's units the pause comes before the circle is toggled, so a shown range circle
    // stays visible for another 200 ms.
    pause(g, kOrderEndPauseMs);
    g.s.range_circle_shown = 0;
  }
  if (circle_shown) toggle_range_circle(g, id);
  run_port_hooks(g, id);
  // Clearing the target makes a later order without a new one move nothing. It waits until the
  // move and the port hooks are done.
  u.X2 = u.Y2 = 0;
  hand_back(g, id);
}

}  // namespace thalvane
