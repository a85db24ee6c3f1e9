// Production: creating and naming every new unit.
//   UnitCreation.h  unit records from types, home-zone placement, naming
//   UnitNames.h     the ship-name files and their sections
#pragma once

#include "production/UnitCreation.h"
#include "production/UnitNames.h"
