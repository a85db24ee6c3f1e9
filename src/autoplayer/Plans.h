// What the autoplayer has decided for its units beyond a single order: which
// enemy each unit goes for this phase, and which port each ship goes to take.
#pragma once

#include "autoplayer/AirfieldPlan.h"
#include "autoplayer/PortPlan.h"
#include "autoplayer/TargetPlan.h"

namespace thalvane::autoplayer {

struct Plans {
  TargetPlan targets;
  PortPlan ports;
  AirfieldPlan airfields;
};

}  // namespace thalvane::autoplayer
