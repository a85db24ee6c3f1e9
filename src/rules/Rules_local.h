// What the rules' files share among themselves: the view of a game, the
// halves of the unit table, and the type ranges the rules test.
#pragma once

#include <cassert>
#include <cstdint>

#include "rules/BattleView.h"
#include "world/Game.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane::rules_local {

// The game's view; a rule never runs without one.
inline BattleView& view(Game& g) {
  assert(g.view != nullptr);
  return *g.view;
}

// The tactical view shows this many squares across and down.
constexpr int kViewSize = 14;

// Records 60001..60200 are the player's half of the table. Several rules
// split the sides this way ("id up to 60200") rather than by the side test,
// which leaves player slots 90..100 to the other side.
constexpr bool in_players_half(int id) { return id <= COMPUTER_BASE; }

constexpr bool is_transport(int type) { return type >= 1 && type <= 9; }
constexpr bool is_submarine(int type) { return type >= 10 && type <= 19; }
constexpr bool is_auxiliary(int type) { return type >= 90 && type <= 99; }
// Player slots 91..99 fall outside the side test and count as enemies.
constexpr bool is_stray_player_slot(int id) { return id >= PLAYER_BASE + 91 && id <= PLAYER_BASE + 99; }

// The record of a unit id, or nullptr for 0 and anything else outside the table.
inline UnitRecord* record_or_null(GameState& s, int id) { return is_unit_id(id) ? &unit(s, id) : nullptr; }

}  // namespace thalvane::rules_local
