// Sector building, sector assignment and rail patrols.
#include "opponent/Sectors.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "opponent/Groups.h"
#include "opponent/Zones.h"
#include "world/CellCode.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Cuts the sea zones into sectors of up to three rails and keeps the computer's groups patrolling
// them. BuildZoneSectors fills the zone table from the map. AssignGroupSector then marks one
// sector as held by a group and gives the members rail numbers, and SetRailGoals turns those into
// goal squares, so it has to run afterwards. From there CheckRailReached and PatrolTurnaround
// handle single units, comparing their position with the goal or the rail's ends.
constexpr int kRailOffsets[kRailsPerSector] = {0, 3, 5};
constexpr int kDiagonals = 6;
constexpr int kMaxEndSteps = 5;
constexpr int kMaxSectorDraws = 1000;

bool is_land(const GameState& s, int x, int y) { return decode_cell(s, x, y).land != 0; }

// The square k (1-based) along a straight rail of a zone.
Square along(const Zone& zone, SectorKind kind, int fixed, int k) {
  // k = 1 is the zone's origin and k = size its last square: with X0 = 11 and size 20, a rail
  // along X covers columns 11 to 30.
  return kind == SEKTOR_H ? Square{zone.X0 + k - 1, fixed} : Square{fixed, zone.Y0 + k - 1};
}

// Grades a rail by its share of the zone's side, with both bounds cut to whole squares. In a zone
// of size 20, spans up to 8 give class 1, 9 to 14 give 2, and 15 or more give 3.
std::uint8_t rail_length_class(int span, int size) {
  if (span < size * 45 / 100) return 1;
  if (span >= size * 75 / 100) return 3;
  return 2;
}

// The first and last sea squares of a straight rail, (0, 0) for both when
// it runs over land only, and how long the rail is.
void find_rail_ends(const GameState& s, const Zone& zone, SectorKind kind, Rail& rail) {
  rail.EKS0X = rail.EKS0Y = rail.EKS1X = rail.EKS1Y = 0;
  for (int k = 1; k <= zone.size; ++k) {
    const Square q = along(zone, kind, rail.FU, k);
    if (!is_land(s, q.column, q.row)) {
      rail.EKS0X = q.column, rail.EKS0Y = q.row;
      break;
    }
  }
  // This scan comes back from the far side, so land between the two ends goes unnoticed: a rail
  // may cross an island, and its span counts those squares too.
  for (int k = zone.size; k >= 1; --k) {
    const Square q = along(zone, kind, rail.FU, k);
    if (!is_land(s, q.column, q.row)) {
      rail.EKS1X = q.column, rail.EKS1Y = q.row;
      break;
    }
  }
  // A rail over land only has all ends at 0 and so a span of 1. Straight sectors exist only in
  // zones of size 6 or more, where the lower bound is at least 2, so such a rail always falls into
  // class 1.
  const int span = static_cast<std::uint8_t>(kind == SEKTOR_H ? rail.EKS1X - rail.EKS0X + 1 : rail.EKS1Y - rail.EKS0Y + 1);
  rail.TIP_SH = rail_length_class(span, zone.size);
}

void build_straight_sector(const GameState& s, Zone& zone, int number, SectorKind kind, int first_fixed) {
  Sector& sector = zone.sectors[number];
  sector = Sector{};
  sector.SEKTOR_TIP = kind;
  int usable = kRailsPerSector;
  for (int r = 0; r < kRailsPerSector; ++r) {
    Rail& rail = sector.rails[r];
    rail.FU = static_cast<std::uint8_t>(first_fixed + kRailOffsets[r]);
    find_rail_ends(s, zone, kind, rail);
    usable -= rail.TIP_SH == 1 ? 1 : 0;
  }
  // Class 1 rails stay in the table but do not count here. VELICINA is compared with a group's
  // member count, so a sector with 0 takes no group that has members.
  sector.VELICINA = static_cast<std::uint8_t>(usable);
}

int step_toward(int from, int to) { return from > to ? -1 : 1; }

