// Creating a unit: its record filled from its type, a ship put on a free sea
// square of its side's home zone, and a name drawn from its nation's name
// file. Mission setup, the purchase screen and the opponent's reinforcements
// all create units this way, and every placement writes the grid through
// PlaceUnitAt.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Fills unit id (the next free slot of its side) from type: exists, speed,
// range pattern, armour, shots, class flag, picture row, GRUPA = group, order
// fields cleared, VID by side; a computer unit adds its price to the fleet
// value. A ship whose X is 0 goes to its home zone; aircraft stay off the
// map. Units of games of type 1..3 are named. The opponent fields (STANJE,
// ZONA, SEKTOR, SINA, turnarounds) keep what the slot held. False when a
// ship could find no square in the home zones: it is then off the map.
bool CreateUnit(Game& g, int id, int type, int group);

// The home zone (1..4) owned by nation, the highest-numbered if several; 0
// when no home zone is the nation's.
int home_zone_of(const GameState& s, int nation);

// Puts a ship on the first usable squares of its nation's home zone, then of
// the partner nation's, then of the partner's zone shifted 4 columns. False,
// with nothing written, when none of the three has room.
bool PlaceInHomeZone(GameState& s, int id);

// Writes one square of a unit into the grid: X, Y, heading, POZADINA := the
// cell, cell := id, order destination cleared, VID by side; a second square
// takes its ship's TIP and picture row + 1. False, with nothing changed,
// outside the map in play.
bool PlaceUnitAt(GameState& s, int id, int x, int y, int heading);

// True for a square of the map in play that holds no unit and is not land:
// where a ship may be put.
bool is_free_sea(const GameState& s, int x, int y);

// Names unit id from its nation's name file: a name of the type's section
// that no unit of its side bears yet, else "M-" and a number below 999.
void NameUnit(Game& g, int id);

}  // namespace thalvane
