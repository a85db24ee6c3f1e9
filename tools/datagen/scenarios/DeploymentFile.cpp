// Writes BAZE/TAKT.TXT, the deployment file: for every mission and death
// match, the player's fleet under the record's key and the computer's under
// key + 1. Each record is a key line (the key, then a comment the reader
// skips) and one line of 81 integers: an ignored 0, then the 20 groups.
// The numbers stay on one line on purpose: a search for a key reads the
// first integer of every line, and a continuation line starting with a type
// code or a count could pass for another record's key line.
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "datagen/scenarios/FleetTable.h"
#include "world/ScenarioTable.h"

namespace thalvane::datagen {
namespace {

const std::array<const char*, 5> kNationNames = {"none", "USA", "Germany", "Britain", "Japan"};

int unit_count(const Fleet& fleet) {
  int units = 0;
  for (const FleetGroup& g : fleet.groups) units += g.count_a + g.count_b;
  return units;
}

std::string key_line(const ScenarioRecord& record, const Fleet& fleet, int side) {
  const int nation = side == 1 ? record.player_nation : record.computer_nation;
  return std::to_string(fleet.key) + "  " + record.name.str() + " - side " + std::to_string(side) + ", " +
         kNationNames.at(nation) + ", " + std::to_string(unit_count(fleet)) + " units\n";
}

std::string group_text(const FleetGroup& g) {
  char text[32];
  std::snprintf(text, sizeof text, "   %3d %d %3d %d", g.type_a, g.count_a, g.type_b, g.count_b);
  return text;
}

std::string numbers_line(const Fleet& fleet) {
  std::string line = "0";
  for (int slot = 0; slot < kFleetGroups; ++slot) {
    const bool used = slot < static_cast<int>(fleet.groups.size());
    line += group_text(used ? fleet.groups[slot] : FleetGroup{});
  }
  return line + "\n";
}

std::string fleet_text(const ScenarioRecord& record, int side) {
  const int key = record.key + side - 1;
  const Fleet* fleet = find_fleet(key);
  if (fleet == nullptr) throw std::runtime_error("no fleet for deployment key " + std::to_string(key));
  return key_line(record, *fleet, side) + numbers_line(*fleet);
}

}  // namespace

std::string deployment_text() {
  std::string text;
  for (const ScenarioRecord& record : scenario_table()) {
    if (record.kind == GAME_CAMPAIGN) continue;
    text += fleet_text(record, 1) + fleet_text(record, 2);
  }
  return text;
}

void generate_deployment_file(const DataTree& tree) { tree.write_text("BAZE/TAKT.TXT", deployment_text()); }

}  // namespace thalvane::datagen
