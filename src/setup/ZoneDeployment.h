// Spreading the computer's groups over the sea zones, and sending groups
// into the computer's ports as garrisons.
#pragma once

#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// The type codes a deployment class names: 210 = 10..49, 101..200 =
// (v - 100)..(v - 91), any other v = v..v.
struct TypeRange {
  int first = 0, last = 0;
  bool contains(int type) const { return type >= first && type <= last; }
};
TypeRange deployment_class_range(int v);

// Sends every group still at home whose first ship is of one of the
// scenario's two deployment classes (aircraft excepted) into a random sea
// zone, no zone taking more than its share, and puts its ships on random
// free sea squares near the zone's centre. A group that finds no zone, or a
// ship that finds no square, stays in the home zone (an issue).
void deploy_groups_in_zones(Game& g, SetupResult& result);

// In port missions (major ports only) or when the scenario asks for
// garrisons: each computer port with a zone gets a random group still at
// home that carries no transport and is led by neither a submarine nor an
// aircraft. Its first three ships go to fixed squares of the port's zone;
// a fourth stays in the home zone.
void place_port_garrisons(Game& g, SetupResult& result);

}  // namespace thalvane
