// Continuation bytes are 10xxxxxx.
#include "platform/ui/Utf8.h"

namespace thalvane::platform::utf8 {

namespace {
// Finds character boundaries by looking for bytes that are not continuation bytes; the text is
// neither decoded nor checked.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t previous(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  // In "aé", three bytes long, a step back from 3 passes the continuation byte at 2 and stops at
  // 1.
  --pos;
  while (pos > 0 && continuation(text[pos])) --pos;
  return pos;
}

std::size_t next(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && continuation(text[pos])) ++pos;
  return pos;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += continuation(c) ? 0 : 1;
  return count;
}

}  // namespace thalvane::platform::utf8
