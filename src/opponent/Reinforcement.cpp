// Buying and creating a reinforcement.
#include "opponent/Reinforcement.h"

#include <array>
#include <memory>

#include "opponent/Opponent_local.h"
#include "rules/UnitCreation.h"

namespace thalvane {

namespace {

using opponent_local::computer_id;

constexpr std::array<std::uint8_t, 4> kLight = {20, 30, 40, 10};
constexpr std::array<std::uint8_t, 3> kMedium = {43, 46, 13};
constexpr std::array<std::uint8_t, 4> kHeavy = {50, 53, 56, 16};

// Points from `lowest` up to 255 buy from the row.
struct Band {
  int lowest;
  ReinforcementRow row;
};
constexpr Band kBands[] = {{60, {100, kHeavy}}, {45, {60, kMedium}}, {20, {40, kLight}}};
constexpr int kNoPurchaseFrom = 256;

// The first empty group, or a new one after the last; 0 when the table is full.
int free_group(const GameState& s) {
  for (int k = 1; k <= s.group_count && k <= kMaxGroups; ++k) {
    if (s.groups[k].BrBRODOVA_U_GR == 0) return k;
  }
  return s.group_count < kMaxGroups ? s.group_count + 1 : 0;
}

// The first slot without a unit, or a new one after the last; 0 when all
// 100 are taken.
int free_slot(const GameState& s) {
  for (int k = 1; k <= opponent_local::computer_slots(s); ++k) {
    if (!unit(s, computer_id(k)).exists) return k;
  }
  return s.Br_PC_BROD < kMaxSlots ? s.Br_PC_BROD + 1 : 0;
}

void form_group(GameState& s, int number, std::uint16_t id) {
  Group& group = s.groups[number];
  group = Group{};
  group.GRUPA_BR = static_cast<std::uint8_t>(number);
  group.BrBRODOVA_U_GR = 1;
  group.BRODOVI[0] = id;
  group.ZONA_GRUPE = group.previous_zone = static_cast<std::uint8_t>(home_zone_of(s, s.computer_nation));
}

// Creates the ship in a new group; false, with the state as it was, when it
// has nowhere to go.
bool create_reinforcement(Game& g, int type) {
  const int number = free_group(g.s), slot = free_slot(g.s);
  if (number == 0 || slot == 0) return false;
  const auto before = std::make_unique<GameState>(g.s);
  if (number > g.s.group_count) g.s.group_count = static_cast<std::uint8_t>(number);
  if (slot > g.s.Br_PC_BROD) g.s.Br_PC_BROD = static_cast<std::uint8_t>(slot);
  form_group(g.s, number, computer_id(slot));
  if (CreateUnit(g, computer_id(slot), type, number)) return true;
  g.s = *before;
  return false;
}

}  // namespace

ReinforcementRow reinforcement_row(int points) {
  if (points >= kNoPurchaseFrom) return {};
  for (const Band& band : kBands) {
    if (points >= band.lowest) return band.row;
  }
  return {};
}

void BuyReinforcement(Game& g) {
  const ReinforcementRow row = reinforcement_row(g.s.PARE_PC);
  if (row.types.empty()) return;
  g.reseed();
  if (g.rng.below(100) >= row.chance) return;
  const int type = row.types[g.rng.below(static_cast<int>(row.types.size()))];
  const int price = g.types.type(type).price;
  if (price > g.s.PARE_PC || !create_reinforcement(g, type)) return;
  g.s.PARE_PC = static_cast<std::uint16_t>(g.s.PARE_PC - price);
}

}  // namespace thalvane
