// What a mission is worth and the rank a score earns, for the mission end
// screen and the hall of fame. Ranks run from 28 (lowest) to 1; a mission
// alone reaches 16 at best.
#pragma once

#include <string>

#include "world/Game.h"

namespace thalvane {

// The mission's value: 7 % of the computer fleet's price (none in a
// destroy-all mission, which also zeroes the fleet value), 8 per minor port
// the computer started with, and 550.
int MissionValue(Game& g);

// The rank of the mission score: 28 below 1/13 of the value, up to 16 at
// 12/13 of it or more.
int MissionRank(Game& g);

// The rank of a campaign score against the values of its won missions.
int CampaignRank(const Game& g);

// The name of a rank for a nation (1..4), from BAZE/RANK/<nation>RANK.TXT:
// lines of an integer, a 6-character field and a 23-character name. Empty
// when the file, the nation or the rank is missing.
std::string RankName(const Game& g, int nation, int rank);

}  // namespace thalvane
