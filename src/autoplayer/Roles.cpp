// The roles by type and state.
#include "autoplayer/Roles.h"

#include "world/TypeCatalogue.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kRetreatBelowThird = 3;

}  // namespace

bool is_combat_type(int type) { return !is_transport(type) && !is_auxiliary(type); }

bool is_escorted(const GameState& s, const UnitRecord& u) {
  // goal_type also names the type to destroy in an elimination mission, so the mission type must
  // be tested with it.
  return s.victory[1].mission_type == MISSION_ESCORT && u.TIP == s.victory[1].goal_type;
}

bool badly_damaged(const Game& g, const UnitRecord& u) {
  // Multiplying avoids the rounding of a division: with full armour 10, 3 left counts as badly
  // damaged (9 <= 10), 4 does not (12).
  return !is_aircraft(u.TIP) && u.oklop * kRetreatBelowThird <= g.types.type(u.TIP).full_armour;
}

bool takes_ports(const UnitRecord& u) {
  return is_combat_type(u.TIP) && !is_aircraft(u.TIP) && !is_submarine(u.TIP);
}

}  // namespace thalvane::autoplayer