// Moves an end diagonally toward the other end while it lies on land, at
// most 5 steps.
void pull_off_land(const GameState& s, std::int32_t& x, std::int32_t& y, int to_x, int to_y) {
  // Both coordinates move on each step: an end on land at (1, 1) with the other at (20, 20) tries
  // (2, 2), then (3, 3). After the fifth step it stays where it is, even on land.
  for (int steps = 0; steps < kMaxEndSteps && is_land(s, x, y); ++steps) {
    x += step_toward(x, to_x);
    y += step_toward(y, to_y);
  }
}

void build_diagonal(const GameState& s, Sector& sector, Square from, Square to, bool triple) {
  sector = Sector{};
  sector.SEKTOR_TIP = SEKTOR_K;
  Rail rail;
  rail.EKS0X = from.column, rail.EKS0Y = from.row, rail.EKS1X = to.column, rail.EKS1Y = to.row;
  rail.TIP_SH = 3;
  pull_off_land(s, rail.EKS0X, rail.EKS0Y, rail.EKS1X, rail.EKS1Y);
  pull_off_land(s, rail.EKS1X, rail.EKS1Y, rail.EKS0X, rail.EKS0Y);
  sector.rails[0] = rail;
  // The three rails are one and the same line, so a group of three fits the sector and each SINA
  // leads to that line. A single diagonal takes one unit only.
  if (triple) sector.rails[1] = sector.rails[2] = rail;
  sector.VELICINA = triple ? 3 : 1;
}

// Diagonals 1 and 4 cross the whole zone and carry three identical rails.
void build_diagonals(const GameState& s, Zone& zone) {
  // With origin (1, 1) and size 20 the corners are 1 and 20, and the second diagonal runs from (1,
  // 5) to (16, 20).
  const int x0 = zone.X0, y0 = zone.Y0, x1 = zone.X0 + zone.size - 1, y1 = zone.Y0 + zone.size - 1;
  const Square ends[kDiagonals][2] = {
      {{x0, y0}, {x1, y1}}, {{x0, y0 + 4}, {x1 - 4, y1}}, {{x0 + 4, y0}, {x1, y1 - 4}},
      {{x0, y1}, {x1, y0}}, {{x0 + 4, y1}, {x1, y0 + 4}}, {{x0, y1 - 4}, {x1 - 4, y0}},
  };
  for (int d = 0; d < kDiagonals && zone.sector_count < kMaxSectors; ++d) {
    build_diagonal(s, zone.sectors[++zone.sector_count], ends[d][0], ends[d][1], d == 0 || d == 3);
  }
}

// Size 20 gives n = 3: sectors 1 to 3 run along X from rows Y0, Y0 + 6 and Y0 + 12, sectors 4 to 6
// along Y, and diagonals start at 7. The last straight rail lies 6 * n - 1 squares from the
// origin, still inside the zone. Diagonals come last and get only the table room that is left.
void build_zone(const GameState& s, Zone& zone) {
  const int n = std::min(zone.size / 6, kMaxSectors / 2);
  zone.sector_count = static_cast<std::uint8_t>(2 * n);
  for (int i = 1; i <= n; ++i) {
    build_straight_sector(s, zone, i, SEKTOR_H, zone.Y0 + 6 * (i - 1));
    build_straight_sector(s, zone, n + i, SEKTOR_V, zone.X0 + 6 * (i - 1));
  }
  if (zone.LUKA_ZONE == 0) build_diagonals(s, zone);
}

// Draws at random first and takes the lowest fitting sector after 1000 misses, so the search ends
// and finds a sector whenever one fits. The zone needs at least one sector for the draw.
int draw_free_sector(Game& g, const Zone& zone, int members) {
  const auto fits = [&](int k) { return zone.sectors[k].holder == 0 && zone.sectors[k].VELICINA >= members; };
  const int count = std::min<int>(zone.sector_count, kMaxSectors);
  g.reseed();
  for (int draw = 0; draw < kMaxSectorDraws; ++draw) {
    const int k = 1 + g.rng.below(count);
    if (fits(k)) return k;
  }
  for (int k = 1; k <= count; ++k) {
    if (fits(k)) return k;
  }
  return 0;
}

int member_count(const Group& group) {
  return static_cast<int>(std::count_if(group.BRODOVI.begin(), group.BRODOVI.end(), [](int id) { return id != 0; }));
}

