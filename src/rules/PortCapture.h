// Ports change hands when a warship of the other side ends its order on the
// port square (or a big ship's second half does). The order executor calls
// these after every order; the opponent reacts to a capture with its group
// of the port's zone.
#pragma once

#include <cstdint>

#include "world/Game.h"

namespace thalvane {

// Captures the ports held by enemy_owner (1 the player, 2 the computer) under
// unit id and under its second half; a port liberated in a port-capture
// mission runs the immediate victory check.
void CheckPortCapture(Game& g, std::uint16_t id, int enemy_owner);

// After the computer took port p: the first group of the port's zone looks
// for a new sector there (STANJE_IN_ZONE) and the capturing ship holds the port
// (STANJE_HOLDING). Nothing when no group is in that zone.
void HoldTakenPort(Game& g, int p, std::uint16_t id);

// After the player took major port p: the living members of the first group
// of its zone head back into the port (STANJE_TO_PORT), except those holding.
void RecallGroupToPort(Game& g, int p);

// In the first turns of a port-capture mission: a computer ship standing on
// the last major port of its zone holds it.
void HoldPortEarly(Game& g, std::uint16_t id);

}  // namespace thalvane
