// The map symbols that stand for a unit type where a seen enemy ship was
// last seen (symbol codes 44..76): a silhouette of its class from the map
// symbols, with the type's two-letter label on it.
#pragma once

#include <optional>

namespace thalvane {

struct Placeholder {
  int picture;  // map-symbol picture, counted from 1 (drawn as picture - 1)
  int type;     // the type whose label goes on it
};

// The placeholder of symbol code 44..76; none for any other code.
std::optional<Placeholder> placeholder_for(int symbol);

}  // namespace thalvane
