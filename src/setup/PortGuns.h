// The guns of the computer's ports, placed once per mission after setup.
#pragma once

#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// With the scenario's port guns P (hundreds = guns a port, the rest the
// percent chance of one more) and heaviest class R, each computer port gets
// its guns of types 100, 103 or 106 on free land squares within 3 squares.
// Guns take the computer's next slots, at most up to slot 100; the slot
// count grows by the guns placed. A gun that finds no square or slot is an
// issue.
void place_port_guns(Game& g, SetupResult& result);

}  // namespace thalvane
