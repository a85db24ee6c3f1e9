// The order of mission setup.
#include "setup/PrepareMission.h"

#include <algorithm>

#include "opponent/Groups.h"
#include "platform/core/AtomicFile.h"
#include "rules/UnitNames.h"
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
  if (!map.ok) take_failure(result, map.message);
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

// What is wrong with a side's deployment record; empty when it gives a fleet.
// Every played scenario has a record for each side, and the player's fleet
// holds units: without them a mission could not be played, so a missing
// record is a damaged file.
std::string fleet_fault(const Game& g, int side, int key, const DeploymentLookup& found) {
  if (!found.error.empty()) return found.error;
  const std::string file = g.base.find(kDeploymentFileName).string();
  const std::string whose = side == 1 ? "the player's" : "the computer's";
  const std::string scenario = " of scenario " + std::to_string(g.s.BR_SCEN) + " \"" + g.s.scenario.name.str() + "\"";
  if (!found.record) {
    return file + ": no record has key " + std::to_string(key) + ", " + whose + " fleet" + scenario +
           "; the file is damaged or not a deployment file";
  }
  if (side == 1 && g.s.BrBROD == 0) {
    return file + ": the record of key " + std::to_string(key) + ", the player's fleet" + scenario +
           ", gives the player no units";
  }
  return {};
}

// Every unit is named from its nation's file: a damaged one is told once,
// before the first unit, not once per unit.
bool name_files_usable(const Game& g, SetupResult& result) {
  for (const int nation : {g.s.player_nation, g.s.computer_nation}) {
    const std::string problem = name_file_problem(g, nation);
    if (problem.empty()) continue;
    report_failure(result, problem);
    return false;
  }
  return true;
}

bool create_fleets(Game& g, SetupResult& result) {
  std::string text;
  if (!name_files_usable(g, result) || !read_deployment_file(g, text, result)) return false;
  const std::string file = g.base.find(kDeploymentFileName).string();
  for (int side = 1; side <= 2; ++side) {
    const int key = g.s.scenario.key + side - 1;
    const DeploymentLookup found = find_deployment_record(text, key, file);
    if (found.record) create_fleet(g, side, found.record, result);
    if (const std::string fault = fleet_fault(g, side, key, found); !fault.empty()) {
      report_failure(result, fault);
      return false;
    }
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

// A mission starts only with a fleet for the player: a map whose home zones
// hold no free sea leaves every ship out.
bool player_fleet_in_play(Game& g, SetupResult& result) {
  for (int id = PLAYER_BASE + 1; id <= PLAYER_BASE + std::min<int>(g.s.BrBROD, kMaxSlots); ++id) {
    if (unit(g.s, id).exists) return true;
  }
  const std::string map = g.base.find(map_file_name(g.s.BB_MAPE)).string();
  report_failure(result, map + ": no unit of the player's fleet of scenario " + std::to_string(g.s.BR_SCEN) +
                             " found a free square on the map");
  return false;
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
  const LoadResult loaded = load_scenario(g, g.s.BR_SCEN);  // writes its own stderr line
  if (!loaded.ok) take_failure(result, loaded.message);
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
  if (!player_fleet_in_play(g, result)) return result;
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
