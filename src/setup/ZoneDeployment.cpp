// Groups into sea zones and ports.
#include "setup/ZoneDeployment.h"

#include <algorithm>
#include <array>

#include "opponent/Zones.h"
#include "rules/UnitCreation.h"
#include "setup/ShipMoves.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Sends groups out of the home zones in two passes, one over the sea zones and one over the ports.
// Each pass draws at random and rejects what does not fit, records the new zone in the group, then
// moves its ships one by one. The zone number is also the mark of availability: a group sent to a
// sea zone is no longer at home, so neither pass picks it again. A failure is reported as an issue
// and the work goes on with the next ship, group or port.
constexpr int kFirstSeaZone = kHomeZones + 1;
constexpr int kHarbourZoneSize = 6;
// Drawing until something fits might never end when nothing does, so each kind of draw has a
// limit, after which it counts as failed.
constexpr int kMaxZoneDraws = 10000;
constexpr int kMaxSquareDraws = 10000;
constexpr int kMaxGroupDraws = 10000;

// The cap keeps the highest sea zone, kHomeZones plus this count, at or below kMaxZones, the last
// index of the quota's table.
int sea_zone_count(const GameState& s) { return std::min<int>(s.NO_ZONA, kMaxZones - kHomeZones); }

bool is_at_home(const Group& group) { return group.ZONA_GRUPE <= kHomeZones; }

// Gives 0 when the first place holds no unit; callers take that as a group without a leading ship.
int first_ship_type(const GameState& s, const Group& group) {
  return is_unit_id(group.BRODOVI[0]) ? unit(s, group.BRODOVI[0]).TIP : 0;
}

// The quota rule: every zone takes q groups before any takes q + 1, counting
// only the zones larger than a harbour zone.
struct ZoneQuota {
  int zones = 0;  // Z
  // The number of groups a zone may hold at present; it rises by one when all counted zones are
  // full.
  int q = 1;
  int placed = 0;
  int cycle = 0;  // w
  std::array<int, kMaxZones + 1> taken{};
};

// A refusal changes no counter, so the caller can simply draw again. With 3 zones and q = 1, the
// third group placed makes 3 == 1 * 3, and q becomes 2 for the next round.
bool take_zone(ZoneQuota& quota, int z) {
  if (quota.taken[z] > quota.q - 1) return false;
  ++quota.taken[z];
  ++quota.placed;
  if (quota.placed == quota.q * quota.zones) ++quota.q;
  if (++quota.cycle == quota.zones) quota.cycle = 0;
  return true;
}

// Returns 0 when no zone is found. A map with a single zone gets it at once, without the size test
// or the quota.
int choose_zone(Game& g, ZoneQuota& quota) {
  const int n = sea_zone_count(g.s);
  if (g.s.NO_ZONA == 1) return kFirstSeaZone;
  if (n == 0) return 0;
  for (int draw = 0; draw < kMaxZoneDraws; ++draw) {
    const int z = kFirstSeaZone + g.rng.below(n);
    if (g.s.zones[z].size == kHarbourZoneSize) continue;
    // The cycle wraps to 0 on reaching the zone count, so this comparison fails only when no zone
    // was counted, and then the quota is passed over.
    if (n > 1 && quota.cycle < quota.zones && !take_zone(quota, z)) continue;
    return z;
  }
  return 0;
}

int random_sign(Game& g) { return g.rng.below(2) == 0 ? 1 : -1; }

// Random squares around the zone's centre, strictly inside the map.
bool place_near_centre(Game& g, int id, int z) {
  const Square centre = zone_centre(g.s.zones[z]);
  // Offsets run from -4 to 4, or from -5 to 5 on a map with one zone. Zero comes up twice as often
  // as any other offset, since both signs lead to it.
  const int r = g.s.NO_ZONA == 1 ? 6 : 5;
  for (int draw = 0; draw < kMaxSquareDraws; ++draw) {
    const int sx = random_sign(g), sy = random_sign(g);
    const int dx = g.rng.below(r), dy = g.rng.below(r);
    const int x = centre.column + sx * dx, y = centre.row + sy * dy;
    if (x <= 0 || x >= g.s.map_width || y <= 0 || y >= g.s.map_height || !ship_fits_at(g.s, id, x, y)) continue;
    move_ship_into_zone(g.s, id, x, y, z, STANJE_IN_ZONE);
    return true;
  }
  return false;
}

