// Length-prefixed strings of fixed capacity, as the game's records hold them:
// one length byte, then up to N characters. The bytes past the length are
// kept as they are, because record files copy them through unchanged.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thalvane {

template <std::size_t N>
struct ShortString {
  std::uint8_t len = 0;
  std::array<char, N> chars{};

  static constexpr std::size_t capacity = N;

  // Stores text cut to the capacity.
  void set(std::string_view text) {
    len = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(text.begin(), len, chars.begin());
  }
  // The text; a length byte above the capacity reads as the capacity.
  std::string str() const { return std::string(chars.data(), std::min<std::size_t>(len, N)); }
  bool empty() const { return len == 0; }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.str() == b.str(); }
};

}  // namespace thalvane
