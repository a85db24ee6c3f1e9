// The hall of fame tables as the game uses them. A table file that is
// damaged or cannot be read is never used and never silently lost: the
// player is told what is wrong first, then the file is kept beside itself
// under another name and an empty table takes its place.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Paths.h"
#include "world/HallOfFameRecord.h"

namespace thalvane {

// Shows message to the player and returns once it has been read.
using TellPlayer = std::function<void(const std::string& message)>;

// What the player calls table t (1..3): "death matches", "missions", "campaigns".
const char* hall_of_fame_table_name(int table);

// Table t as its file holds it (a missing file is an empty table). A damaged
// or unreadable file: tell, then the file kept as <name>.damaged-<date> and
// an empty table written in its place; the empty table is returned.
HallOfFameTable load_hall_of_fame(const platform::BaseDirectory& base, int table, const TellPlayer& tell);

// The file of table t, absolute, where the game reads it; a missing one is
// written first, as an empty table, so that it can be attached to a
// message. Empty with error set when it cannot be written.
std::filesystem::path existing_hall_of_fame_file(const platform::BaseDirectory& base, int table, std::string& error);

// The name under which a damaged file is kept beside itself at time now:
// SK2.OBJ.damaged-2024-05-01-183000, numbered past a name already taken.
std::filesystem::path damaged_file_name(const std::filesystem::path& file, std::time_t now);

}  // namespace thalvane
