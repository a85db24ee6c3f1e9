// The purchase rules by the type's class and the mission's restriction.
#include "rules/PurchaseRules.h"

#include <algorithm>

#include "rules/MessageKinds.h"
#include "rules/UnitCreation.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Decides whether the player may buy one more unit of a type and puts a bought unit into a slot.
// purchase_refusal walks its checks in order and returns the first that fails, and
// can_buy_something runs it over the whole list. The limits are counted afresh from the unit
// records at each call, so a unit created through create_bought_unit tightens the next answer.
// Units still in a basket have no record yet and count only through the pending argument.
constexpr std::array<std::uint8_t, kPurchaseRows> kPurchaseList = {
    23, 26, 20, 30,                  // escorts
    40, 43, 46, 48,                  // destroyers
    10, 13, 16, 18,                  // submarines
    51, 50, 52, 54, 53, 56, 58,      // cruisers
    90, 93, 96,                      // auxiliaries
    60, 63, 66, 68,                  // battleships
    80, 81, 82, 83, 84, 86, 87, 88,  // aircraft
    71, 70, 72, 74, 73, 76, 78,      // carriers
};

// Carriers stay for sale under the plain aircraft restriction; only the combined code refuses
// both.
PurchaseRefusal restriction_refusal(int restriction, int type) {
  switch (restriction) {
    case RESTRICTION_NO_PURCHASES: return PurchaseRefusal::no_purchases;
    case RESTRICTION_NO_SUBMARINES:
      return is_submarine(type) ? PurchaseRefusal::no_submarines : PurchaseRefusal::none;
    case RESTRICTION_NO_AIRCRAFT: return is_aircraft(type) ? PurchaseRefusal::no_aircraft : PurchaseRefusal::none;
    case RESTRICTION_NO_CARRIERS_OR_AIRCRAFT:
      return is_carrier(type) || is_aircraft(type) ? PurchaseRefusal::no_aircraft_or_carriers : PurchaseRefusal::none;
    default: return PurchaseRefusal::none;
  }
}

bool slot_taken(const GameState& s, int slot) { return unit(s, PLAYER_BASE + slot).exists != 0; }

}  // namespace

const std::array<std::uint8_t, kPurchaseRows>& purchase_list() { return kPurchaseList; }

bool on_purchase_list(int type) {
  // The byte entries are compared as int, so a type such as 279 does not wrap round to match 23.
  return std::find(kPurchaseList.begin(), kPurchaseList.end(), type) != kPurchaseList.end();
}

int type_cap(int type) { return is_two_square(type) ? kBigShipCap : kOtherUnitCap; }

PurchaseRefusal purchase_refusal(const Game& g, int type, PendingUnits pending) {
  // Unlisted types stop here, before their price is looked up.
  if (!on_purchase_list(type)) return PurchaseRefusal::not_for_sale;
  // A price equal to the points passes: 100 - 100 = 0 is not below 0.
  if (g.s.PARE_JA - g.types.type(type).price < 0) return PurchaseRefusal::out_of_resources;
  if (const auto refusal = restriction_refusal(g.s.scenario.restriction, type); refusal != PurchaseRefusal::none)
    return refusal;
  if (is_aircraft(type) && !player_holds_a_port(g.s)) return PurchaseRefusal::no_port_for_aircraft;
  // Pending units count as owned: with 12 ships of a two-square type afloat and 2 in the basket,
  // 12 + 2 >= 14 refuses the next one.
  if (player_units_of_type(g.s, type) + pending.of_type >= type_cap(type)) return PurchaseRefusal::type_cap;
  // With 5 free slots and 5 units pending the difference is 0, so a sixth is refused although the
  // slots still look empty.
  if (free_player_slots(g.s) - pending.total <= 0) return PurchaseRefusal::fleet_full;
  return PurchaseRefusal::none;
}