int rail_weight(const GameState& s, const Group& group) {
  int w = 0;
  for (std::uint16_t id : group.BRODOVI) {
    if (!is_unit_id(id)) continue;
    const int type = unit(s, id).TIP;
    w += in_classes(type, TypeClass::transport, TypeClass::destroyer) ? 1 : is_two_square(type) ? 2 : 0;
  }
  return w;
}

// Member ids must fill the slots from 0 without gaps. Two members of weight 1 get rails 1 and 2,
// three squares apart in a straight sector; weights 1 and 2 add up to 3, which moves the second
// member to rail 3, five squares away.
void give_rails(GameState& s, const Group& group) {
  const int n = member_count(group);
  const int w = rail_weight(s, group);
  const auto set_rail = [&](int slot, int rail) {
    unit(s, group.BRODOVI[slot]).SINA = static_cast<std::uint8_t>(rail);
  };
  if (n >= 1) set_rail(0, 1);
  if (n == 2) set_rail(1, w >= 3 ? 3 : 2);
  if (n == 3 && w >= 3) set_rail(1, 2), set_rail(2, 3);
}

// The sector a unit patrols (SEKTOR of its group's zone); null when the
// group has no zone or the unit no sector.
const Sector* sector_of_unit(const GameState& s, const UnitRecord& u, const Group& group) {
  const Zone* zone = zone_at(s, group.ZONA_GRUPE);
  if (!zone || u.SEKTOR == 0) return nullptr;
  assert(u.SEKTOR <= kMaxSectors);  // a loaded game's SEKTOR is checked on loading
  return &zone->sectors[u.SEKTOR];
}

// A SINA outside 1..3 (a member never given a rail) follows rail 1.
const Rail& rail_of(const Sector& sector, int sina) {
  return sector.rails[sina >= 1 && sina <= kRailsPerSector ? sina - 1 : 0];
}

bool within(int value, int centre, int reach) {
  return value >= std::max(centre - reach, 0) && value <= centre + reach;
}

void set_goal(UnitRecord& u, int x, int y) {
  u.X3 = static_cast<std::uint8_t>(x);
  u.Y3 = static_cast<std::uint8_t>(y);
  ++u.turnarounds;
}

}  // namespace

// Each sector is written anew with its holder cleared, while the groups' SEKTOR_GRUPE is left as
// it was. Groups therefore need their sectors assigned after this call.
void BuildZoneSectors(GameState& s) {
  const int last = std::min(s.NO_ZONA + kHomeZones, kMaxZones);
  for (int z = kHomeZones + 1; z <= last; ++z) build_zone(s, s.zones[z]);
}

void AssignGroupSector(Game& g, int group_number) {
  assert(group_number >= 1 && group_number <= kMaxGroups);
  Group& group = g.s.groups[group_number];
  int z = group.ZONA_GRUPE;
  if (z == 0 && is_unit_id(group.BRODOVI[0])) z = unit(g.s, group.BRODOVI[0]).ZONA;
  // When this fails, only the members' STANJE changes. When it passes, a fitting sector exists, so
  // the draw below cannot return 0, which is not a valid sector number here.
  if (!has_free_sector(g.s, z, group.BrBRODOVA_U_GR)) {
    for (std::uint16_t id : group.BRODOVI) {
      if (is_unit_id(id)) unit(g.s, id).STANJE = STANJE_HOLDING;
    }
    return;
  }
  Zone& zone = g.s.zones[z];  // has_free_sector found z in the table
  if (group.SEKTOR_GRUPE >= 1 && group.SEKTOR_GRUPE <= kMaxSectors) zone.sectors[group.SEKTOR_GRUPE].holder = 0;
  const int k = draw_free_sector(g, zone, group.BrBRODOVA_U_GR);
  group.SEKTOR_GRUPE = static_cast<std::uint8_t>(k);
  zone.sectors[k].holder = static_cast<std::uint8_t>(group_number);
  give_rails(g.s, group);
}

