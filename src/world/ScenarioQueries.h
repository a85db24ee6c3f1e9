// Looking things up in the scenario catalogue's records, in file order.
#pragma once

#include <vector>

#include "world/ScenarioRecord.h"

namespace thalvane {

// The number (1-based position) of the first record with key k; 0 = none.
int number_of_key(const std::vector<ScenarioRecord>& records, int key);

// Entry p (1 = first) of the mission list of the campaign record (kind 3)
// with key c; 0 when there is no such campaign or no mission p.
int campaign_mission_key(const std::vector<ScenarioRecord>& records, int campaign_key, int position);

// The ship a named-ship type field (bytes 144, 145) names: above 100 the
// computer's first unit of type field - 100, else the player's first unit of
// type field; type 0 names none.
struct NamedShip {
  int type = 0;
  bool computers = false;
  friend bool operator==(const NamedShip&, const NamedShip&) = default;
};
constexpr NamedShip named_ship(int field) {
  return field > 100 ? NamedShip{field - 100, true} : NamedShip{field, false};
}

// Every record of kind t (a GameType), in file order.
std::vector<ScenarioRecord> list_records_of_kind(const std::vector<ScenarioRecord>& records, int kind);

}  // namespace thalvane
