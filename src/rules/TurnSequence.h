// The loop of turns. A player phase gives every player unit one order; it
// ends by itself when no existing unit is left that has not acted, and the
// enemy phase follows, framed by the phase banner. The turn then hands over
// to the end-of-turn victory check and either ends the mission or starts the
// next player phase.
#pragma once

#include <cstdint>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// Counts the turn, readies the player's units (after a load, with the reload
// flag set, also gives them their shots), marks the first one, tells the
// view that the phase has begun and shows the turn report. Nothing while the battle window is not active or the mission
// is over.
void start_player_phase(Game& g);

// After an order of the player: marks the next unit that has not acted,
// searching outwards from the last one, or ends the player phase.
void select_next_unit(Game& g);

// The whole enemy phase: banners, clearing of the radar ranges, aircraft
// home, the enemy out of sight, the opponent, the end-of-turn check.
void end_player_phase(Game& g);

// For the player who skips a unit: the next of his units after `after` in id
// order, wrapping round, that stands on the map and has not acted; 0 when
// there is none but `after` itself. Unlike select_next_unit it never ends
// the phase.
std::uint16_t next_ready_unit(const GameState& s, std::uint16_t after);

// Scrolls the view so that the unit is inside it (strictly inside: a unit in
// the last visible column or row moves the view).
void centre_view_on_unit(Game& g, std::uint16_t id);

// Marks GMARKobj, standing at (column, row), as the unit taking orders.
void mark_unit(Game& g, int column, int row);
// Unmarks GMARKobj.
void deselect_unit(Game& g);

// Tells the view how many player units exist and how many have acted.
void draw_acted_units_bar(Game& g);

// Sets the message kind (a MessageKind) and shows the turn message screen
// until it is closed.
void show_message(Game& g, int kind);

}  // namespace thalvane
