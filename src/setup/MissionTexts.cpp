// The texts of a mission, from its victory records and scenario.
#include "setup/MissionTexts.h"

#include "world/PlaceNames.h"

namespace thalvane {

namespace {

// Builds the mission strings from a victory record, mostly by switching on its mission type. The
// same fields mean different things by type: the thresholds are turns for some missions, and ports
// or ships for others, so each text must pick the field that fits its type. Nothing here changes
// the game state.
bool limited_by_byte10(int type) {
  return type == MISSION_DEFEND_PORTS || type == MISSION_ESCORT || type == MISSION_SINK_TRANSPORTS;
}

// A count of 0 takes the plural as well; the s is simply appended to the catalogue name.
std::string goal_units(const TypeCatalogue& types, const VictoryRecord& v) {
  return types.type(v.goal_type).name.str() + (v.goal_count == 1 ? "" : "s");
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

std::string objective_text(const GameState& s, const TypeCatalogue& types, const VictoryRecord& v) {
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
      return "Conquer all enemy major ports";
    case MISSION_DEFEND_PORTS:
      return "Defend your major ports for " + number(v.turns) + " turns";
    case MISSION_ELIMINATE_TYPE:
      return "Eliminate " + number(v.goal_count) + " enemy " + goal_units(types, v);
    case MISSION_ESCORT:
      // The number of ships is the middle threshold, the one threshold_lines shows for a plain
      // victory.
      return "Escort your " + number(v.thresholds[1]) + " " + goal_units(types, v) + " to the Port " +
             place_name(s, v.escort_port) + " in " + number(v.turns) + " turns";
    case MISSION_DESTROY_ALL:
      return "Destroy all enemy units.";
    case MISSION_SINK_TRANSPORTS:
      return "Destroy as many as possible enemy transporters in " + number(v.turns) + " turns";
    default:
      return "";
  }
}

std::string time_limit_text(const VictoryRecord& v) {
  // For port defence and escort thresholds[1] counts ports or ships, so their limit has to come
  // from turns. A conquest with thresholds {10, 15, 20} reads "15 TURNS".
  return number(limited_by_byte10(v.mission_type) ? v.turns : v.thresholds[1]) + " TURNS";
}

std::array<std::string, 3> threshold_lines(const VictoryRecord& v) {
  std::string unit;
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
    case MISSION_DESTROY_ALL:
      unit = " TURNS";
      break;
    case MISSION_DEFEND_PORTS:
      unit = " FRIENDLY PORTS";
      break;
    case MISSION_ESCORT:
      unit = " ESCORTED SHIPS";
      break;
    // The unit stays empty here, so the three lines are bare numbers.
    default:
      break;
  }
  return {number(v.thresholds[0]) + unit, number(v.thresholds[1]) + unit, number(v.thresholds[2]) + unit};
}

// Turns 0 and 1 therefore read the same.
std::string turn_line(int turn) { return number(turn == 0 ? 1 : turn) + ". TURN"; }

std::string level_name(int difficulty) {
  switch (difficulty) {
    case CADET:
      return "CADET";
    case CAPTAIN:
      return "CAPTAIN";
    case ADMIRAL:
      return "ADMIRAL";
    default:
      return "";
  }
}

}  // namespace thalvane
