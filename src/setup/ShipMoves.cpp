// Ships into zones.
#include "setup/ShipMoves.h"

#include "rules/UnitCreation.h"
#include "world/MapPlacement.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {
// Tests a south-facing berth and moves a ship into it. move_ship_into_zone checks nothing itself,
// so its caller must have asked ship_fits_at about the same square first.
constexpr int kSouth = 2;
}

bool ship_fits_at(const GameState& s, int id, int x, int y) {
  if (!is_free_sea(s, x, y)) return false;
  return !is_two_square(unit(s, id).TIP) || is_free_sea(s, x, y - 1);
}

void move_ship_into_zone(GameState& s, int id, int x, int y, int zone, int state) {
  take_unit_off_map(s, id);
  UnitRecord& u = unit(s, id);
  PlaceUnitAt(s, id, x, y, kSouth);
  if (is_two_square(u.TIP)) PlaceUnitAt(s, id + 100, x, y - 1, kSouth);
  u.ZONA = static_cast<std::uint8_t>(zone);
  u.STANJE = static_cast<std::uint8_t>(state);
}

}  // namespace thalvane
