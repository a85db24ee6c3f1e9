// Breadth-first fields of sea steps, one per goal square.
#include "opponent/autoplayer/SeaDistances.h"

#include <deque>

#include "rules/Terrain.h"

namespace thalvane::autoplayer {

namespace {

// Answers sea distance queries from cached fields. The first query for a goal spreads outward from
// it and stores the steps for the whole map; later queries for that goal are plain lookups. This
// suits callers that compare many squares against one goal.
constexpr int kSide = kMapCapacity + 1;
constexpr std::size_t kMaxFields = 128;

int index_of(int column, int row) { return column * kSide + row; }

}  // namespace

const SeaDistances::Field& SeaDistances::field(Square goal) {
  const auto key = std::make_pair(goal.column, goal.row);
  if (const auto found = fields_.find(key); found != fields_.end()) return found->second;
  // Clearing invalidates references returned earlier, so steps reads its value at once and keeps
  // none.
  if (fields_.size() >= kMaxFields) fields_.clear();
  Field f(kSide * kSide, static_cast<std::int16_t>(kCutOff));
  std::deque<Square> queue{goal};
  f[index_of(goal.column, goal.row)] = 0;
  while (!queue.empty()) {
    const Square at = queue.front();
    queue.pop_front();
    const std::int16_t next = static_cast<std::int16_t>(f[index_of(at.column, at.row)] + 1);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int c = at.column + dx, r = at.row + dy;
        // Land is refused only for neighbours, so a goal on land still gets a field.
        if (!on_map(s_, c, r) || f[index_of(c, r)] <= next || terrain_of(s_, c, r).land) continue;
        f[index_of(c, r)] = next;
        queue.push_back({c, r});
      }
    }
  }
  return fields_.emplace(key, std::move(f)).first->second;
}

int SeaDistances::steps(Square goal, Square from) {
  if (!on_map(s_, goal.column, goal.row) || !on_map(s_, from.column, from.row)) return kCutOff;
  return field(goal)[index_of(from.column, from.row)];
}

}  // namespace thalvane::autoplayer
