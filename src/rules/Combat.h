// Combat after every order. The unit's look-around has listed the hostile
// units in its pattern that it can engage; it now fires at them, one armour
// point a shot, with no chance involved: the player picks every shot while
// the game waits, the computer fires by a fixed priority. A unit whose
// armour reaches 0 is destroyed.
#pragma once

#include <cstdint>

#include "rules/BattleView.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// Works through the target list of attacker id.
void attack(Game& g, std::uint16_t attacker);

// The computer's firing order: the type the mission names first (when a
// victory record names a port), then higher type codes; stable otherwise.
void sort_targets_by_priority(Game& g);

// The player's check of a clicked cell: the kind rules, and the clicked
// square inside the attacker's pattern.
bool may_fire_at(const Game& g, std::uint16_t attacker, std::uint16_t target_cell);

// One shot at the unit of target_cell (either square of a ship).
void fire_one_shot(Game& g, std::uint16_t attacker, std::uint16_t target_cell);

// Whether the player's right click on target_cell would fire: the cell holds
// a visible enemy the attacker may fire at.
bool is_choosable_target(const Game& g, std::uint16_t attacker, std::uint16_t target_cell);

// The player's right click while a target must be chosen: fires when the
// cell is a choosable target, then ends the wait. True when it fired.
bool fire_at_chosen_target(Game& g, std::uint16_t attacker, std::uint16_t target_cell);

// A chooser for simulations: fires at the first listed target it may.
TargetChooser first_target_chooser(Game& g);

// Takes unit id off the game: score, log, map, group, losses list.
void destroy_unit(Game& g, std::uint16_t id);

// One square of unit id leaves the map for good: hidden, the terrain under
// it back and redrawn, off the map and no longer in play. Its square.
Square take_square_out_of_play(Game& g, std::uint16_t id);

// Draws or takes off the range circle of a player unit 60001..60089 whose
// type has a radar range; nothing for any other id.
void toggle_range_circle(Game& g, std::uint16_t id);

}  // namespace thalvane
