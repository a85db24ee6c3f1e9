// The unit type codes the game defines, taken from the type catalogue, for
// checking data files against them.
#pragma once

#include <vector>

#include "world/TypeCatalogue.h"

namespace thalvane::datagen {

// Every code with a catalogue entry, in ascending order.
inline const std::vector<int>& unit_types() {
  static const std::vector<int> codes = [] {
    const TypeCatalogue catalogue;
    std::vector<int> found;
    for (int code = 0; code <= kMaxTypeCode; ++code)
      if (!catalogue.type(code).code.empty()) found.push_back(code);
    return found;
  }();
  return codes;
}

inline bool is_unit_type(int code) { return !TypeCatalogue().type(code).code.empty(); }

}  // namespace thalvane::datagen
