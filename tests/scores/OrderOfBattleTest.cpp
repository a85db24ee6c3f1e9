// The HQ screen's order of battle and objective line, from the game state.
#include "scores/OrderOfBattle.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/Units.h"

namespace thalvane {
namespace {

// Marks each given slot's unit as existing and raises BrBROD to the highest slot, so the numbers
// left out stay below it as empty slots: {1, 3} gives BrBROD 3 with slot 2 empty.
GameState fleet_in(const std::vector<int>& slots) {
  GameState s;
  for (const int slot : slots) {
    unit(s, PLAYER_BASE + slot).exists = 1;
    s.BrBROD = std::max<std::uint8_t>(s.BrBROD, std::uint8_t(slot));
  }
  return s;
}

// Both ends are included, so range(1, 21) gives 21 slots.
std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int k = first; k <= last; ++k) v.push_back(k);
  return v;
}

struct Row {
  int slot, x, y;
};

struct Case {
  const char* what;
  std::vector<int> slots;
  std::vector<Row> some_rows;  // rows to find, by slot
  // The full number of rows expected; some_rows holds just those whose position is checked.
  std::size_t listed;
  bool second_column;
};

TEST(OrderOfBattle, ColumnsAndRows) {
  std::vector<int> with_gap = range(1, 21);
  with_gap.push_back(24);
  with_gap.push_back(25);
  std::vector<int> high = range(1, 21);
  high.push_back(43);
  // Rows stand 25 pixels apart in the order they are listed, not by slot number: slot 21 of a full
  // column is at 72 + 20 * 25 = 572, while with slot 2 empty slot 3 moves up to 97.
  const Case cases[] = {
      {"21 units: one column", range(1, 21), {{1, 10, 72}, {21, 10, 572}}, 21, false},
      {"25 units: slots 22 to 25 in the second column", range(1, 25), {{21, 10, 572}, {22, 310, 72}, {25, 310, 147}},
       25, true},
      {"sunk units leave no row", {1, 3}, {{1, 10, 72}, {3, 10, 97}}, 2, false},
      {"slot 22 empty: the second column begins with the next", with_gap, {{24, 310, 72}, {25, 310, 97}}, 23, true},
      {"slot 43 is counted for the headers, never listed", high, {{21, 10, 572}}, 21, true},
      {"one unit above 21 opens the second column", {2, 30}, {{2, 10, 72}, {30, 310, 72}}, 2, true},
  };
  for (const Case& c : cases) {
    const OrderOfBattle list = order_of_battle(fleet_in(c.slots));
    EXPECT_EQ(list.rows.size(), c.listed) << c.what;
    EXPECT_EQ(list.second_column, c.second_column) << c.what;
    for (const Row& want : c.some_rows) {
      const auto found = std::find_if(list.rows.begin(), list.rows.end(),
                                      [&](const OrderOfBattleRow& r) { return r.id == PLAYER_BASE + want.slot; });
      // This has to be an ASSERT: the next line reads through found, which must not be the end
      // iterator.
      ASSERT_NE(found, list.rows.end()) << c.what << ": slot " << want.slot;
      EXPECT_EQ(std::pair(found->x, found->y), std::pair(want.x, want.y)) << c.what << ": slot " << want.slot;
    }
  }
}

TEST(OrderOfBattle, ObjectiveLineOnlyForEscortAndAnnihilation) {
  GameState s;
  // Slot 2 stays empty below this 3, so the enemy total must count existing units and come to 2,
  // not 3.
  s.Br_PC_BROD = 3;
  unit(s, COMPUTER_BASE + 1).exists = 1;
  unit(s, COMPUTER_BASE + 3).exists = 1;
  s.victory[1].escorted = 2;
  struct Case {
    int mission;
    const char* text;
    bool bold;
  };
  for (const Case c : {Case{MISSION_ESCORT, "MISSION OBJECTIVE: Safely escorted ships: 2", false},
                       {MISSION_DESTROY_ALL, "TOTAL ACTIVE ENEMY UNITS: 2", true},
                       {MISSION_CONQUER_PORTS, "", false},
                       {MISSION_SINK_TRANSPORTS, "", false}}) {
    // The escort count and the enemy units stay set for all four missions, so an empty text can
    // come from the mission type alone.
    s.victory[1].mission_type = std::uint8_t(c.mission);
    const HqObjectiveLine line = hq_objective_line(s);
    EXPECT_EQ(line.text, c.text) << "mission " << c.mission;
    EXPECT_EQ(line.bold, c.bold) << "mission " << c.mission;
  }
}

}  // namespace
}  // namespace thalvane
