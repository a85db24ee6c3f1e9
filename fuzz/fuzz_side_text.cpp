// Fuzzing the test of plain text the side texts pass: any bytes get an
// answer without a fault, and a text it passes has something to show, no
// control byte and a line end at its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/SideText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!thalvane::plain_text_fault(text).empty()) return 0;
  if (text.empty() || text.back() != '\n') __builtin_trap();
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F) __builtin_trap();
  }
  return 0;
}
