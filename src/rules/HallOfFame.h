// The hall of fame seen from a finished mission: whether its score enters
// the table of its game type, and entering it. The mission end screen asks
// QualifyingPlace before it asks for a name, and calls SaveHallOfFameEntry
// with the name; then it shows the hall of fame on that table.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/Game.h"
#include "world/HallOfFameRecord.h"
#include "world/HallOfFameTables.h"

namespace thalvane {

// The place, 1..15, at which score would enter the hall of fame table of the
// current game type; 0 when it does not enter (a score of 0 never does, an
// equal score goes below the places that hold it). A table file that cannot
// be used counts as empty: entering replaces it, after telling the player.
int QualifyingPlace(const Game& g, std::uint16_t score);

// The result being entered, under name (cut to the 15 bytes of the field,
// never inside a character): for a death match or a mission its scenario,
// score, the one medal of its result and MissionRank; for a campaign its
// record's key and name, score, the medals of its missions and CampaignRank.
HallOfFameRecord hall_of_fame_entry(Game& g, std::string_view name);

// Enters hall_of_fame_entry(g, name) into table, which must be the current
// game type, at the place its score qualifies for, and rewrites the table's
// file. Returns the place; 0 when the score does not enter or the table
// could not be written, which tell shows the player (as it shows a damaged
// table before replacing it).
int SaveHallOfFameEntry(Game& g, int table, std::string_view name, const TellPlayer& tell);

}  // namespace thalvane
