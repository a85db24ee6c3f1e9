// Breadth-first fields of sea steps, one per goal square and pattern.
#include "autoplayer/SeaDistances.h"

#include <deque>

#include "rules/RangePatterns.h"
#include "rules/Terrain.h"

namespace thalvane::autoplayer {

namespace {

// Columns and rows 0 to kMapCapacity + 1: a border of land round any map.
constexpr int kSide = kMapCapacity + 2;
constexpr std::size_t kMaxFields = 256;

int index_of(int column, int row) { return column * kSide + row; }

using Field = std::vector<std::int16_t>;

void seed(Field& f, std::deque<Square>& queue, Square sq) {
  f[index_of(sq.column, sq.row)] = 0;
  queue.push_back(sq);
}

// The squares the way starts from: the goal itself, or every sea square
// whose pattern covers it.
void seed_goal(const std::vector<bool>& sea, Field& f, std::deque<Square>& queue, Square goal, int pattern) {
  if (pattern < 0) return seed(f, queue, goal);
  for (int dx = -kRangeReach; dx <= kRangeReach; ++dx) {
    for (int dy = -kRangeReach; dy <= kRangeReach; ++dy) {
      const int c = goal.column + dx, r = goal.row + dy;
      if (pattern_covers(pattern, dx, dy) && c >= 0 && r >= 0 && c < kSide && r < kSide && sea[index_of(c, r)])
        seed(f, queue, {c, r});
    }
  }
}

// The border of the mask (column and row 0, and beyond the map) is never
// sea, so the spread needs no bounds test of its own.
void spread(const std::vector<bool>& sea, Field& f, std::deque<Square>& queue) {
  while (!queue.empty()) {
    const Square at = queue.front();
    queue.pop_front();
    const auto next = static_cast<std::int16_t>(f[index_of(at.column, at.row)] + 1);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int i = index_of(at.column + dx, at.row + dy);
        if (!sea[i] || f[i] <= next) continue;
        f[i] = next;
        queue.push_back({at.column + dx, at.row + dy});
      }
    }
  }
}

}  // namespace

const std::vector<bool>& SeaDistances::sea() {
  if (!sea_.empty()) return sea_;
  sea_.assign(kSide * kSide, false);
  for (int c = 1; c <= kMapCapacity; ++c) {
    for (int r = 1; r <= kMapCapacity; ++r) sea_[index_of(c, r)] = on_map(s_, c, r) && !terrain_of(s_, c, r).land;
  }
  return sea_;
}

const SeaDistances::Field& SeaDistances::field(Square goal, int pattern) {
  const auto key = std::make_tuple(goal.column, goal.row, pattern);
  if (const auto found = fields_.find(key); found != fields_.end()) return found->second;
  if (fields_.size() >= kMaxFields) fields_.clear();
  Field f(kSide * kSide, static_cast<std::int16_t>(kCutOff));
  std::deque<Square> queue;
  seed_goal(sea(), f, queue, goal, pattern);
  spread(sea(), f, queue);
  return fields_.emplace(key, std::move(f)).first->second;
}

int SeaDistances::steps(Square goal, Square from) {
  if (!on_map(s_, goal.column, goal.row) || !on_map(s_, from.column, from.row)) return kCutOff;
  return field(goal, kOntoGoal)[index_of(from.column, from.row)];
}

int SeaDistances::steps_to_fire(Square goal, int pattern, Square from) {
  if (!on_map(s_, goal.column, goal.row) || !on_map(s_, from.column, from.row)) return kCutOff;
  return field(goal, pattern)[index_of(from.column, from.row)];
}

}  // namespace thalvane::autoplayer
