// Unit ids and the unit table: which record an id names, which side it is on,
// and the ship a second square belongs to.
#pragma once

#include <cstdint>

#include "world/GameState.h"

namespace thalvane {

// True for ids 60001..60400, the ids that name a unit record.
constexpr bool is_unit_id(int id) { return id >= kFirstUnitId && id <= kLastUnitId; }

// The side test: 60000 < id < 60090 or 60100 < id < 60200. Player slots
// 90..100 fall outside it on purpose; every rule that tells sides apart uses
// this one test.
constexpr bool is_players(int id) { return (id > 60000 && id < 60090) || (id > 60100 && id < 60200); }

// True for the second square of a two-square ship: 60101..60200, 60301..60400.
constexpr bool is_second_square(int id) {
  return (id > PLAYER_BASE + 100 && id <= COMPUTER_BASE) || (id > COMPUTER_BASE + 100 && id <= kLastUnitId);
}

// The id of the unit a cell's id stands for: a second square reads as its ship.
constexpr std::uint16_t ship_id(int id) { return static_cast<std::uint16_t>(is_second_square(id) ? id - 100 : id); }

// The record of a unit id (60001..60400; anything else is a fault of the caller).
UnitRecord& unit(GameState& s, int id);
const UnitRecord& unit(const GameState& s, int id);

// The record of the ship standing on a square that holds id (see ship_id).
UnitRecord& ship_of(GameState& s, int id);

}  // namespace thalvane
