// A small data tree for setup tests: a 36 x 30 map with four home zones,
// two open sea zones and a harbour zone around the computer's major port,
// a catalogue of one mission and one campaign, the fleets of both sides and
// the build's ship names.
//
//   player's major port: port 1 at (4, 15), land at columns 2..3
//   computer's major port: port 2 at (29, 15) in harbour zone 7, land at 30..31
//   home zones: 1 USA (2, 2) direction 0, 2 Germany (28, 2) direction 4,
//               3 Britain (2, 23), 4 Japan (28, 23)
//   sea zones: 5 (12, 2) and 6 (12, 15), size 12; 7 (26, 12), size 6
#pragma once

#include <string>
#include <vector>

#include "setup/DeploymentFile.h"
#include "setup/SetupTestSupport.h"
#include "world/ScenarioFile.h"

namespace thalvane::testing {

constexpr int kMiniSeaMap = 900;
constexpr int kMiniSeaKey = 40;

inline std::vector<std::string> mini_sea_picture() {
  std::vector<std::string> rows(30, std::string(36, '.'));
  for (int y = 14; y <= 16; ++y) {
    rows[y - 1][1] = rows[y - 1][2] = '#';    // columns 2, 3
    rows[y - 1][29] = rows[y - 1][30] = '#';  // columns 30, 31
  }
  rows[14][3] = 'P';   // (4, 15)
  rows[14][28] = 'C';  // (29, 15)
  return rows;
}

inline std::string mini_sea_map(const std::vector<std::string>& picture = mini_sea_picture()) {
  return map_file_text(picture, {
                                    "1 0 2 2 0 0 0 0 0 1 0",
                                    "2 4 28 2 0 0 0 0 0 2 0",
                                    "3 0 2 23 0 0 0 0 0 3 0",
                                    "4 4 28 23 0 0 0 0 0 4 0",
                                    "5 12 12 2 6 0 0 0 0 1 0",
                                    "6 12 12 15 5 7 0 0 0 1 0",
                                    "7 6 26 12 6 0 0 0 0 1 2",
                                });
}

// The mission: USA against Germany, destroy all, garrisons, port guns 150
// of class 2, zone deployment of types 10..49, a fixed placement.
inline ScenarioRecord mini_sea_mission() {
  ScenarioRecord r = scenario(1, kMiniSeaKey, GAME_SINGLE_MISSION, "MINI SEA");
  r.player_nation = NATION_USA;
  r.computer_nation = NATION_GERMANY;
  r.map_number = kMiniSeaMap;
  r.texture_row = 2;
  r.starting_points = 120;
  r.port_guns = 150;
  r.gun_class = 2;
  r.garrison_flag = 1;
  r.victory1 = {MISSION_DESTROY_ALL, {5, 8, 12}, 0, 0, 0, 0, 0, 0, 0};
  r.deployment_class1 = 210;
  r.fixed_placements[0] = {63, 10, 20};
  r.fixed_heading = 2;
  r.named_ship1.set("ARIZONA");
  r.named_ship1_type = 63;
  r.named_ship2.set("BLUECHER");
  r.named_ship2_type = 156;
  return r;
}

inline ScenarioRecord mini_sea_campaign() {
  ScenarioRecord r = scenario(2, 201, GAME_CAMPAIGN, "MINI CAMPAIGN");
  r.player_nation = NATION_USA;
  r.campaign_missions[0] = kMiniSeaKey;
  return r;
}

// The deployment lines of one side's groups.
inline std::string deployment_record(int key, const std::vector<DeploymentGroup>& groups) {
  std::string text = std::to_string(key) + " mini sea\n0";
  for (int g = 0; g < kDeploymentGroups; ++g) {
    const DeploymentGroup d = g < static_cast<int>(groups.size()) ? groups[g] : DeploymentGroup{};
    for (int v : {d.type_a, d.count_a, d.type_b, d.count_b}) text += " " + std::to_string(v);
  }
  return text + "\n";
}

inline std::string mini_sea_fleets() {
  return deployment_record(kMiniSeaKey, {{43, 2, 0, 0}, {63, 1, 0, 0}, {80, 2, 0, 0}}) +
         deployment_record(kMiniSeaKey + 1,
                           {{43, 2, 20, 1}, {56, 1, 43, 1}, {13, 2, 0, 0}, {80, 1, 0, 0}, {46, 3, 0, 0}});
}

// Writes the whole tree; the scenario records may be changed first.
inline void write_mini_sea(const TempTree& tree, const std::vector<ScenarioRecord>& records,
                           const std::string& fleets = mini_sea_fleets()) {
  const auto bytes = build_scenario_file(records);
  tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()));
  tree.write("BAZE/ZEM/F" + std::to_string(kMiniSeaMap) + "_OST.TXT", mini_sea_map());
  tree.write("BAZE/TAKT.TXT", fleets);
  copy_name_files(tree);
}

inline void write_mini_sea(const TempTree& tree) { write_mini_sea(tree, {mini_sea_mission(), mini_sea_campaign()}); }

}  // namespace thalvane::testing