// Does nothing until the group has a sector. The sector number is copied into each unit because
// the later checks on single units read it from there.
void SetRailGoals(GameState& s, int group_number) {
  assert(group_number >= 1 && group_number <= kMaxGroups);
  const Group& group = s.groups[group_number];
  const Zone* zone = zone_at(s, group.ZONA_GRUPE);
  if (!zone || group.SEKTOR_GRUPE < 1 || group.SEKTOR_GRUPE > kMaxSectors) return;
  for (std::uint16_t id : group.BRODOVI) {
    if (!is_unit_id(id)) continue;
    UnitRecord& u = unit(s, id);
    if (u.STANJE != STANJE_HOLDING) u.STANJE = STANJE_TO_RAIL;
    u.SEKTOR = group.SEKTOR_GRUPE;
    u.turnarounds = 0;
    const Rail& rail = rail_of(zone->sectors[group.SEKTOR_GRUPE], u.SINA);
    const auto distance = [&](int x, int y) {
      const int dx = static_cast<std::uint8_t>(x) - u.X, dy = static_cast<std::uint8_t>(y) - u.Y;
      return dx * dx + dy * dy;
    };
    // Squared distances are enough for a comparison. On a rail from column 1 to 20, a unit at
    // column 5 heads for 20; on a tie the first end is taken.
    const bool far_end = distance(rail.EKS1X, rail.EKS1Y) > distance(rail.EKS0X, rail.EKS0Y);
    u.X3 = static_cast<std::uint8_t>(far_end ? rail.EKS1X : rail.EKS0X);
    u.Y3 = static_cast<std::uint8_t>(far_end ? rail.EKS1Y : rail.EKS0Y);
  }
}

void CheckRailReached(GameState& s, int id) {
  UnitRecord& u = unit(s, id);
  const Group* group = group_of_unit(s, id);
  const Sector* sector = group ? sector_of_unit(s, u, *group) : nullptr;
  if (!sector) return;
  // All squares of a straight rail share the goal's row or column, so a unit may join it anywhere
  // along its length. A diagonal has no shared coordinate, so the unit must come near the goal
  // itself.
  const bool on_rail = sector->SEKTOR_TIP == SEKTOR_H   ? std::abs(u.Y - u.Y3) <= 1
                       : sector->SEKTOR_TIP == SEKTOR_V ? std::abs(u.X - u.X3) <= 1
                                                     : std::abs(u.X - u.X3) <= 2 && std::abs(u.Y - u.Y3) <= 2;
  // The earlier STANJE is not looked at, so the caller decides which units are checked.
  if (on_rail) u.STANJE = STANJE_ON_RAIL;
}

void PatrolTurnaround(GameState& s, int id) {
  UnitRecord& u = unit(s, id);
  const Group* group = group_of_unit(s, id);
  const Sector* sector = group ? sector_of_unit(s, u, *group) : nullptr;
  if (!sector) return;
  // The zone cannot be null here, since sector_of_unit has just found a sector in it. With ends at
  // columns 10 and 29, t = 2 turns a unit at column 12 or below and at 27 or above; t = 1 lets it
  // go one square further.
  const int t = zone_at(s, group->ZONA_GRUPE)->LUKA_ZONE != 0 ? 1 : 2;
  const Rail& rail = rail_of(*sector, u.SINA);
  const int ax = rail.EKS0X, ay = rail.EKS0Y, bx = rail.EKS1X, by = rail.EKS1Y;
  bool at_a = false, at_b = false;
  if (sector->SEKTOR_TIP == SEKTOR_H) {
    at_a = u.X <= ax + t && within(u.Y, ay, 3);
    at_b = u.X >= bx - t && within(u.Y, by, 3);
  } else if (sector->SEKTOR_TIP == SEKTOR_V) {
    at_a = u.Y <= ay + t && within(u.X, ax, 3);
    at_b = u.Y >= by - t && within(u.X, bx, 3);
  } else {
    at_a = within(u.X, ax, 3) && within(u.Y, ay, 3);
    at_b = within(u.X, bx, 3) && within(u.Y, by, 3);
  }
  if (at_a) set_goal(u, bx, by);
  // When both ends match, this goal replaces the one just set and turnarounds has risen by 2.
  if (at_b) set_goal(u, ax, ay);
}

}  // namespace thalvane
