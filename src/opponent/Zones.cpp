// Zones, and groups moving between them.
#include "opponent/Zones.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "opponent/Groups.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Decides when a computer group leaves its zone, picks the next one and follows its ships there.
// WantsZoneChange only answers the question; ChooseNextZone writes the new zone into the group,
// and SendGroupToZone passes it on to the members, so it must come after the choice.
// CheckZoneArrival later switches each unit's STANJE near the goal. Whether a zone has room
// depends on its sectors and their holders, so these must be built first.
constexpr int kHarbourZoneSize = 6;
constexpr int kZoneChangeTries = 99;
constexpr int kSettledPhases = 12;

// NO_ZONA leaves out the home zones, which come first in the table: with 4 home zones, 9 sea zones
// end at number 13, if the table reaches that far.
int last_sea_zone(const GameState& s) { return std::min(s.NO_ZONA + kHomeZones, kMaxZones); }

int zones_without_port(const GameState& s) {
  int n = 0;
  for (int z = kHomeZones + 1; z <= last_sea_zone(s); ++z) n += s.zones[z].LUKA_ZONE == 0 ? 1 : 0;
  return n;
}

// A zone a group of `members` may move into: not a harbour zone, more
// sectors than the groups already there plus one, and a free sector.
bool has_room(const GameState& s, int z, int members) {
  const Zone* zone = zone_at(s, z);
  // A zone with 12 sectors still admits a group when 10 are there (12 > 11), but not when 11 are.
  return zone && z != 0 && zone->sector_count > groups_in_zone(s, z) + 1 && has_free_sector(s, z, members);
}

bool any_open_link(const GameState& s, const Zone& zone, int members) {
  return std::any_of(zone.links.begin(), zone.links.end(), [&](int zl) { return has_room(s, zl, members); });
}

// A group in a home zone always wants to leave. Elsewhere there must be more than one zone without
// a port; then a group moves from its 13th counted phase on, or by an even chance on turn 1. The
// generator is reseeded only for that chance.
bool wishes_to_move(Game& g, const Group& group) {
  const int z = group.ZONA_GRUPE;
  const int free = zones_without_port(g.s);
  if (z >= 1 && z <= kHomeZones) return true;
  if (group.T_U_ZONI > kSettledPhases && free > 1) return true;
  if (g.s.GVREME != 1 || free <= 1 || z <= kHomeZones) return false;
  g.reseed();
  return g.rng.fraction() > 0.5;
}

int links_outside_harbours(const GameState& s, const Zone& zone) {
  return static_cast<int>(std::count_if(zone.links.begin(), zone.links.end(), [&](int zl) {
    const Zone* link = zone_at(s, zl);
    return zl != 0 && link && link->size != kHarbourZoneSize;
  }));
}

bool within(int value, int centre, int reach) { return std::abs(value - centre) <= reach; }

}  // namespace

// Numbers outside the table, including the 0 of an empty link, give null, and callers rely on this
// as their range check.
const Zone* zone_at(const GameState& s, int z) { return z >= 1 && z <= kMaxZones ? &s.zones[z] : nullptr; }

Square zone_centre(const Zone& zone) { return {zone.X0 + zone.size / 2, zone.Y0 + zone.size / 2}; }

bool has_free_sector(const GameState& s, int z, int members) {
  const Zone* zone = zone_at(s, z);
  if (!zone) return false;
  const int count = std::min<int>(zone->sector_count, kMaxSectors);
  for (int k = 1; k <= count; ++k) {
    if (zone->sectors[k].holder == 0 && zone->sectors[k].VELICINA >= members) return true;
  }
  return false;
}

// A group in a zone with a port never asks to move.
bool WantsZoneChange(Game& g, int id) {
  const Group* group = group_of_unit(g.s, id);
  const Zone* zone = group ? zone_at(g.s, group->ZONA_GRUPE) : nullptr;
  if (!zone || zone->LUKA_ZONE != 0) return false;
  return wishes_to_move(g, *group) && any_open_link(g.s, *zone, group->BrBRODOVA_U_GR);
}

void ChooseNextZone(Game& g, int id) {
  Group* group = group_of_unit(g.s, id);
  const Zone* zone = group ? zone_at(g.s, group->ZONA_GRUPE) : nullptr;
  if (!zone) return;
  // The count limits the draw to the first m links. A harbour zone or a full zone drawn there
  // costs one try.
  const int m = links_outside_harbours(g.s, *zone);
  if (m == 0) return;
  const int z = group->ZONA_GRUPE;
  for (int tries = 0; tries < kZoneChangeTries; ++tries) {
    g.reseed();
    const int zl = zone->links[static_cast<std::size_t>(g.rng.below(m))];
    const Zone* link = zone_at(g.s, zl);
    if (!link || link->size == kHarbourZoneSize || !has_room(g.s, zl, group->BrBRODOVA_U_GR)) continue;
    group->ZONA_GRUPE = static_cast<std::uint8_t>(zl);
    break;
  }
  // This also runs when all 99 tries fail: the group keeps its zone, but its stay is counted from
  // 0 again.
  group->previous_zone = static_cast<std::uint8_t>(z);
  group->T_U_ZONI = 0;
}

void SendGroupToZone(GameState& s, int group_number) {
  assert(group_number >= 1 && group_number <= kMaxGroups);
  const Group& group = s.groups[group_number];
  const Zone* zone = zone_at(s, group.ZONA_GRUPE);
  if (!zone) return;
  const Square centre = zone_centre(*zone);
  for (std::uint16_t id : group.BRODOVI) {
    if (!is_unit_id(id) || !unit(s, id).exists) continue;
    UnitRecord& u = unit(s, id);
    u.STANJE = STANJE_TO_ZONE;
    u.turnarounds = 0;
    u.ZONA = group.ZONA_GRUPE;
    u.X3 = static_cast<std::uint8_t>(centre.column);
    u.Y3 = static_cast<std::uint8_t>(centre.row);
  }
}

void CheckZoneArrival(GameState& s, int id) {
  UnitRecord& u = unit(s, id);
  int open_zones = 0;
  for (int z = kHomeZones + 1; z <= last_sea_zone(s); ++z) open_zones += s.zones[z].size != kHarbourZoneSize ? 1 : 0;
  // With a single open zone there is nowhere else to travel, so the unit counts as arrived
  // wherever it stands, and the port check below is skipped.
  if (open_zones == 1) {
    if (u.STANJE != STANJE_HOLDING) u.STANJE = STANJE_IN_ZONE;
    return;
  }
  if (!within(u.X, u.X3, 3) || !within(u.Y, u.Y3, 3)) return;
  u.STANJE = STANJE_IN_ZONE;
  const Zone* zone = zone_at(s, u.ZONA);
  const int port = zone ? zone->LUKA_ZONE : 0;
  // Arriving in the zone of a port with holder 1 sends the unit on to the port instead of leaving
  // it to wait for a sector.
  if (port >= 1 && port <= kMaxPorts && s.ports[port].holder == 1) u.STANJE = STANJE_TO_PORT;
}

}  // namespace thalvane
