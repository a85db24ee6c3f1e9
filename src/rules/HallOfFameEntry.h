// Where a score enters the hall of fame and the entry the mission end makes
// there: the place in the table of the current game type, and the record of
// the mission or campaign just ended written into a table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/Game.h"

namespace thalvane {

// The place (1..15) at which score would enter the table of the current game
// type, or 0 when it does not enter: below every entry that holds the same
// score, never for a score of 0. A table that cannot be read takes nothing.
int QualifyingPlace(const Game& g, std::uint16_t score);

// Enters the mission's (game types 1, 2) or the finished campaign's (3)
// result under name, cut to 15 characters, into table: the entries from its
// place down move one place, the last one drops out. Nothing happens when the
// score does not qualify. Empty, or why the table could not be read or
// written (naming the file).
std::string SaveHallOfFameEntry(Game& g, int table, std::string_view name);

}  // namespace thalvane
