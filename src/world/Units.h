// Unit ids and the unit table: which record an id names, which side it is on,
// and the ship a second square belongs to.
#pragma once

#include <cstdint>

#include "world/GameState.h"

namespace thalvane {

// True for ids 60001..60400, the ids that name a unit record.
constexpr bool is_unit_id(int id) { return id >= kFirstUnitId && id <= kLastUnitId; }

// The side test: 60000 < id < 60090 or 60100 < id < 60200. Player slots
// 90..100 fall outside it on purpose. Most rules tell the sides apart by it;
// the variants below are the other splits the game makes, each kept where
// the game makes it.
constexpr bool is_players(int id) { return (id > 60000 && id < 60090) || (id > 60100 && id < 60200); }

// The halves of the table, 60001..60200 and 60201..60400. Several rules split
// the sides so ("id up to 60200"), which leaves player slots 90..100 to the
// player, unlike the side test.
constexpr bool in_players_half(int id) { return id <= COMPUTER_BASE; }
constexpr bool in_computers_half(int id) { return id > COMPUTER_BASE; }

// Ids below 60200: the player's half without its last record (the second
// square of player slot 100), as the computer's look-around and a moving
// unit's minimap test count the player's units.
constexpr bool below_computers_half(int id) { return id < COMPUTER_BASE; }

// Player slots 91..99 fall outside the side test and count as enemies.
constexpr bool is_stray_player_slot(int id) { return id >= PLAYER_BASE + 91 && id <= PLAYER_BASE + 99; }

// What the player's units take for an enemy: the computer's half and the
// stray player slots.
constexpr bool is_enemy_of_player(int id) { return in_computers_half(id) || is_stray_player_slot(id); }

// Ids below 60090, player slots 1..89: after the order of one of these the
// next unit is marked.
constexpr bool below_player_slot_90(int id) { return id < PLAYER_BASE + 90; }

// Ids up to 60090, player slots 1..90: a unit placed in a home zone goes by
// the player's nation (slot 90 included, unlike the side test).
constexpr bool up_to_player_slot_90(int id) { return id <= PLAYER_BASE + 90; }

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
