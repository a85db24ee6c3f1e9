// The saved-game file: 56-byte records in the shape of the unit record, no
// header and no check value, integers little-endian. Records 1..79 hold the
// game variables and tables, each value at a fixed offset of its record
// (1 game header, 2 score, 3..19 losses, 20 campaign, 21..36 campaign
// missions, 37..49 ports, 50..79 ghost markers); from record 80 on come the
// units, the player's slots and then the computer's, each two-square ship
// followed by its second square. Bytes not listed are zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/GameState.h"

namespace thalvane {

constexpr int kHeaderRecords = 79;
constexpr std::uint16_t kNoGhostTerrain = 65000;

// A port's saved fields; a port absent from the map is all zero.
struct SavedPort {
  std::uint8_t port_class = 0, holder = 0, first_holder = 0, once_held = 0;
};

// Everything a saved game holds, as plain values.
struct SavedGame {
  std::uint8_t game_type = 0, turn = 0, group_count = 0, scenario_number = 0;
  std::uint8_t points_negative = 0, difficulty = 0, scenario_key = 0;
  std::uint8_t player_nation = 0, computer_nation = 0;
  std::uint16_t points = 0, PARE_PC = 0, map_number = 0;
  std::uint8_t BrBROD = 0, Br_PC_BROD = 0;
  std::uint8_t escorted = 0;
  std::uint16_t BOD = 0, fleet_value = 0;
  LossesList losses;
  CampaignRecord campaign;
  std::array<SavedPort, kMaxPorts + 1> ports{};  // 1-based
  std::array<GhostMarker, kGhostEntries> ghosts{};
  std::array<std::uint16_t, kGhostEntries> ghost_terrain{};  // 0 where column x row is 0
  std::vector<UnitRecord> units;                             // in file order, second squares included
};

// An aircraft that came home to a square another unit had taken meanwhile
// stands on top of it, that unit's id in its POZADINA.
bool parks_on_a_unit(const UnitRecord& u);

// The POZADINA a unit is saved with: when a ghost marker (1..count) lies on
// its square, the POZADINA with its hundreds replaced by the marker's value
// (the last such marker wins); otherwise kNoGhostTerrain.
std::uint16_t ghost_adjusted_terrain(const GameState& s, int id);

// What a save of the state holds, the turn stored as given (its low byte).
SavedGame snapshot_game(const GameState& s, int stored_turn);

// The file bytes of a saved game.
std::vector<std::uint8_t> encode_saved_game(const SavedGame& save);

// A saved game read from file bytes, or what is wrong with them. Checks all
// that needs no map: the file size, every value against its range and
// table, the units' ids in their order. Coordinates are checked against the
// grid here and against the map when the game is loaded.
struct DecodedSave {
  std::optional<SavedGame> save;
  std::string error;
};
DecodedSave decode_saved_game(std::span<const std::uint8_t> bytes);

}  // namespace thalvane
