// How the production points and the mission score move with the events of
// a mission: ports taken, units sunk or lost, escorted ships arriving and
// the end of the mission.
#pragma once

#include "world/Game.h"

namespace thalvane {

enum ScoreEventKind : int {
  SCORE_MAJOR_PORT = 10,      // the player takes a major port for the first time
  SCORE_OTHER_PORT = 20,      // the player takes another port for the first time
  SCORE_ENEMY_SUNK = 30,      // an enemy unit of the given type sinks
  SCORE_UNIT_LOST = 40,       // a player unit of the given type is lost
  SCORE_ESCORT_ARRIVED = 50,  // an escorted ship arrives
  SCORE_MISSION_END = 100,    // the mission ends
};

// The turns the mission ended early by, for the end-of-mission bonus: the
// turn limit of the result reached minus the turn, 0 without a victory.
int turns_left(const GameState& s);

// Applies event (a ScoreEventKind) for a unit type, then shows the points.
void ScoreEvent(Game& g, int event, int type);

}  // namespace thalvane
