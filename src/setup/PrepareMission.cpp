// The order of mission setup.
#include "setup/PrepareMission.h"

#include <algorithm>

#include "opponent/Groups.h"
#include "platform/core/AtomicFile.h"
#include "setup/AircraftBasing.h"
#include "setup/CreateFleet.h"
#include "setup/PortGuns.h"
#include "setup/ScenarioPlacements.h"
#include "setup/ZoneDeployment.h"
#include "world/MapLoad.h"
#include "world/MapPlacement.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioLoad.h"
#include "world/ScenarioQueries.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

bool load_map_for(Game& g, SetupResult& result) {
  const LoadResult map = load_map(g, g.s.BB_MAPE);  // the map loader writes its own stderr line
  if (!map.ok) result.ok = false, result.message = map.message;
  return map.ok;
}

bool read_deployment_file(Game& g, std::string& text, SetupResult& result) {
  const auto path = g.base.find(kDeploymentFileName);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) {
    report_failure(result, path.string() + ": the deployment file cannot be read");
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

bool create_fleets(Game& g, SetupResult& result) {
  std::string text;
  if (!read_deployment_file(g, text, result)) return false;
  for (int side = 1; side <= 2; ++side) {
    const DeploymentLookup found = find_deployment_record(text, g.s.scenario.key + side - 1, kDeploymentFileName);
    if (!found.error.empty()) {
      report_failure(result, found.error);
      return false;
    }
    create_fleet(g, side, found.record, result);
  }
  return true;
}

// A living member that leaves play no longer counts in its group.
void take_out_of_play(GameState& s, int id) {
  take_unit_off_map(s, id);
  UnitRecord& u = unit(s, id);
  u.exists = 0;
  const Group* group = u.GRUPA >= 1 && u.GRUPA <= kMaxGroups ? &s.groups[u.GRUPA] : nullptr;
  const bool listed = group && std::find(group->BRODOVI.begin(), group->BRODOVI.end(), id) != group->BRODOVI.end();
  if (listed && s.groups[u.GRUPA].BrBRODOVA_U_GR > 0) --s.groups[u.GRUPA].BrBRODOVA_U_GR;
}

// The player's aircraft off the map wait in reserve for the air panel; any
// other unit off the map is taken out of play.
void drop_units_off_the_map(Game& g, SetupResult& result) {
  const int sides[2][2] = {{PLAYER_BASE, g.s.BrBROD}, {COMPUTER_BASE, g.s.Br_PC_BROD}};
  for (int side = 1; side <= 2; ++side) {
    const auto [base, slots] = sides[side - 1];
    for (int id = base + 1; id <= base + std::min(slots, kMaxSlots); ++id) {
      const UnitRecord& u = unit(g.s, id);
      if (!u.exists || u.X != 0 || (side == 1 && is_aircraft(u.TIP))) continue;
      report_issue(g.s, result, side, u.TIP, "unit " + std::to_string(id) + " found no square and is left out");
      take_out_of_play(g.s, id);
    }
  }
}

void take_campaign_scenario(Game& g) {
  const ScenarioRecord& r = g.s.scenario;
  g.s.BB_MAPE = r.map_number;
  g.s.player_nation = r.player_nation;
  g.s.computer_nation = r.computer_nation;
  g.s.PARE_JA = r.starting_points + g.s.campaign.carried_points;
  reset_map(g.s);
}

bool load_mission_scenario(Game& g, SetupResult& result) {
  if (g.s.TIP_IGRE == GAME_CAMPAIGN) {
    const ScenarioFileResult file = read_scenario_file(g.base);
    if (!file.ok()) {
      report_failure(result, file.error);
      return false;
    }
    g.s.BR_SCEN = static_cast<std::uint8_t>(number_of_key(file.records, g.s.IDX_SCEN));
  }
  const LoadResult loaded = load_scenario(g, g.s.BR_SCEN);
  if (!loaded.ok) report_failure(result, loaded.message);
  if (!loaded.ok || g.s.TIP_IGRE != GAME_CAMPAIGN) return loaded.ok;
  take_campaign_scenario(g);
  return load_map_for(g, result);
}

}  // namespace

SetupResult prepare_mission(Game& g, const TextureSetLoader& load_textures) {
  SetupResult result;
  if (g.s.TIP_IGRE < GAME_DEATH_MATCH || g.s.TIP_IGRE > GAME_CAMPAIGN) return result;
  reset_map(g.s);
  if (!load_map_for(g, result) || !create_fleets(g, result)) return result;
  RegisterGroupMembers(g.s);
  place_fixed_units(g, result);
  deploy_groups_in_zones(g, result);
  place_port_garrisons(g, result);
  base_aircraft(g, result);
  name_scenario_ships(g.s);
  drop_units_off_the_map(g, result);
  if (load_textures) load_textures(g.s.scenario.texture_row);
  return result;
}

SetupResult build_mission(Game& g, const TextureSetLoader& load_textures) {
  if (g.s.GVREME != 0 || g.s.mission_prepared != 0 || g.s.game_loaded != 0) return {};
  g.s.mission_prepared = 1;
  SetupResult result;
  if (!load_mission_scenario(g, result)) return result;
  if (unit(g.s, kFirstUnitId).X == 0) result = prepare_mission(g, load_textures);
  if (result.ok) place_port_guns(g, result);
  return result;
}

}  // namespace thalvane
