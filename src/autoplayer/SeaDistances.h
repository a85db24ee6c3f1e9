// How many king steps over sea a ship needs between two squares, going round
// land and ignoring units: what the autoplayer steers its ships by. Besides
// the way onto a square there is the way into firing range of it: to the
// nearest sea square from which a range pattern covers it, so that a target
// on land (an aircraft at its airfield, a port gun) is found as near as the
// sea lets a ship come.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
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

  // Steps over sea from `from` to the nearest sea square from which range
  // pattern `pattern` covers `goal` (0 when `from` is one); kCutOff when no
  // such square can be reached.
  int steps_to_fire(Square goal, int pattern, Square from);

  // The fields and the sea mask are kept for the whole mission: land never
  // changes. Both are made on first use, once the mission's map is loaded.

 private:
  using Field = std::vector<std::int16_t>;
  static constexpr int kOntoGoal = -1;  // the pattern key of the plain way
  const Field& field(Square goal, int pattern);
  const std::vector<bool>& sea();

  const GameState& s_;
  std::vector<bool> sea_;  // per square of the map: open to ships
  std::map<std::tuple<int, int, int>, Field> fields_;
};

}  // namespace thalvane::autoplayer
