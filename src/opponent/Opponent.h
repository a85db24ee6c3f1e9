// The computer opponent's picture of the sea and of its fleet.
//   Zones.h    home and sea zones, moving groups between them
//   Sectors.h  sectors and rails of the sea zones, patrols
//   Groups.h   the groups and their members
#pragma once

#include "opponent/Groups.h"
#include "opponent/Sectors.h"
#include "opponent/Zones.h"
