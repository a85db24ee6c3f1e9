// Reading maps and putting records on them.
#include "app/validate/RecordMap.h"

#include <map>

#include "world/MapLoad.h"
#include "world/Resets.h"
#include "world/ScenarioLoad.h"

namespace thalvane::validate {

// Turns map files into parsed content and lays scenario records over them in new game states. The
// content from read_map is only read by record_map_state, so one parse can serve every record that
// records_by_map lists under that number.
std::optional<MapFileContent> read_map(const Tree& tree, int n) {
  const std::string path = map_file_name(n);
  const auto text = tree.read_text(path);
  if (!text) return std::nullopt;
  return parse_map_text(*text, tree.name_of(path));
}

std::unique_ptr<GameState> record_map_state(const ScenarioRecord& r, const MapFileContent& map) {
  // Callers must test for null before they use the state.
  if (map.refused || !map.header_read) return nullptr;
  auto s = std::make_unique<GameState>();
  apply_scenario(*s, r);
  reset_map(*s);
  apply_map_file(*s, map);
  return s;
}

std::vector<std::pair<int, std::vector<const ScenarioRecord*>>> records_by_map(const Tree& tree) {
  std::map<int, std::vector<const ScenarioRecord*>> users;
  for (const ScenarioRecord& r : tree.records()) {
    // The pointers lead into the tree's own records, so they hold only as long as the tree lives.
    if (is_played(r) && r.map_number != 0) users[r.map_number].push_back(&r);
  }
  return {users.begin(), users.end()};
}

}  // namespace thalvane::validate
