// Groups and their members.
#include "opponent/Groups.h"

#include <algorithm>
#include <cassert>
#include <iostream>

#include "rules/UnitCreation.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// GRUPA 0 is no group; a loaded game's GRUPA is checked on loading.
bool is_group_number(int g) {
  assert(g >= 0 && g <= kMaxGroups);
  return g != 0;
}

void join_group(GameState& s, Group& group, int id, int home) {
  // A 0 in BRODOVI marks a free slot, so members fill the list from the front.
  const auto slot = std::find(group.BRODOVI.begin(), group.BRODOVI.end(), 0);
  if (slot == group.BRODOVI.end()) {
    std::cerr << "thalvane: group " << int(group.GRUPA_BR) << " has " << kMaxGroupMembers << " members already; unit "
              << id << " (type " << int(unit(s, id).TIP) << ") stays out of it\n";
    return;
  }
  *slot = static_cast<std::uint16_t>(id);
  // A sunk unit takes a slot but is not counted: three joined units, one of them sunk, fill three
  // slots and give a count of 2.
  if (unit(s, id).exists) ++group.BrBRODOVA_U_GR;
  group.ZONA_GRUPE = group.previous_zone = static_cast<std::uint8_t>(home);
}

}  // namespace

Group* group_of_unit(GameState& s, int id) {
  const int g = unit(s, id).GRUPA;
  return is_group_number(g) ? &s.groups[g] : nullptr;
}

const Group* group_of_unit(const GameState& s, int id) {
  const int g = unit(s, id).GRUPA;
  return is_group_number(g) ? &s.groups[g] : nullptr;
}

int groups_in_zone(const GameState& s, int z) {
  // The count is capped at the table's size; entry 0 is skipped because it stands for no group.
  const int count = std::min<int>(s.group_count, kMaxGroups);
  int n = 0;
  for (int g = 1; g <= count; ++g) n += s.groups[g].ZONA_GRUPE == z ? 1 : 0;
  return n;
}

namespace {

// Adds to the lists without emptying them first, so the slots must be clear beforehand; a second
// run over the same lists would enter each unit twice while slots last.
void register_members(GameState& s, bool living_only) {
  const int home = home_zone_of(s, s.computer_nation);
  const int slots = std::min<int>(s.Br_PC_BROD, kMaxSlots);
  for (int k = 1; k <= slots; ++k) {
    const int id = COMPUTER_BASE + k;
    const UnitRecord& u = unit(s, id);
    // Port guns are passed over before their GRUPA is looked at, so the range assertion applies
    // only to the other units.
    if (is_port_artillery(u.TIP) || !is_group_number(u.GRUPA) || (living_only && !u.exists)) continue;
    join_group(s, s.groups[u.GRUPA], id, home);
  }
}

}  // namespace

void RegisterGroupMembers(GameState& s) { register_members(s, false); }

void RegisterLivingGroupMembers(GameState& s) { register_members(s, true); }

}  // namespace thalvane
