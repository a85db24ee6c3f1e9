// The six 7 x 7 range patterns: which squares around a unit its radar,
// sonar or aircraft cover. A unit's pattern number comes from its type.
#pragma once

namespace thalvane {

constexpr int kRangePatterns = 6;
constexpr int kRangeReach = 3;  // a pattern spans offsets -3..+3

// True when pattern covers the offset (dx, dy); false for any offset beyond
// 3 and any pattern number outside 0..5.
bool pattern_covers(int pattern, int dx, int dy);

}  // namespace thalvane
