// The port attack dispatch.
#include "opponent/PortAttack.h"

#include <cmath>
#include <vector>

#include "opponent/Zones.h"
#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kMaxDistance = 24;
// Draws that may miss every untried candidate before the lowest one is taken.
constexpr int kMissedDraws = 100;

struct Candidate {
  int zone = 0;
  bool tried = false;
};

bool zone_watched(const GameState& s, int z) {
  for (int k = 1; k <= s.group_count && k <= kMaxGroups; ++k) {
    if (s.groups[k].BrBRODOVA_U_GR > 0 && s.groups[k].ZONA_GRUPE == z) return true;
  }
  return false;
}

std::vector<Candidate> candidates(const GameState& s) {
  std::vector<Candidate> out;
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = s.ports[p];
    if (port.holder == 1 && port.port_class == 1 && !zone_watched(s, port.zone)) out.push_back({port.zone});
  }
  return out;
}

bool links_to(const Zone& zone, int z) {
  for (const int link : zone.links) {
    if (link == z) return true;
  }
  return false;
}

// The square of the group's last member still in play. A sunk member keeps
// its slot but stands nowhere, so it cannot give the group's position.
const UnitRecord* last_living_member(const GameState& s, const Group& group) {
  for (int k = kMaxGroupMembers - 1; k >= 0; --k) {
    const int id = group.BRODOVI[k];
    if (is_unit_id(id) && unit(s, id).exists && unit(s, id).X != 0) return &unit(s, id);
  }
  return nullptr;
}

// The drawn candidate's index, or the lowest untried one after too many misses.
int draw_candidate(Game& g, const std::vector<Candidate>& list) {
  for (int miss = 0; miss < kMissedDraws; ++miss) {
    g.reseed();
    const int drawn = g.rng.below(g.s.port_count);  // number 1..port count, less one
    if (drawn < static_cast<int>(list.size()) && !list[drawn].tried) return drawn;
  }
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (!list[k].tried) return static_cast<int>(k);
  }
  return -1;
}

bool dispatch_due(const GameState& s) {
  const int interval = s.scenario.port_attack_interval;
  return interval != 0 && s.GVREME != 0 && s.GVREME % interval == 0 && s.port_count > 0;
}

void send(GameState& s, int number, int z) {
  Group& group = s.groups[number];
  group.previous_zone = group.ZONA_GRUPE;
  group.ZONA_GRUPE = static_cast<std::uint8_t>(z);
  group.T_U_ZONI = 0;
  SendGroupToZone(s, number);
}

}  // namespace

int nearest_group_for_zone(const GameState& s, int z) {
  const Zone* wanted = zone_at(s, z);
  if (!wanted) return 0;
  int best = 0, best_distance = kMaxDistance;
  for (int k = 1; k <= s.group_count && k <= kMaxGroups; ++k) {
    const Group& group = s.groups[k];
    const Zone* own = zone_at(s, group.ZONA_GRUPE);
    const UnitRecord* member = last_living_member(s, group);
    if (group.BrBRODOVA_U_GR == 0 || !own || own->LUKA_ZONE != 0 || !links_to(*own, z) || !member) continue;
    const int dx = member->X - wanted->X0, dy = member->Y - wanted->Y0;
    const auto d = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
    if (d < best_distance) best = k, best_distance = d;
  }
  return best;
}

void DispatchPortAttack(Game& g) {
  if (!dispatch_due(g.s)) return;
  std::vector<Candidate> list = candidates(g.s);
  for (std::size_t tries = 0; tries < list.size(); ++tries) {
    const int k = draw_candidate(g, list);
    if (k < 0) return;
    list[k].tried = true;
    if (const int number = nearest_group_for_zone(g.s, list[k].zone)) return send(g.s, number, list[k].zone);
  }
}

}  // namespace thalvane
