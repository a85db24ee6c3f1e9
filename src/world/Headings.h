// Headings 0..7 and the step each one makes: 0 east (column + 1), then
// clockwise in eighths: 1 south-east, 2 south (row + 1), ... 7 north-east.
#pragma once

namespace thalvane {

struct Step {
  int dx, dy;
};

// The step of heading h; headings are taken modulo 8.
constexpr Step heading_step(int h) {
  constexpr Step kSteps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  return kSteps[((h % 8) + 8) % 8];
}

}  // namespace thalvane
