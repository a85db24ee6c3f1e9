// Unit records from their types, and ships into their home zones.
#include "rules/UnitCreation.h"

#include <array>
#include <optional>

#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kPartnerNation[] = {0, 3, 4, 1, 2};  // by nation 1..4
constexpr int kZoneRows = 6;

// Types that stand on one square when they are put into a home zone; the
// game's rule says types 2..49 and 90..99, and there is no type 1.
bool takes_one_square(int type) {
  return in_classes(type, TypeClass::transport, TypeClass::destroyer) || is_auxiliary(type);
}

// The area scanned for one attempt: origin and direction of a home zone.
struct HomeArea {
  int X0 = 0, Y0 = 0, direction = 0;
};

std::optional<HomeArea> home_area(const GameState& s, int nation) {
  const int z = home_zone_of(s, nation);
  if (z == 0) return std::nullopt;
  const Zone& zone = s.zones[z];
  if (zone.size != 0 && zone.size != 4) return std::nullopt;  // no placement rule for other directions
  return HomeArea{zone.X0, zone.Y0, zone.size};
}

// Where a unit goes: its square, the second square of a ship that needs two,
// and the zone's direction, which becomes its heading.
struct Placement {
  Square ship, second;
  bool two_squares = false;
  int heading = 0;
};

// Direction 0 puts the second square on the lower column (heading 0 points
// it behind), direction 4 on the higher one.
std::optional<Placement> fit_at(const GameState& s, int type, int x, int y, int direction) {
  if (takes_one_square(type)) {
    if (is_free_sea(s, x, y)) return Placement{{x, y}, {}, false, direction};
    if (is_free_sea(s, x + 1, y)) return Placement{{x + 1, y}, {}, false, direction};
    return std::nullopt;
  }
  if (!is_free_sea(s, x, y) || !is_free_sea(s, x + 1, y)) return std::nullopt;
  if (direction == 0) return Placement{{x + 1, y}, {x, y}, true, direction};
  return Placement{{x, y}, {x + 1, y}, true, direction};
}

std::optional<Placement> scan_area(const GameState& s, int type, const HomeArea& area) {
  const std::array<int, 3> columns = area.direction == 0 ? std::array{0, 2, 4} : std::array{4, 2, 0};
  for (int dx : columns) {
    for (int dy = 0; dy < kZoneRows; ++dy) {
      if (auto found = fit_at(s, type, area.X0 + dx, area.Y0 + dy, area.direction)) return found;
    }
  }
  return std::nullopt;
}

// The three attempts in order: own zone, partner's zone, partner's zone
// shifted 4 columns along its direction. Each scan is a fixed walk over the
// area, so a failed attempt is not repeated.
std::optional<Placement> find_home_squares(const GameState& s, int type, int nation) {
  const int partner = nation >= 1 && nation <= 4 ? kPartnerNation[nation] : 0;
  std::optional<HomeArea> areas[3] = {home_area(s, nation), home_area(s, partner), home_area(s, partner)};
  if (areas[2]) areas[2]->X0 += areas[2]->direction == 0 ? 4 : -4;
  for (const auto& area : areas) {
    if (!area) continue;
    if (auto found = scan_area(s, type, *area)) return found;
  }
  return std::nullopt;
}

void fill_from_type(UnitRecord& u, const TypeRecord& t, int type, int group) {
  u.exists = 1;
  u.speed = t.speed;
  u.range_pattern = t.range_pattern;
  u.oklop = t.full_armour;
  u.PALJBA = t.shots_per_turn;
  u.TIP = static_cast<std::uint8_t>(type);
  u.class_flag = t.class_flag;
  u.acted = 0;
  u.GRUPA = static_cast<std::uint8_t>(group);
  u.X3 = u.Y3 = 0;
  u.selected = 0;
  u.BMP = t.picture_row;
  u.X2 = u.Y2 = 0;
  u.spare26 = {};
  u.attacks_suffered = 0;
  u.port_artillery_hit = 0;
  u.POZADINA = 0;
}

}  // namespace

int home_zone_of(const GameState& s, int nation) {
  for (int z = kHomeZones; z >= 1; --z) {
    if (s.zones[z].nation == nation) return z;
  }
  return 0;
}

bool is_free_sea(const GameState& s, int x, int y) {
  if (!on_map(s, x, y)) return false;
  const std::uint16_t value = cell(s, x, y);
  return !is_unit_id(value) && !decode_code(value).land;
}

bool CreateUnit(Game& g, int id, int type, int group) {
  UnitRecord& u = unit(g.s, id);
  const TypeRecord& t = g.types.type(type);
  fill_from_type(u, t, type, group);
  if (in_computers_half(id)) g.s.computer_fleet_value = static_cast<std::uint16_t>(g.s.computer_fleet_value + t.price);
  u.VID = in_computers_half(id) ? 0 : 1;
  bool placed = true;
  if (!is_aircraft(type) && u.X == 0) placed = PlaceInHomeZone(g.s, id);
  if (g.s.TIP_IGRE >= GAME_DEATH_MATCH && g.s.TIP_IGRE <= GAME_CAMPAIGN) NameUnit(g, id);
  return placed;
}

bool PlaceInHomeZone(GameState& s, int id) {
  const int nation = up_to_player_slot_90(id) ? s.player_nation : s.computer_nation;
  const auto found = find_home_squares(s, unit(s, id).TIP, nation);
  if (!found) return false;
  PlaceUnitAt(s, id, found->ship.column, found->ship.row, found->heading);
  if (found->two_squares) PlaceUnitAt(s, id + 100, found->second.column, found->second.row, found->heading);
  return true;
}

bool PlaceUnitAt(GameState& s, int id, int x, int y, int heading) {
  if (!on_map(s, x, y)) return false;
  put_square_on_map(s, id, x, y);
  UnitRecord& u = unit(s, id);
  u.X2 = u.Y2 = 0;
  u.heading = static_cast<std::uint8_t>(heading);
  u.VID = in_computers_half(id) ? 0 : 1;
  if (is_second_square(id)) {
    const UnitRecord& ship = unit(s, id - 100);
    u.TIP = ship.TIP;
    u.BMP = static_cast<std::int16_t>(ship.BMP + 1);
  }
  return true;
}

}  // namespace thalvane
