// Sectors and rails: each sea zone is cut into straight sectors of three
// parallel rails ('H' along X, 'V' along Y) and, without a port, six
// diagonal ones ('K'). A group holds one sector of its zone, and each of its
// members patrols one rail of it, turning round at the rail's ends.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Computes the sectors of every sea zone afresh, none held. A zone whose
// sectors would not fit the table keeps the first 30.
void BuildZoneSectors(GameState& s);

// Gives the group a free sector of its zone with a rail for each member
// (rails 1, then 2 or 3 by the members' weight); with none free every member
// holds its position (STANJE_HOLDING).
void AssignGroupSector(Game& g, int group);

// Sends every member toward the farther end of its rail (STANJE_TO_RAIL unless it
// holds), with its turnarounds counted afresh.
void SetRailGoals(GameState& s, int group);

// A unit on its way to its rail is on it (STANJE_ON_RAIL) once within 1 square of
// the goal across the rail, or within 2 in both directions on a diagonal.
void CheckRailReached(GameState& s, int id);

// At a rail end the goal becomes the other end, counted in turnarounds; on a
// rail short enough for both ends to match, the goal ends at the first end.
void PatrolTurnaround(GameState& s, int id);

}  // namespace thalvane
