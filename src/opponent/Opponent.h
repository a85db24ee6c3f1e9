// The computer opponent: its phase of every turn and its picture of the sea
// and of its fleet.
//   OpponentPhase.h     the phase, run by the turn sequence
//   Pursuit.h           going for the player's units it has fired at
//   AircraftWaypoint.h  where its aircraft strike
//   Reinforcement.h     buying ships with its production points
//   PortAttack.h        sending groups against the player's major ports
//   ResumeGroups.h      groups back into their zones after a load
//   Zones.h             home and sea zones, moving groups between them
//   Sectors.h           sectors and rails of the sea zones, patrols
//   Groups.h            the groups and their members
#pragma once

#include "opponent/AircraftWaypoint.h"
#include "opponent/Groups.h"
#include "opponent/OpponentPhase.h"
#include "opponent/PortAttack.h"
#include "opponent/Pursuit.h"
#include "opponent/Reinforcement.h"
#include "opponent/ResumeGroups.h"
#include "opponent/Sectors.h"
#include "opponent/Zones.h"
