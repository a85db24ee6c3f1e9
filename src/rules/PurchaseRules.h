// The purchase rules: which types the player may buy with his production
// points, what stops a purchase (too few points, the mission's restriction,
// no port for aircraft, the cap per type, a full fleet), and how a bought
// unit joins the fleet. The purchase screen and the autoplayer both buy by
// these rules.
#pragma once

#include <array>
#include <cstdint>

#include "world/Game.h"

namespace thalvane {

constexpr int kPurchaseRows = 41;

// The purchasable types in the order of the purchase list: escorts,
// destroyers, submarines, cruisers, auxiliaries, battleships, aircraft,
// carriers. Transports and port guns are never for sale.
const std::array<std::uint8_t, kPurchaseRows>& purchase_list();
bool on_purchase_list(int type);

// The player's units stay in slots 1..89: slots 90..100 fail the side test.
constexpr int kLastPlayerSlot = 89;
// At most this many units of one type: 14 of a two-square type, 20 of any other.
constexpr int kBigShipCap = 14, kOtherUnitCap = 20;
int type_cap(int type);

enum class PurchaseRefusal : std::uint8_t {
  none,
  not_for_sale,
  out_of_resources,          // fewer points than the price
  no_purchases,              // the mission's restriction codes 1..4
  no_submarines,
  no_aircraft,
  no_aircraft_or_carriers,
  no_port_for_aircraft,      // aircraft need a port of the player
  type_cap,                  // the cap of the type is reached
  fleet_full,                // every slot 1..89 is taken
};

// Units bought and paid for but not created yet (the purchase screen's
// baskets): of the type asked about, and of all types.
struct PendingUnits {
  int of_type = 0;
  int total = 0;
};

// Why one more unit of type may not be bought now, with pending units
// already paid for; none when it may. The checks run in the game's order:
// points, restriction, port, cap, then free slots.
PurchaseRefusal purchase_refusal(const Game& g, int type, PendingUnits pending = {});

// The turn message kind that tells a refusal (57, 251..255); 0 for the
// refusals told by a message box instead.
int refusal_message_kind(PurchaseRefusal refusal);
// The message box text of a refusal that has no message kind.
const char* refusal_text(PurchaseRefusal refusal);

// The existing player units of type, in slots 1..100.
int player_units_of_type(const GameState& s, int type);
// The first player slot 1..89 whose unit does not exist; 0 when all are taken.
int free_player_slot(const GameState& s);
// The number of player slots 1..89 whose unit does not exist.
int free_player_slots(const GameState& s);
// True when the player holds at least one port.
bool player_holds_a_port(const GameState& s);
// True when the rules let the player buy a unit of some type now.
bool can_buy_something(const Game& g);
// True when an aircraft of the player waits off the map to be placed.
bool player_aircraft_waiting(const GameState& s);

// Creates a bought unit of type in the first free player slot; the points
// are the caller's to take. False, with the slot as it was, when there is no
// free slot or a ship finds no room in the home zones.
bool create_bought_unit(Game& g, int type);

// BrBROD := the highest player slot 1..100 holding a unit; BrAVION := the
// player's aircraft in those slots.
void recount_player_units(GameState& s);

}  // namespace thalvane
