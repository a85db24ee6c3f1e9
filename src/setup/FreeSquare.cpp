// Drawing a free land square around a centre.
#include "setup/FreeSquare.h"

#include <vector>

#include "world/CellCode.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Lists the free land squares around a centre in growing squares, then draws one entry with the
// game's random generator. The cap bounds the list: radius 3 gives at most 9 + 25 + 49 = 83
// entries, radius 4 could give 164 and is cut at 121.
constexpr std::size_t kMaxCandidates = 121;

// The map check comes first, so no cell off the map is read.
bool is_free_land(const GameState& s, int x, int y) {
  if (!on_map(s, x, y)) return false;
  const std::uint16_t value = cell(s, x, y);
  return !is_unit_id(value) && value != 0 && decode_code(value).land;
}

}  // namespace

std::optional<Square> free_square_near(Game& g, int column, int row, int radius) {
  std::vector<Square> candidates;
  for (int d = 1; d <= radius; ++d) {
    for (int i = -d; i <= d; ++i) {
      for (int j = -d; j <= d; ++j) {
        if (candidates.size() < kMaxCandidates && is_free_land(g.s, column + i, row + j)) {
          candidates.push_back({column + i, row + j});
        }
      }
    }
  }
  // Leaves before the draw, which needs at least one candidate.
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(g.rng.below(static_cast<int>(candidates.size())))];
}

}  // namespace thalvane
