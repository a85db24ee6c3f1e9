// The fleets of every mission and death match: the player's under the
// record's key, the computer's under key + 1. DeploymentFile.cpp writes them
// as BAZE/TAKT.TXT; mission setup creates the units group by group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

// One group of the deployment file: count A units of type A, then count B of
// type B. A group whose type A is 0 is empty.
struct FleetGroup {
  std::uint8_t type_a = 0, count_a = 0, type_b = 0, count_b = 0;
};

// One side of one record. The groups fill slots 1, 2, ... without gaps; the
// file pads the rest of the 20 slots with empty groups.
struct Fleet {
  std::uint8_t key = 0;
  std::vector<FleetGroup> groups;
};

constexpr int kFleetGroups = 20;

// Every fleet, in catalogue order, each record's player fleet before the
// computer's.
const std::vector<Fleet>& fleet_table();
// The fleet of a deployment key; nullptr when there is none.
const Fleet* find_fleet(int key);

// The text of TAKT.TXT (DeploymentFile.cpp).
std::string deployment_text();
// Writes BAZE/TAKT.TXT into the tree (DeploymentFile.cpp).
void generate_deployment_file(const DataTree& tree);

}  // namespace thalvane::datagen
