// Catalogue look-ups.
#include "world/ScenarioQueries.h"

namespace thalvane {

int number_of_key(const std::vector<ScenarioRecord>& records, int key) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Returns the position, not the number field; the two agree for a catalogue that
    // parse_scenario_file accepted.
    if (records[i].key == key) return static_cast<int>(i + 1);
  }
  return 0;
}

int campaign_mission_key(const std::vector<ScenarioRecord>& records, int campaign_key, int position) {
  for (const auto& r : records) {
    // The kind is tested as well because missions carry keys of their own in the same field.
    if (r.kind != GAME_CAMPAIGN || r.key != campaign_key) continue;
    // Unused slots hold 0, so a position past a campaign's last mission gives 0 too.
    if (position < 1 || position > static_cast<int>(r.campaign_missions.size())) return 0;
    return r.campaign_missions[position - 1];
  }
  return 0;
}

std::vector<ScenarioRecord> list_records_of_kind(const std::vector<ScenarioRecord>& records, int kind) {
  std::vector<ScenarioRecord> found;
  for (const auto& r : records) {
    if (r.kind == kind) found.push_back(r);
  }
  return found;
}

}  // namespace thalvane