int refusal_message_kind(PurchaseRefusal refusal) {
  switch (refusal) {
    case PurchaseRefusal::out_of_resources: return MESSAGE_OUT_OF_RESOURCES;
    case PurchaseRefusal::no_purchases: return MESSAGE_NO_PURCHASES;
    case PurchaseRefusal::no_submarines: return MESSAGE_NO_SUBMARINES;
    case PurchaseRefusal::no_aircraft: return MESSAGE_NO_AIRCRAFT;
    case PurchaseRefusal::no_aircraft_or_carriers: return MESSAGE_NO_AIRCRAFT_OR_CARRIERS;
    case PurchaseRefusal::no_port_for_aircraft: return MESSAGE_NO_PORT_FOR_AIRCRAFT;
    default: return 0;
  }
}

const char* refusal_text(PurchaseRefusal refusal) {
  switch (refusal) {
    case PurchaseRefusal::type_cap: return "YOU CANT HAVE MORE UNITS OF THIS TYPE.";
    case PurchaseRefusal::fleet_full: return "YOUR FLEET IS FULL: YOU CANT HAVE MORE THAN 89 UNITS.";
    default: return "";
  }
}

int player_units_of_type(const GameState& s, int type) {
  int n = 0;
  // Both tests together give a bool that adds 0 or 1; TIP counts only while the unit exists.
  for (int k = 1; k <= kMaxSlots; ++k) n += slot_taken(s, k) && unit(s, PLAYER_BASE + k).TIP == type;
  return n;
}

int free_player_slot(const GameState& s) {
  for (int k = 1; k <= kLastPlayerSlot; ++k) {
    // Gaps are filled first: with slots 1, 2 and 4 taken the answer is 3.
    if (!slot_taken(s, k)) return k;
  }
  return 0;
}

int free_player_slots(const GameState& s) {
  int n = 0;
  for (int k = 1; k <= kLastPlayerSlot; ++k) n += !slot_taken(s, k);
  return n;
}

bool player_holds_a_port(const GameState& s) {
  // The second bound keeps the index inside the port table whatever port_count says.
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p) {
    if (s.ports[p].holder == 1) return true;
  }
  return false;
}

bool can_buy_something(const Game& g) {
  // No pending units are passed, so baskets are left out of this answer.
  return std::any_of(kPurchaseList.begin(), kPurchaseList.end(),
                     [&g](int type) { return purchase_refusal(g, type) == PurchaseRefusal::none; });
}

bool player_aircraft_waiting(const GameState& s) {
  for (int k = 1; k <= kMaxSlots; ++k) {
    const UnitRecord& u = unit(s, PLAYER_BASE + k);
    // Column 0 marks a unit that is off the map.
    if (u.exists && is_aircraft(u.TIP) && u.X == 0) return true;
  }
  return false;
}

bool create_bought_unit(Game& g, int type) {
  const int slot = free_player_slot(g.s);
  if (slot == 0) return false;
  UnitRecord& u = unit(g.s, PLAYER_BASE + slot);
  // A full copy, not a reference: it must be taken before CreateUnit writes to the record, or the
  // rollback below would restore nothing.
  const UnitRecord before = u;
  if (CreateUnit(g, PLAYER_BASE + slot, type, 0)) return true;
  u = before;  // a ship without room: nothing written but its own record
  return false;
}

void recount_player_units(GameState& s) {
  int highest = 0, aircraft = 0;
  for (int k = 1; k <= kMaxSlots; ++k) {
    if (!slot_taken(s, k)) continue;
    // The slots run upwards, so the last one taken is the highest. The result is a bound, not a
    // count: units in slots 1, 2 and 5 give 5, and repair_amount scans up to it.
    highest = k;
    aircraft += is_aircraft(unit(s, PLAYER_BASE + k).TIP);
  }
  s.BrBROD = static_cast<std::uint8_t>(highest);
  s.BrAVION = static_cast<std::uint8_t>(aircraft);
}

}  // namespace thalvane
