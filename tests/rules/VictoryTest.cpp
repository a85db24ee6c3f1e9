// The two victory checks, goal by goal.
#include <functional>

#include "rules/RulesFixture.h"
#include "rules/Victory.h"

namespace thalvane::testing {
namespace {

using Victory = RulesTest;

enum class Check { now, end_of_turn };

struct VictoryCase {
  const char* what;
  Check check;
  int mission;
  std::array<std::uint8_t, 3> thresholds;
  int last_turn, turn;
  std::function<void(RulesTest&)> setup;
  bool over;
  int result;
};

void nothing(RulesTest&) {}
void sink(RulesTest& t, int type, int side) {
  t.g.s.losses.entries[t.g.s.losses.count++] = Loss{std::uint8_t(type), std::uint8_t(side)};
}
void no_player_units(RulesTest& t) { t.u(60001).exists = 0; }
void no_computer_units(RulesTest& t) { t.u(60201).exists = 0; }

const VictoryCase kCases[] = {
    {"ports: last one taken on the minor-victory turn", Check::now, 1, {10, 12, 15}, 0, 15, nothing, true, 1},
    {"ports: taken early", Check::now, 1, {10, 12, 15}, 0, 9, nothing, true, 3},
    {"ports: one left", Check::now, 1, {10, 12, 15}, 0, 9, [](RulesTest& t) { t.add_port(3, 3, 2); }, false, 0},
    {"ports: time is up",
     Check::end_of_turn,
     1,
     {10, 12, 15},
     0,
     15,
     [](RulesTest& t) { t.add_port(3, 3, 2); },
     true,
     0},
    {"sinking: enough of the type",
     Check::now,
     3,
     {10, 12, 15},
     0,
     11,
     [](RulesTest& t) { sink(t, DE, 2), sink(t, DE, 2); },
     true,
     2},
    {"sinking: own losses do not count",
     Check::now,
     3,
     {10, 12, 15},
     0,
     11,
     [](RulesTest& t) { sink(t, DE, 2), sink(t, DE, 1); },
     false,
     0},
    {"sinking: not yet at the last turn", Check::end_of_turn, 3, {10, 12, 15}, 0, 14, nothing, false, 0},
    {"holding: two major ports at the last turn",
     Check::end_of_turn,
     2,
     {3, 2, 1},
     20,
     20,
     [](RulesTest& t) { t.add_port(3, 3, 1), t.add_port(5, 3, 1), t.add_port(7, 3, 2); },
     true,
     2},
    {"holding: a computer unit has not acted",
     Check::end_of_turn,
     2,
     {3, 2, 1},
     20,
     20,
     [](RulesTest& t) { t.add_port(3, 3, 1), t.u(60201).acted = 0; },
     false,
     0},
    {"holding: too few ports is a defeat, whatever the last mission gave",
     Check::end_of_turn,
     2,
     {3, 2, 1},
     20,
     20,
     [](RulesTest& t) { t.g.s.mission_result = RESULT_MAJOR_VICTORY; },
     true,
     0},
    {"escort: the last escorted ship is lost",
     Check::now,
     4,
     {3, 2, 1},
     20,
     5,
     [](RulesTest& t) { t.g.s.victory[1].escorted = 1; },
     true,
     1},
    {"escort: last turn, every unit has acted",
     Check::now,
     4,
     {3, 2, 1},
     20,
     20,
     [](RulesTest& t) { t.add_player(2, TR, 8, 8), t.u(60002).acted = 1, t.g.s.victory[1].escorted = 3; },
     true,
     3},
    {"escort: last turn, a unit still to act",
     Check::now,
     4,
     {3, 2, 1},
     20,
     20,
     [](RulesTest& t) { t.add_player(2, TR, 8, 8); },
     false,
     0},
    {"destroy all: nothing left", Check::now, 5, {10, 12, 15}, 0, 12, no_computer_units, true, 2},
    {"destroy all: units left at the last turn", Check::end_of_turn, 5, {10, 12, 15}, 0, 15, nothing, true, 0},
    {"transports: counted at the last turn",
     Check::end_of_turn,
     6,
     {5, 3, 1},
     12,
     12,
     [](RulesTest& t) { sink(t, 2, 2), sink(t, 3, 2), sink(t, 6, 2), sink(t, DE, 2), sink(t, 3, 1); },
     true,
     2},
    {"transports: none sunk", Check::end_of_turn, 6, {5, 3, 1}, 12, 12, nothing, true, 0},
    {"transports: before the last turn", Check::end_of_turn, 6, {5, 3, 1}, 12, 11, nothing, false, 0},
    {"transports: not ended by an order", Check::now, 6, {5, 3, 1}, 12, 12, nothing, false, 0},
    {"no player unit left", Check::now, 2, {3, 2, 1}, 20, 3, no_player_units, true, 0},
    {"no player unit left, at the end of a turn", Check::end_of_turn, 6, {5, 3, 1}, 12, 3, no_player_units, true, 0},
    {"aborted",
     Check::now,
     2,
     {3, 2, 1},
     20,
     3,
     [](RulesTest& t) { t.g.s.mission_result = RESULT_ABORTED; },
     true,
     100},
};

TEST_F(Victory, GoalsEndTheMissionWithTheirResult) {
  for (const VictoryCase& c : kCases) {
    reset();
    u(add_player(1, DE, 5, 5)).acted = 1;
    u(add_computer(1, DE, 15, 15)).acted = 1;
    VictoryRecord& v = g.s.victory[1];
    v.mission_type = static_cast<std::uint8_t>(c.mission);
    v.thresholds = c.thresholds;
    v.turns = static_cast<std::uint8_t>(c.last_turn);
    v.goal_type = c.mission == 4 ? TR : DE;
    v.goal_count = 2;
    g.s.GVREME = static_cast<std::uint16_t>(c.turn);
    c.setup(*this);
    if (c.check == Check::now) {
      CheckVictoryNow(g);
    } else {
      CheckVictoryEndOfTurn(g);
    }
    EXPECT_EQ(g.s.mission_over, c.over) << c.what;
    if (c.over) {
      EXPECT_EQ(g.s.mission_result, c.result) << c.what;
    }
  }
  reset();
}

}  // namespace
}  // namespace thalvane::testing
