// One place of a hall of fame table: who scored what in which mission or
// campaign, with the medals won and the rank reached. Game type 0 marks an
// empty place.
#pragma once

#include <array>
#include <cstdint>

#include "world/ShortString.h"

namespace thalvane {

constexpr int kHallOfFameRecordSize = 52;
constexpr int kHallOfFamePlaces = 15;

struct HallOfFameRecord {
  ShortString<15> name;     // the player's name as entered at the mission end
  std::uint8_t nation = 0;  // the player's nation, 1..4
  std::uint8_t key = 0;     // the scenario's key, or the campaign's
  ShortString<25> mission;  // the scenario's or the campaign's name
  std::uint8_t game_type = 0;  // 1 death match, 2 mission, 3 campaign; 0 empty
  std::uint8_t reserved = 0;   // always 0
  std::uint16_t score = 0;
  std::uint8_t major_victories = 0, victories = 0, minor_victories = 0;  // medals
  std::uint8_t rank = 0;  // 1 (best) .. 28, named by the nation's rank file
};

// A table, place 1 (the best) first.
using HallOfFameTable = std::array<HallOfFameRecord, kHallOfFamePlaces>;

}  // namespace thalvane
