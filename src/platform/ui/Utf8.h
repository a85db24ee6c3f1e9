// Stepping through UTF-8 text by characters, for editing: a byte offset
// never lands inside a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace thalvane::platform::utf8 {

// The offset of the character before pos (0 at the start).
std::size_t previous(std::string_view text, std::size_t pos);
// The offset after the character at pos (the size at the end).
std::size_t next(std::string_view text, std::size_t pos);
// The number of characters.
std::size_t length(std::string_view text);

}  // namespace thalvane::platform::utf8
