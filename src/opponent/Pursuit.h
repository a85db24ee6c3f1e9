// The pursuit: once a computer unit has fired at a player's unit, every
// other computer unit that can reach that unit goes for it, aircraft first,
// then warships, then the rest.
#pragma once

#include <cstdint>
#include <optional>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// How many rings of the neighbour offsets a type searches for an attack
// square (1 to 5); 0 for types that never take one (transports, auxiliaries,
// port artillery, aircraft 84 and 85, codes outside the catalogue).
int attack_class(int type);

// True when the target lies at a rounded distance of at least 1 and at most
// speed + range pattern - 1 from the unit.
bool in_reach(const UnitRecord& u, const UnitRecord& target);

// The first square around the target, ring by ring up to the unit's attack
// class, that is on the map, holds no unit, is sea (aircraft may take land)
// and lies within the unit's speed; none when nothing qualifies.
std::optional<Square> attack_square(const Game& g, std::uint16_t id, std::uint16_t target);

// Sends the computer's ready units after one target, pass by pass, until no
// further unit can go for it or it has left the map.
void PursueTarget(Game& g, std::uint16_t target);

// Pursues every target in the pursuit list, in slot order. Every slot that
// holds a target is visited, also one standing above the list's count after
// a removal.
void PursueListedTargets(Game& g);

}  // namespace thalvane
