// Escorted ships arriving.
#include "rules/Escort.h"

#include "rules/BattleView.h"
#include "rules/Combat.h"
#include "rules/CornerPieces.h"
#include "rules/ScoreEvent.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

bool IsEscortAtDestination(const Game& g, std::uint16_t id) {
  const VictoryRecord& v = g.s.victory[1];
  // The port number is checked against both the ports in play and the array size before it is used
  // as an index; 0 means no match.
  if (!is_players(id) || v.escort_port < 1 || v.escort_port > g.s.port_count || v.escort_port > kMaxPorts) return false;
  const UnitRecord& u = unit(g.s, id);
  const Port& port = g.s.ports[v.escort_port];
  return u.TIP == v.goal_type && u.X == port.column && u.Y == port.row;
}

// A diagonal ship takes its corner pieces along.
void EscortArrives(Game& g, std::uint16_t id) {
  ScoreEvent(g, SCORE_ESCORT_ARRIVED, unit(g.s, id).TIP);
  VictoryRecord& v = g.s.victory[1];
  // Stops at 255 so that the count cannot wrap back to 0.
  if (v.escorted < 255) ++v.escorted;
  view(g).show_unit_information(id, 0);
  const bool two_squares = is_two_square(unit(g.s, id).TIP);
  // Has to come before the squares are taken out of play, which zeroes the position that the
  // corner pieces are worked out from.
  if (two_squares) update_corner_pieces(g, id, CornerMode::remove);
  take_square_out_of_play(g, id);
  if (two_squares) take_square_out_of_play(g, static_cast<std::uint16_t>(id + 100));
}

}  // namespace thalvane
