// Fuzzing the hall of fame reader: the first byte chooses the table (1..3),
// the rest is the file. Any bytes are read without a fault; a table that is
// read writes back to the very bytes it came from, and reads again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "world/HallOfFameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int table = data[0] % 3 + 1;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const auto read = thalvane::parse_hall_of_fame(bytes, table, "SK.OBJ");
  if (!read.ok()) return 0;
  const auto again = thalvane::hall_of_fame_bytes(read.table);
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) __builtin_trap();
  if (!thalvane::parse_hall_of_fame(again, table, "SK.OBJ").ok()) __builtin_trap();
  return 0;
}
