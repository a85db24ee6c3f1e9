// The 47 unit type codes of the game, for checking data files against them.
#pragma once

#include <algorithm>
#include <iterator>

namespace thalvane::datagen {

constexpr int kUnitTypes[] = {2,  3,  6,  10, 13, 16, 18, 20, 23, 26, 30, 40, 43, 46, 48, 50,
                              51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76,
                              78, 80, 81, 82, 83, 84, 86, 87, 88, 90, 93, 96, 100, 103, 106};

inline bool is_unit_type(int code) { return std::find(std::begin(kUnitTypes), std::end(kUnitTypes), code) != std::end(kUnitTypes); }

}  // namespace thalvane::datagen
