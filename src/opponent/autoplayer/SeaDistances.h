// How many king steps over sea a ship needs between two squares, going round
// land and ignoring units: what the autoplayer steers its ships by.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "world/GameState.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// A distance no reachable square has.
constexpr int kCutOff = 30000;

class SeaDistances {
 public:
  explicit SeaDistances(const GameState& s) : s_(s) {}

  // Steps over sea from `from` to `goal` (the goal square itself may be
  // anything, a port or a ship); kCutOff when no sea way leads there.
  int steps(Square goal, Square from);

  // Forgets the fields of earlier goals (kept across turns: land never
  // changes, but goals do).
  void forget() { fields_.clear(); }

 private:
  using Field = std::vector<std::int16_t>;
  const Field& field(Square goal);

  const GameState& s_;
  std::map<std::pair<int, int>, Field> fields_;
};

}  // namespace thalvane::autoplayer
