// The content of the scenario catalogue: the 76 records the game ships, and
// the plan of every map they name (size, texture row, ports and who holds
// them), which the map files must follow. The catalogue writer turns the
// records into SCENARIO.FLS; tests and the map maker read the plans.
#pragma once

#include <cstdint>
#include <vector>

#include "world/ScenarioRecord.h"

namespace thalvane {

// The 76 records in catalogue order (record n at index n - 1). The check
// values A and B are left 0: the file writer computes them.
const std::vector<ScenarioRecord>& scenario_table();

// One port of a map, in the map file's order.
struct PortPlan {
  std::uint8_t port_class = 0;  // 1 major, 2 minor
  std::uint8_t holder = 0;      // side holding it at the start: 1 player, 2 computer
};

// What a map file must hold for the records that name it.
struct MapPlan {
  std::uint16_t number = 0;  // n of F<n>_OST.TXT
  std::uint8_t width = 0, height = 0;
  std::uint8_t texture_row = 0;  // the row every record of this map uses
  std::vector<PortPlan> ports;
};

// Every map the catalogue names, by rising number.
const std::vector<MapPlan>& map_plans();
// The plan of map n; nullptr when no record names it.
const MapPlan* find_map_plan(int number);

struct MapSize {
  std::uint8_t width = 0, height = 0;
};
// The designed size of map n; 0 x 0 when no record names it.
MapSize map_size(int number);

}  // namespace thalvane
