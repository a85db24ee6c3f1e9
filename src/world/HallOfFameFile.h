// The hall of fame tables, base + "/BAZE/SK<t>.OBJ" for game type t (1 death
// matches, 2 missions, 3 campaigns): exactly 15 records of 52 bytes without
// a header, place 1 (the best) first. An empty table is 15 records of zeros.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Paths.h"
#include "world/HallOfFameRecord.h"

namespace thalvane {

// The base-relative name of table t's file.
std::string hall_of_fame_file_name(int table);

// A table as read, or why it cannot be used.
struct HallOfFameFileResult {
  HallOfFameTable table{};
  std::string error;  // names the file; empty when read
  bool ok() const { return error.empty(); }
};

// Reads the bytes of table t (1..3). Refused as damaged: any size but 15
// records; a place no game could have written (another game type than the
// table's, a nation outside 1..4, a name or mission longer than its field,
// the reserved byte set, a rank outside 1..28, more medals than a mission or
// a campaign wins); an empty place with a score; a score above the one of
// the place before. file_name only names the file in the message.
HallOfFameFileResult parse_hall_of_fame(std::span<const std::uint8_t> bytes, int table, std::string_view file_name);

// Reads table t of a base directory. A missing file is an empty table: the
// first entry writes it.
HallOfFameFileResult read_hall_of_fame(const platform::BaseDirectory& base, int table);

// The file bytes of a table.
std::vector<std::uint8_t> hall_of_fame_bytes(const HallOfFameTable& table);

// Replaces table t's file where the base directory writes, so that a crash
// never leaves it torn; false with error set when it cannot be written.
bool write_hall_of_fame(const platform::BaseDirectory& base, int table, const HallOfFameTable& entries,
                        std::string& error);

}  // namespace thalvane