// Called before any ship moves, so the group belongs to the new zone even if some of its ships
// find no square and stay behind.
void send_group(Group& group, int z) {
  group.ZONA_GRUPE = group.previous_zone = static_cast<std::uint8_t>(z);
  group.T = 0;
}

void deploy_group(Game& g, Group& group, ZoneQuota& quota, SetupResult& result) {
  const int z = choose_zone(g, quota);
  const std::string name = "group " + std::to_string(group.GRUPA_BR);
  if (z == 0) return report_issue(g.s, result, 2, first_ship_type(g.s, group), name + " found no sea zone");
  send_group(group, z);
  for (std::uint16_t id : group.BRODOVI) {
    if (!is_unit_id(id) || is_aircraft(unit(g.s, id).TIP)) continue;  // aircraft are based at ports
    if (!place_near_centre(g, id, z)) {
      report_issue(g.s, result, 2, unit(g.s, id).TIP,
                   "unit " + std::to_string(id) + " of " + name + " found no square in zone " + std::to_string(z));
    }
  }
}

// A class left at 0 names the range 0..0, which the test for a nonzero type keeps from matching an
// empty group.
bool deploys(const GameState& s, const Group& group) {
  const int type = first_ship_type(s, group);
  const TypeRange a = deployment_class_range(s.scenario.deployment_class1);
  const TypeRange b = deployment_class_range(s.scenario.deployment_class2);
  return is_at_home(group) && type != 0 && !is_aircraft(type) && (a.contains(type) || b.contains(type));
}

// Port garrisons ---------------------------------------------------------

struct GarrisonSquare {
  int dx, dy, step;
};
// Offsets from the zone's corner X0, Y0. The first two ships share a row and search it from
// opposite ends, the third starts three rows further on.
constexpr GarrisonSquare kGarrisonSquares[] = {{1, 1, +1}, {4, 1, -1}, {1, 4, +1}};

bool carries_transport(const GameState& s, const Group& group) {
  return std::any_of(group.BRODOVI.begin(), group.BRODOVI.end(), [&](std::uint16_t id) {
    return is_unit_id(id) && is_transport(unit(s, id).TIP);
  });
}

bool can_garrison(const GameState& s, const Group& group) {
  if (!is_at_home(group) || s.zones[group.ZONA_GRUPE].LUKA_ZONE != 0) return false;
  const int type = first_ship_type(s, group);
  return type != 0 && !is_submarine(type) && !is_aircraft(type) && !carries_transport(s, group);
}

// Group numbers start at 1, so 0 can mean that none was found, which is also the answer when there
// are no groups.
int draw_garrison_group(Game& g) {
  const int count = std::min<int>(g.s.group_count, kMaxGroups);
  for (int draw = 0; count > 0 && draw < kMaxGroupDraws; ++draw) {
    const int k = 1 + g.rng.below(count);
    if (can_garrison(g.s, g.s.groups[k])) return k;
  }
  return 0;
}

// From the start square the column moves by the step past units and land;
// heavier types need the square above free as well.
bool free_for_garrison(const GameState& s, int type, int x, int y) {
  return is_free_sea(s, x, y) && (type <= 46 || is_free_sea(s, x, y - 1));
}

bool place_garrison_ship(GameState& s, int id, const Zone& zone, const GarrisonSquare& at, int z, int state) {
  const int type = unit(s, id).TIP;
  // The search is bounded by the map and not by the zone: with X0 = 10 the second ship tries
  // columns 14, 13, 12 and so on down to 1.
  for (int x = zone.X0 + at.dx, y = zone.Y0 + at.dy; x >= 1 && x <= s.map_width; x += at.step) {
    if (!free_for_garrison(s, type, x, y)) continue;
    move_ship_into_zone(s, id, x, y, z, state);
    return true;
  }
  return false;
}

