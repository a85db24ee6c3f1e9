// Choosing a record of the catalogue.
#include "setup/ChooseGame.h"

#include <iostream>

#include "world/MapLoad.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioLoad.h"
#include "world/ScenarioQueries.h"

namespace thalvane {

namespace {

// Writes a chosen catalogue record into the game state, by one path for campaigns and another for
// the other kinds. choose_game checks the number and sets the game type before it branches. A
// campaign only fills in state and loads nothing, while a mission goes on to load its map and then
// its scenario, stopping if the map fails.
void choose_campaign(GameState& s, const ScenarioRecord& r) {
  s.IDX_SCEN = r.campaign_missions[0];
  s.player_nation = r.player_nation;
  s.campaign.name.set(r.name.str());  // cut to 15 characters
  s.campaign.position = 1;
  s.campaign.number = static_cast<std::uint8_t>(r.number);
  s.campaign.key = r.key;
}

LoadResult choose_mission(Game& g, const std::vector<ScenarioRecord>& records, const ScenarioRecord& r) {
  g.s.IDX_SCEN = r.key;
  g.s.BR_SCEN = static_cast<std::uint8_t>(r.number);
  g.s.BB_MAPE = r.map_number;
  g.s.player_nation = r.player_nation;
  g.s.computer_nation = r.computer_nation;
  g.s.PARE_JA = r.starting_points;
  // Must come before load_map, or it would clear the map just loaded.
  reset_map(g.s);
  const LoadResult map = load_map(g, g.s.BB_MAPE);
  if (!map.ok) return map;
  return load_scenario(g.s, records, number_of_key(records, r.key));
}

}  // namespace

LoadResult choose_game(Game& g, const std::vector<ScenarioRecord>& records, int n) {
  // Checked before records[n - 1] is read; an empty catalogue refuses every n.
  if (n < 1 || n > static_cast<int>(records.size())) {
    const std::string message = g.base.find(kScenarioFileName).string() + ": there is no scenario " +
                                std::to_string(n) + "; the catalogue holds " + std::to_string(records.size());
    std::cerr << "thalvane: " << message << "\n";
    return {false, message, {}};
  }
  const ScenarioRecord& r = records[n - 1];
  g.s.TIP_IGRE = r.kind;
  if (r.kind != GAME_CAMPAIGN) return choose_mission(g, records, r);
  choose_campaign(g.s, r);
  return {};
}

}  // namespace thalvane
