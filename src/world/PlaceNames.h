// Names of ports. Each texture row 1..17 selects a set of ten place names;
// entry p names port p. A port without a name is written by its square.
#pragma once

#include <string>

#include "world/GameState.h"

namespace thalvane {

constexpr int kPlaceNameSets = 17;
constexpr int kPlacesPerSet = 10;

// Entry p of set r, at most 12 characters, possibly empty; empty for p
// outside 1..10 or r outside 1..17.
std::string place_name_in_set(int texture_row, int p);

// Entry p of the set of the current scenario's texture row.
std::string place_name(const GameState& s, int p);

// The name of port p of the port table: "Major Port " or "Port ", then its
// place name when p <= named places count div 2 and the name is not empty,
// else column "-" row. A number outside 1..25 gives "Port " and the number.
std::string port_name(const GameState& s, int p);

}  // namespace thalvane
