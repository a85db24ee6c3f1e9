// Groups back into their sea zones after a load.
#include "opponent/ResumeGroups.h"

#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kFirstSeaZone = kHomeZones + 1;

// The sea zone the group's first living member was sent to, or 0.
int members_sea_zone(const GameState& s, const Group& group) {
  for (const int id : group.BRODOVI) {
    if (!is_unit_id(id) || !unit(s, id).exists) continue;
    const int z = unit(s, id).ZONA;
    if (z >= kFirstSeaZone && z <= kMaxZones) return z;
  }
  return 0;
}

void wait_for_sector(GameState& s, const Group& group) {
  for (const int id : group.BRODOVI) {
    if (!is_unit_id(id)) continue;
    UnitRecord& u = unit(s, id);
    if (u.exists && (u.STANJE == STANJE_TO_RAIL || u.STANJE == STANJE_ON_RAIL)) u.STANJE = STANJE_IN_ZONE;
  }
}

}  // namespace

void ResumeLoadedGroups(GameState& s) {
  for (int k = 1; k <= s.group_count && k <= kMaxGroups; ++k) {
    Group& group = s.groups[k];
    if (group.BrBRODOVA_U_GR == 0 || group.T != 0 || group.ZONA_GRUPE < 1 || group.ZONA_GRUPE > kHomeZones) continue;
    const int z = members_sea_zone(s, group);
    if (z == 0) continue;
    group.ZONA_GRUPE = group.previous_zone = static_cast<std::uint8_t>(z);
    group.SEKTOR_GRUPE = 0;
    wait_for_sector(s, group);
  }
}

}  // namespace thalvane
