// BAZE/LEVEL.TXT, the illustration of the difficulty window: one entry a
// line, four whole numbers "k x y code", each a byte. k 1..9 is a unit icon
// in panel k at grid cell (x, y), counted from 1, of type code; k of 10 or
// more is an insignia item of panel k div 10 at pixel x from the panel's
// left edge and window row y + 14, code the insignia or 10 an empty frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Paths.h"

namespace thalvane {

constexpr std::string_view kLevelFileName = "/BAZE/LEVEL.TXT";

struct LevelEntry {
  std::uint8_t k = 0, x = 0, y = 0, code = 0;
  friend bool operator==(const LevelEntry&, const LevelEntry&) = default;
};

// The entries in file order, or why the file cannot be drawn.
struct LevelFileResult {
  std::vector<LevelEntry> entries;
  std::string error;  // names the file and the line; empty when read
  bool ok() const { return error.empty(); }
};

// Reads the text of a level file; blank lines are skipped. Refused whole at
// the first line that is not four whole numbers of 0..255, and when no line
// holds an entry. file_name only names the file in the message.
LevelFileResult parse_level_file(std::string_view text, std::string_view file_name);
// Reads the level file of a base directory.
LevelFileResult read_level_file(const platform::BaseDirectory& base);

}  // namespace thalvane
