// Fuzzing the level file reader: any text is read without a fault; a file
// that is read holds at least one entry and no more entries than lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto level = thalvane::parse_level_file(text, "LEVEL.TXT");
  if (!level.ok()) {
    if (!level.entries.empty()) __builtin_trap();
    return 0;
  }
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (level.entries.empty() || level.entries.size() > lines) __builtin_trap();
  return 0;
}