void garrison_port(Game& g, int p, SetupResult& result) {
  const int z = g.s.ports[p].zone;
  const int k = draw_garrison_group(g);
  if (k == 0) return report_issue(g.s, result, 2, 0, "port " + std::to_string(p) + " found no group to hold it");
  Group& group = g.s.groups[k];
  send_group(group, z);
  const int state = g.s.victory[1].mission_type == MISSION_CONQUER_PORTS ? STANJE_TO_PORT : STANJE_IN_ZONE;
  std::size_t next_square = 0;
  for (std::uint16_t id : group.BRODOVI) {
    if (!is_unit_id(id) || is_aircraft(unit(g.s, id).TIP)) continue;
    if (next_square == std::size(kGarrisonSquares)) break;  // a fourth ship stays at home
    // The start square is used up even when the ship finds no place, so the next ship begins at
    // the next one. Aircraft are skipped earlier and use none.
    const bool placed = place_garrison_ship(g.s, id, g.s.zones[z], kGarrisonSquares[next_square++], z, state);
    if (!placed) {
      report_issue(g.s, result, 2, unit(g.s, id).TIP,
                   "unit " + std::to_string(id) + " found no square at port " + std::to_string(p));
    }
  }
}

bool is_port_mission(const GameState& s) {
  const int type = s.victory[1].mission_type;
  return type == MISSION_CONQUER_PORTS || type == MISSION_DEFEND_PORTS;
}

// The pointer is tested before X0 is read, since a port may have no zone.
bool gets_garrison(const GameState& s, const Port& port) {
  const Zone* zone = zone_at(s, port.zone);
  return port.holder == 2 && zone && zone->X0 != 0 && (!is_port_mission(s) || port.port_class == 1);
}

}  // namespace

// For example, 121 gives 21..30.
TypeRange deployment_class_range(int v) {
  if (v == 210) return {10, 49};
  if (v >= 101 && v <= 200) return {v - 100, v - 91};
  return {v, v};
}

void deploy_groups_in_zones(Game& g, SetupResult& result) {
  const ScenarioRecord& scenario = g.s.scenario;
  if (scenario.deployment_class1 == 0 && scenario.deployment_class2 == 0) return;
  const int groups = std::min<int>(g.s.group_count, kMaxGroups);
  ZoneQuota quota;
  quota.zones = 1;
  if (g.s.NO_ZONA != 1) {
    quota.zones = 0;
    for (int z = kFirstSeaZone; z < kFirstSeaZone + sea_zone_count(g.s); ++z) quota.zones += g.s.zones[z].size > 6;
  }
  int b = 0;
  // Counted before any group leaves, because deploys() turns false for a group once it is sent.
  for (int k = 1; k <= groups; ++k) b += deploys(g.s, g.s.groups[k]) ? 1 : 0;
  // Starts at the whole share: 7 groups over 3 zones give q = 2, and after six are placed it rises
  // to 3 for the seventh. Fewer groups than zones would give 0 and refuse every zone, hence the
  // minimum of 1.
  quota.q = std::max(1, quota.zones > 0 ? b / quota.zones : 1);
  for (int k = 1; k <= groups; ++k) {
    if (deploys(g.s, g.s.groups[k])) deploy_group(g, g.s.groups[k], quota, result);
  }
}

void place_port_garrisons(Game& g, SetupResult& result) {
  if (g.s.port_count == 0) return;
  // A port mission gets its garrisons whatever the scenario's flag says.
  if (!is_port_mission(g.s) && g.s.scenario.garrison_flag == 0) return;
  const int ports = std::min<int>(g.s.port_count, kMaxPorts);
  for (int p = 1; p <= ports; ++p) {
    if (gets_garrison(g.s, g.s.ports[p])) garrison_port(g, p, result);
  }
}

}  // namespace thalvane
