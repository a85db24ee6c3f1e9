// The key table: every battle-window action has one row, no key stands for
// two actions, the lookup gives a row's keys their action, and modified
// keys are left to the window.
#include "gui/KeyList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace thalvane {
namespace {

// Walks key_list() once, gathering actions and key codes in containers whose failed inserts reveal
// a repeat, and asks battle_key() for each code so that table and lookup cannot drift apart. The
// parameterised test then checks chosen keys with modifiers, and keys that must give no action.
TEST(KeyList, EveryBattleActionHasOneRowAndEveryKeyOneAction) {
  std::set<BattleKey> actions;
  std::map<int, BattleKey> keys;
  for (const KeyEntry& entry : key_list()) {
    EXPECT_NE(std::string(entry.keys), "") << entry.effect;
    EXPECT_NE(std::string(entry.effect), "") << entry.keys;
    // Rows without an action only need their two texts; their keys are not held against the battle
    // window's.
    if (entry.action == BattleKey::none) continue;
    EXPECT_EQ(entry.place, KeyPlace::battle_window) << entry.keys;
    EXPECT_TRUE(actions.insert(entry.action).second) << entry.keys << " repeats an action";
    for (const int code : entry.codes) {
      // 0 marks an unused place in codes, so it may occur in many rows.
      if (code == 0) continue;
      EXPECT_TRUE(keys.emplace(code, entry.action).second) << entry.keys << ": key " << code << " twice";
      EXPECT_EQ(battle_key(code, {}), entry.action) << entry.keys;
    }
  }
  // Relies on none being 0 and centre the last of consecutive values; an action added after centre
  // needs this bound moved.
  EXPECT_EQ(actions.size(), std::size_t(BattleKey::centre)) << "every action but none has a row";
  EXPECT_FALSE(keys.count(platform::KEY_F12)) << "F12 is every window's";
  EXPECT_FALSE(keys.count(platform::KEY_F10)) << "F10 opens the options, the window's own";
  EXPECT_FALSE(keys.count(platform::KEY_F4) || keys.count(platform::KEY_ENTER) || keys.count(platform::KEY_ESCAPE));
}

struct LookupCase {
  int key;
  platform::Modifiers modifiers;
  std::optional<BattleKey> expected;
};

class BattleKeyLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(BattleKeyLookup, FindsTheAction) {
  EXPECT_EQ(battle_key(GetParam().key, GetParam().modifiers), GetParam().expected) << GetParam().key;
}

// S keeps its action with the first modifier flag set but loses it with the second. Key 0 must
// find nothing, although unused places in codes hold 0.
INSTANTIATE_TEST_SUITE_P(
    KeyList, BattleKeyLookup,
    ::testing::Values(LookupCase{'N', {}, BattleKey::next_unit}, LookupCase{platform::KEY_TAB, {}, BattleKey::next_unit},
                      LookupCase{'S', {true, false, false}, BattleKey::stand},
                      LookupCase{platform::KEY_SPACE, {}, BattleKey::switch_view},
                      LookupCase{platform::KEY_DOWN, {}, BattleKey::scroll}, LookupCase{'C', {}, BattleKey::centre},
                      LookupCase{'S', {false, true, false}, std::nullopt},
                      LookupCase{'H', {false, false, true}, std::nullopt}, LookupCase{'Q', {}, std::nullopt},
                      LookupCase{platform::KEY_F12, {}, std::nullopt}, LookupCase{0, {}, std::nullopt}));

}  // namespace
}  // namespace thalvane
