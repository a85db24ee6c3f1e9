// What a unit sees when it acts. Its look-around scans its range pattern
// once: for the player's units the squares are tinted (their radar range)
// and enemy units on them go into the target list; for the computer's units
// the scan only finds the player's units it may attack. At the end of the
// player phase the tints are cleared and the enemy ships the player saw are
// hidden again, leaving a last-seen marker.
#pragma once

#include <cstdint>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

enum class ScanMode : std::uint8_t { clearing, firing };
// Whose ids a scan collects: the player's (the computer scans) or the
// computer's (the player scans); it also picks the base that folds a second
// square onto its ship.
enum class TargetSide : std::uint8_t { computers, players };

// The square a unit looks around from: its own, or for a computer aircraft
// the point the opponent chose (X3, Y3).
Square look_around_centre(const GameState& s, std::uint16_t id);

// The scan of unit id. Firing mode fills the target list, tints the player's
// squares, shows the range circle and attacks the targets found; clearing
// mode takes the player unit's tints off. True when firing mode put up the
// unit's range circle, which the order takes off again at its end.
bool look_around(Game& g, std::uint16_t id, ScanMode mode);

// The kind rules: submarines are engaged only by sonar types, aircraft only
// by air types and the two anti-submarine air units (72, 82), port artillery
// never by submarines.
bool can_engage(const TypeCatalogue& types, int attacker_type, int target_type);

// Adds found unit id to the target list if the scanner may engage its kind;
// the list holds 20 and further units are not added.
void add_target(Game& g, std::uint16_t scanner, std::uint16_t found, TargetSide side);

// Makes computer unit id visible and reports it in the event log.
void new_contact(Game& g, std::uint16_t id);

// The end-of-phase step: last turn's markers come off, and every seen enemy
// ship outside a port is hidden behind a last-seen marker.
void hide_the_enemy(Game& g);

// The last-seen marker number m of a type (the tile becomes 36 + m); 0 for a
// type that has none.
int marker_number(int type);

}  // namespace thalvane
