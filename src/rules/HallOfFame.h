// The hall of fame seen from a finished mission: whether its score enters
// the table of its game type, and entering it. The mission end screen asks
// QualifyingPlace before it asks for a name, and calls SaveHallOfFameEntry
// with the name; then it shows the hall of fame on that table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/Game.h"

namespace thalvane {

// Shows message to the player and returns once it has been read.
using TellPlayer = std::function<void(const std::string& message)>;

// The place, 1..15, at which score would enter the hall of fame table of the
// current game type; 0 when it does not enter (a score of 0 never does, an
// equal score goes below the places that hold it). A table file that cannot
// be used counts as empty.
int QualifyingPlace(const Game& g, std::uint16_t score);

// Enters the mission's (game types 1, 2) or the campaign's (3) result under
// name, cut to 15 characters, into table, the current game type's, at the
// place its score qualifies for: the entries from there down move one place,
// the last drops out. Returns the place; 0 when the score does not enter or
// the table could not be read or written, which tell shows the player.
int SaveHallOfFameEntry(Game& g, int table, std::string_view name, const TellPlayer& tell);

}  // namespace thalvane
