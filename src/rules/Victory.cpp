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

// A turn limit is reached on its turn and stays reached after it (a game
// loaded past it); a limit of 0 sets none.
bool reached(int turn, int last_turn) { return last_turn != 0 && turn >= last_turn; }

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

bool escorts_left(const GameState& s) {
  const VictoryRecord& v = s.victory[1];
  return any_unit(s, PLAYER_BASE, s.BrBROD, [&](const UnitRecord& u) { return u.TIP == v.goal_type; });
}

// Ends an escort mission when no escorted ship is left, or in its last turn
// once every player unit has acted; `phase_over` is the end of the turn,
// which ends its last turn whatever has acted.
void check_escort(GameState& s, bool phase_over) {
  const VictoryRecord& v = s.victory[1];
  const bool out_of_time = reached(s.GVREME, v.turns) && (phase_over || all_players_acted(s));
  if (!escorts_left(s) || out_of_time) end_with(s, result_by_count(v, v.escorted));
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
      check_escort(s, false);
      break;
    case MISSION_DESTROY_ALL:
      if (!any_computer_unit(s)) end_with(s, result_by_turn(v, s.GVREME));
      break;
    default:
      break;
  }
}

// Every goal with a turn limit ends at the end of its last turn, whoever has
// or has not acted: waiting for every unit to have acted let one unit that
// never acts hold a mission open for ever. Goal 6 (sink as many transports
// as possible) counts the computer's transports sunk.
void CheckVictoryEndOfTurn(Game& g) {
  GameState& s = g.s;
  const VictoryRecord& v = s.victory[1];
  s.mission_over = 0;
  if (!any_player_unit(s)) return end_with(s, RESULT_DEFEAT);
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
      if (reached(s.GVREME, v.thresholds[2])) end_with(s, RESULT_DEFEAT);
      break;
    case MISSION_DEFEND_PORTS:
      if (reached(s.GVREME, v.turns)) end_with(s, result_by_count(v, count_ports(s, 1)));
      break;
    case MISSION_ESCORT:
      check_escort(s, true);
      break;
    case MISSION_DESTROY_ALL:
      if (reached(s.GVREME, v.thresholds[2]))
        end_with(s, any_computer_unit(s) ? RESULT_DEFEAT : RESULT_MINOR_VICTORY);
      break;
    case MISSION_SINK_TRANSPORTS:
      if (reached(s.GVREME, v.turns)) end_with(s, result_by_count(v, count_sunk(s, 1, 9)));
      break;
    default:
      break;
  }
}

}  // namespace thalvane
