// Scenario n into the game state.
#include "world/ScenarioLoad.h"

#include <algorithm>
#include <iostream>

#include "world/ScenarioFile.h"

namespace thalvane {

namespace {

// The sum is an int, so it can leave the byte range before the clamp: 254 + 2 stops at 255 and 1 -
// 2 at 0.
std::uint8_t shifted(std::uint8_t value, int by) { return static_cast<std::uint8_t>(std::clamp(value + by, 0, 255)); }

bool bounded_by_turns(int type) {
  return type == MISSION_CONQUER_PORTS || type == MISSION_ELIMINATE_TYPE || type == MISSION_DESTROY_ALL;
}

bool has_turn_limit(int type) { return type == MISSION_DEFEND_PORTS || type == MISSION_ESCORT; }

// Prints before the message is moved into the result; after the move the string could no longer be
// relied on.
LoadResult failed(std::string message) {
  std::cerr << "thalvane: " << message << "\n";
  return {false, std::move(message), {}};
}

}  // namespace

VictoryRecord adjusted_for_difficulty(VictoryRecord v, int difficulty) {
  auto& t = v.thresholds;
  // No mission type is in both groups, so a record has either its thresholds or its turn limit
  // changed, not both. Thresholds 8, 10, 13 become 10, 12, 15 for CADET and 7, 8, 11 for ADMIRAL.
  if (difficulty == CADET && bounded_by_turns(v.mission_type)) {
    for (auto& threshold : t) threshold = shifted(threshold, 2);
  } else if (difficulty == ADMIRAL && bounded_by_turns(v.mission_type)) {
    t = {shifted(t[0], -1), shifted(t[1], -2), shifted(t[2], -2)};
  } else if (difficulty == CADET && has_turn_limit(v.mission_type)) {
    v.turns = shifted(v.turns, 3);
  } else if (difficulty == ADMIRAL && has_turn_limit(v.mission_type) && v.turns != 0) {
    v.turns = shifted(v.turns, -2);
  }
  return v;
}

void apply_scenario(GameState& s, const ScenarioRecord& r) {
  // Fields that are not assigned below keep what the previous scenario left in them, so a field
  // added to ScenarioRecord needs its own line here.
  ScenarioRecord& c = s.scenario;
  c.key = r.key;
  c.name = r.name;
  c.text1 = r.text1;
  c.text2 = r.text2;
  c.player_nation = r.player_nation;
  c.computer_nation = r.computer_nation;
  c.map_number = r.map_number;
  c.texture_row = r.texture_row;
  c.check_a = r.check_a;
  c.check_b = r.check_b;
  c.starting_points = r.starting_points;
  c.port_guns = r.port_guns;
  c.gun_class = r.gun_class;
  c.byte85 = r.byte85;
  c.byte86 = r.byte86;
  c.port_attack_interval = r.port_attack_interval;
  c.restriction = r.restriction;
  c.garrison_flag = r.garrison_flag;
  c.named_ship1 = r.named_ship1;
  c.named_ship2 = r.named_ship2;
  c.named_ship1_type = r.named_ship1_type;
  c.named_ship2_type = r.named_ship2_type;
  c.deployment_class1 = r.deployment_class1;
  c.deployment_class2 = r.deployment_class2;
  c.fixed_placements = r.fixed_placements;
  c.fixed_heading = r.fixed_heading;
  // The difficulty must be set before this call, since a later change does not touch the
  // thresholds. The adjustment starts from the catalogue's values, so loading the same scenario
  // again does not add up.
  s.victory[1] = adjusted_for_difficulty(r.victory1, s.difficulty);
  s.victory[2] = r.victory2;
}

LoadResult load_scenario(GameState& s, const std::vector<ScenarioRecord>& records, int n) {
  // The range is tested before anything is copied, so a bad n leaves the game state unchanged.
  // This overload prints nothing; the one that takes a Game adds the file name and the stderr
  // line.
  if (n < 1 || n > static_cast<int>(records.size())) {
    const std::string count = std::to_string(records.size());
    return {false, "there is no scenario " + std::to_string(n) + "; the catalogue holds " + count, {}};
  }
  apply_scenario(s, records[n - 1]);
  return {};
}

LoadResult load_scenario(Game& g, int n) {
  const ScenarioFileResult file = read_scenario_file(g.base);
  // The reader's error already names the file, while the message from the other overload does not
  // and gets the path put in front.
  if (!file.ok()) return failed(file.error);
  LoadResult result = load_scenario(g.s, file.records, n);
  if (!result.ok) return failed(g.base.find(kScenarioFileName).string() + ": " + result.message);
  return result;
}

}  // namespace thalvane
