// Fuzzing the rank file reader: any text gives a name or none for every
// rank, never past the 23 characters of the name field, trimmed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/Ranks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int rank = -1; rank <= 29; ++rank) {
    const std::string name = thalvane::rank_name_in_text(text, rank);
    if (name.size() > 23) __builtin_trap();
    if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) __builtin_trap();
  }
  return 0;
}
