// The patterns as data: each is the set of offsets within a square of side
// 2 x extent + 1 whose |dx| + |dy| stays within a limit.
#include "rules/RangePatterns.h"

#include <cstdlib>

namespace thalvane {

namespace {

struct PatternShape {
  int extent;     // largest |dx| and |dy|
  int max_steps;  // largest |dx| + |dy|
};

constexpr PatternShape kShapes[kRangePatterns] = {
    {1, 1},  // 0: the square and its four neighbours (5)
    {1, 2},  // 1: the 3 x 3 block (9)
    {2, 2},  // 2: the diamond |dx| + |dy| <= 2 (13)
    {2, 3},  // 3: the 5 x 5 block without its corners (21)
    {2, 4},  // 4: the 5 x 5 block (25)
    {3, 4},  // 5: the 7 x 7 block without three squares at each corner (37)
};

}  // namespace

bool pattern_covers(int pattern, int dx, int dy) {
  if (pattern < 0 || pattern >= kRangePatterns) return false;
  const PatternShape& shape = kShapes[pattern];
  const int ax = std::abs(dx), ay = std::abs(dy);
  return ax <= shape.extent && ay <= shape.extent && ax + ay <= shape.max_steps;
}

}  // namespace thalvane
