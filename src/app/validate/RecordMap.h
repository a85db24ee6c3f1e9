// A map file read once through the game's parser, and the state a record
// plays on: its scenario applied, then its map, as the loader applies it.
#pragma once

#include <memory>
#include <optional>

#include "app/validate/Tree.h"
#include "world/GameState.h"
#include "world/MapFileText.h"

namespace thalvane::validate {

// The parsed text of map n; none when the file is missing or cannot be read.
std::optional<MapFileContent> read_map(const Tree& tree, int n);

// A fresh state holding record r (scenario and victory records) on its map;
// null when the map is refused or missing.
std::unique_ptr<GameState> record_map_state(const ScenarioRecord& r, const MapFileContent& map);

// Played records by the map number they name, rising.
std::vector<std::pair<int, std::vector<const ScenarioRecord*>>> records_by_map(const Tree& tree);

}  // namespace thalvane::validate
