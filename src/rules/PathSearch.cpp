// The path search's node list and its walk back from the target.
#include "rules/PathSearch.h"

#include <cstdlib>

#include "rules/Terrain.h"

namespace thalvane {

namespace {

struct Offset {
  int dx, dy;
};
constexpr Offset kOrthogonal[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr Offset kDiagonal[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// parent is an index into Search::nodes, and direction is that of the step from the parent. The
// start is node 0 with parent -1.
struct Node {
  Square square;
  int parent = -1;
  int direction = 0;
};

// Every square within 10 of the start is a node at most once.
constexpr int kMaxNodes = kReachSide * kReachSide;

struct Search {
  const GameState& s;
  Square start;
  const ReachMask* mask;
  std::array<Node, kMaxNodes> nodes{};
  int count = 0;
  std::array<std::array<bool, kReachSide>, kReachSide> visited{};

  bool in_window(Square n) const {
    return std::abs(n.column - start.column) <= kReachRadius && std::abs(n.row - start.row) <= kReachRadius;
  }
  // The start maps to index 10, 10. There is no bounds check, so may_add tests in_window first.
  bool& visited_at(Square n) {
    return visited[n.column - start.column + kReachRadius][n.row - start.row + kReachRadius];
  }
};

// The corner of the entered square that a diagonal step of this direction crosses.
int corner_entered(int direction) { return direction == 1 ? 1 : direction == 3 ? 2 : direction == 5 ? 3 : 4; }

bool may_add(Search& f, Square n, int direction) {
  if (!on_map(f.s, n.column, n.row) || !f.in_window(n) || f.visited_at(n)) return false;
  // With a mask the mask alone decides; without one the squares highlighted for the player are the
  // open ones.
  const bool open = f.mask ? f.mask->reachable(n.column, n.row) : terrain_of(f.s, n.column, n.row).range_mark == 1;
  if (!open) return false;
  // Odd directions are the diagonals. The step 1, 1 has direction 1 and enters its square through
  // corner 1, on the -X-Y side.
  return direction % 2 == 0 || !corner_closed(f.s, n.column, n.row, corner_entered(direction), false);
}

// New nodes are appended behind last, so they are not expanded until the next wave. The first node
// to reach a square becomes its parent.
void try_offsets(Search& f, int first, int last, const Offset (&offsets)[4]) {
  for (int i = first; i < last; ++i) {
    for (const Offset& o : offsets) {
      const Square from = f.nodes[i].square;
      const Square n{from.column + o.dx, from.row + o.dy};
      const int direction = direction_of(o.dx, o.dy);
      if (!may_add(f, n, direction) || f.count >= kMaxNodes) continue;
      f.visited_at(n) = true;
      f.nodes[f.count++] = Node{n, i, direction};
    }
  }
}

// Collects the chain from the target back to node 0, then reverses it. With parents 9 to 3 to 0
// the chain is 9, 3 and the path gets node 3 at 1 and node 9 at 2.
Path walk_back(const Search& f, int target) {
  std::array<int, kMaxPathSteps> chain{};
  int links = 0;
  for (int at = target; at > 0 && links < kMaxPathSteps; at = f.nodes[at].parent) chain[links++] = at;
  Path path{};
  for (int k = 0; k < links; ++k) {
    const Node& node = f.nodes[chain[links - 1 - k]];
    path[k + 1] = {node.square.column, node.square.row, node.direction};
  }
  if (links > 0) path[0] = {f.start.column, f.start.row, path[1].direction};
  return path;
}

}  // namespace

int direction_of(int dx, int dy) {
  constexpr int kDirections[3][3] = {{5, 4, 3}, {6, 0, 2}, {7, 0, 1}};  // [dx + 1][dy + 1]
  return kDirections[dx + 1][dy + 1];
}

// Returns a path with the fewest steps, or an empty one when the target is not reached or equals
// the start.
Path find_path(const GameState& s, Square from, Square to, int steps, const ReachMask* mask) {
  Search f{s, from, mask};
  f.nodes[0] = Node{from, -1, 0};
  f.count = 1;
  f.visited_at(from) = true;
  for (int wave = 0, first = 0; wave < steps; ++wave) {
    const int last = f.count;
    // Orthogonal steps are tried for the whole wave before any diagonal, so a square reachable
    // both ways in the same wave is entered straight.
    try_offsets(f, first, last, kOrthogonal);
    try_offsets(f, first, last, kDiagonal);
    first = last;
  }
  for (int i = 1; i < f.count; ++i) {
    if (f.nodes[i].square == to) return walk_back(f, i);
  }
  return Path{};
}

// Column 0 marks an unused entry. path[0] is not counted, as it holds the start.
int path_length(const Path& path) {
  for (int i = kMaxPathSteps; i >= 1; --i) {
    if (path[i].column != 0) return i;
  }
  return 0;
}

}  // namespace thalvane
