// The two victory checks, goal by goal.
#include "rules/Victory.h"

#include "world/Units.h"

namespace thalvane {

namespace {

template <typename Test>
bool any_unit(const GameState& s, int base, int slots, Test test) {
  for (int n = 1; n <= slots && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(s, base + n);
    if (u.exists && test(u)) return true;
  }
  return false;
}

bool any_player_unit(const GameState& s) {
  return any_unit(s, PLAYER_BASE, s.BrBROD, [](const UnitRecord&) { return true; });
}
bool any_computer_unit(const GameState& s) {
  return any_unit(s, COMPUTER_BASE, s.Br_PC_BROD, [](const UnitRecord&) { return true; });
}
bool all_players_acted(const GameState& s) {
  return !any_unit(s, PLAYER_BASE, s.BrBROD, [](const UnitRecord& u) { return !u.acted; });
}
bool all_computers_acted(const GameState& s) {
  return !any_unit(s, COMPUTER_BASE, s.Br_PC_BROD, [](const UnitRecord& u) { return !u.acted; });
}

int count_ports(const GameState& s, int holder) {
  int n = 0;
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p)
    n += s.ports[p].port_class == 1 && s.ports[p].holder == holder;
  return n;
}

int count_sunk(const GameState& s, int first_type, int last_type) {
  int n = 0;
  for (int k = 0; k < s.losses.count && k < kMaxLosses; ++k) {
    const Loss& loss = s.losses.entries[k];
    n += loss.side == 2 && loss.type >= first_type && loss.type <= last_type;
  }
  return n;
}

void end_with(GameState& s, int result) {
  s.mission_over = 1;
  s.mission_result = static_cast<std::uint8_t>(result);
}

// Ends an escort mission when no escorted ship is left, or at its last turn
// once every player unit has acted.
void check_escort(GameState& s) {
  const VictoryRecord& v = s.victory[1];
  const bool escorts_left =
      any_unit(s, PLAYER_BASE, s.BrBROD, [&](const UnitRecord& u) { return u.TIP == v.goal_type; });
  if (!escorts_left || (s.GVREME == v.turns && all_players_acted(s))) end_with(s, result_by_count(v, v.escorted));
}

}  // namespace

// A goal that is not reached by any of the three bounds is a defeat. (The
// result is not left at whatever an earlier mission of a campaign gave.)
int result_by_turn(const VictoryRecord& v, int turn) {
  if (turn <= v.thresholds[0]) return RESULT_MAJOR_VICTORY;
  if (turn <= v.thresholds[1]) return RESULT_VICTORY;
  if (turn <= v.thresholds[2]) return RESULT_MINOR_VICTORY;
  return RESULT_DEFEAT;
}

int result_by_count(const VictoryRecord& v, int n) {
  if (n >= v.thresholds[0]) return RESULT_MAJOR_VICTORY;
  if (n >= v.thresholds[1]) return RESULT_VICTORY;
  if (n >= v.thresholds[2]) return RESULT_MINOR_VICTORY;
  return RESULT_DEFEAT;
}

void CheckVictoryNow(Game& g) {
  GameState& s = g.s;
  const VictoryRecord& v = s.victory[1];
  s.mission_over = 0;
  if (s.mission_result == RESULT_ABORTED) return void(s.mission_over = 1);
  if (!any_player_unit(s)) end_with(s, RESULT_DEFEAT);
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
      if (count_ports(s, 2) == 0) end_with(s, result_by_turn(v, s.GVREME));
      break;
    case MISSION_ELIMINATE_TYPE:
      if (count_sunk(s, v.goal_type, v.goal_type) >= v.goal_count) end_with(s, result_by_turn(v, s.GVREME));
      break;
    case MISSION_ESCORT:
      check_escort(s);
      break;
    case MISSION_DESTROY_ALL:
      if (!any_computer_unit(s)) end_with(s, result_by_turn(v, s.GVREME));
      break;
    default:
      break;
  }
}

// Goal 6 (sink as many transports as possible) ends at the end of its last
// turn, byte 10, and counts the computer's transports sunk.
void CheckVictoryEndOfTurn(Game& g) {
  GameState& s = g.s;
  const VictoryRecord& v = s.victory[1];
  s.mission_over = 0;
  if (!any_player_unit(s)) return end_with(s, RESULT_DEFEAT);
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
      if (s.GVREME == v.thresholds[2]) end_with(s, RESULT_DEFEAT);
      break;
    case MISSION_DEFEND_PORTS:
      if (s.GVREME == v.turns && all_computers_acted(s)) end_with(s, result_by_count(v, count_ports(s, 1)));
      break;
    case MISSION_ESCORT:
      check_escort(s);
      break;
    case MISSION_DESTROY_ALL:
      if (s.GVREME >= v.thresholds[2]) end_with(s, any_computer_unit(s) ? RESULT_DEFEAT : RESULT_MINOR_VICTORY);
      break;
    case MISSION_SINK_TRANSPORTS:
      if (s.GVREME >= v.turns) end_with(s, result_by_count(v, count_sunk(s, 1, 9)));
      break;
    default:
      break;
  }
}

}  // namespace thalvane
