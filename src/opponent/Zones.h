// The zones of the sea as the computer sees them: the sea zones 5..NO_ZONA+4
// its groups patrol, and moving a group from one zone to a neighbouring one.
// The four home zones where new units appear belong to unit creation
// (rules/UnitCreation.h).
#pragma once

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// Zone z when it is a zone of the table (1..25); null for any other number
// (an empty link, or a link a map file wrote past the table).
const Zone* zone_at(const GameState& s, int z);

// The centre square of zone z: origin + size div 2 in both directions.
Square zone_centre(const Zone& zone);

// True when zone z has a sector that no group holds with at least `members`
// usable rails.
bool has_free_sector(const GameState& s, int z, int members);

// Whether the group of unit id should move on: never from a zone with a
// port; from a home zone, after more than 12 phases in its zone, or on turn 1
// by chance, when more than one zone without a port exists; and only when a
// neighbouring zone has room.
bool WantsZoneChange(Game& g, int id);

// Moves the group of unit id to a neighbouring zone with room, trying up to
// 99 random links; it stays when none is accepted. The phases in the zone
// restart either way.
void ChooseNextZone(Game& g, int id);

// Starts every living member toward the centre of the group's zone
// (STANJE_TO_ZONE).
void SendGroupToZone(GameState& s, int group);

// A unit in transit that is within 3 squares of its zone's centre has
// arrived (STANJE_IN_ZONE), or STANJE_TO_PORT when the zone's port is the player's. On a map
// with a single open zone every unit has arrived at once.
void CheckZoneArrival(GameState& s, int id);

}  // namespace thalvane
