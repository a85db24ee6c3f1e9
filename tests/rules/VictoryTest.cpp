// The two victory checks, goal by goal.
#include <functional>
#include <string>

#include "rules/RulesFixture.h"
#include "rules/Victory.h"

namespace thalvane::testing {
namespace {

using Victory = RulesTest;

// Runs the two victory checks over tables of cases and compares whether the mission is over and
// with what result. Each row starts from a reset board with a few units, fills in victory record 1
// and the turn, and then calls either the check made during a turn or the one made at its end. The
// first table goes through the goals and the ways to win or lose them; the second varies the turn
// limit and who has not acted yet. The rows share one fixture, so the reset before each of them is
// what keeps them independent.
enum class Check { now, end_of_turn };

// The thresholds are read in two ways. For ports, sinking and destroy all they are the latest
// turns for a major, a normal and a minor victory, and the third is also the last turn, so
// last_turn stays 0. For holding, escort and transports they are the counts needed for the same
// three results, and last_turn sets the limit.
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
// Appends to the loss list as a battle would leave it; side 1 is the player and side 2 the
// computer. There is no bounds check, so a row must stay within the size of the list.
void sink(RulesTest& t, int type, int side) {
  t.g.s.losses.entries[t.g.s.losses.count++] = Loss{std::uint8_t(type), std::uint8_t(side)};
}
// 60001 is the player's unit that the test adds before it runs setup, so this helper works only
// after that step. The next one does the same for the computer's 60201.
void no_player_units(RulesTest& t) { t.u(60001).exists = 0; }
void no_computer_units(RulesTest& t) { t.u(60201).exists = 0; }

// Results run from 0 for a defeat to 3 for a major victory, with 100 for an aborted mission. With
// {10, 12, 15}, turn 9 is within 10 and gives 3, turn 11 is within 12 and gives 2, and turn 15
// gives 1. With {5, 3, 1}, three transports sunk miss 5 but reach 3 and give 2.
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
    // Both units have acted, so a row that needs someone still waiting has to add that unit
    // itself.
    u(add_player(1, DE, 5, 5)).acted = 1;
    u(add_computer(1, DE, 15, 15)).acted = 1;
    VictoryRecord& v = g.s.victory[1];
    v.mission_type = static_cast<std::uint8_t>(c.mission);
    v.thresholds = c.thresholds;
    v.turns = static_cast<std::uint8_t>(c.last_turn);
    v.goal_type = c.mission == 4 ? TR : DE;
    // Two of the type must be sunk. One computer loss and one of the player's own make two entries
    // in the list, yet only one counts.
    v.goal_count = 2;
    g.s.GVREME = static_cast<std::uint16_t>(c.turn);
    // Runs after the common values are set, so that a row can overwrite them or remove the units
    // just added.
    c.setup(*this);
    if (c.check == Check::now) {
      CheckVictoryNow(g);
    } else {
      CheckVictoryEndOfTurn(g);
    }
    EXPECT_EQ(g.s.mission_over, c.over) << c.what;
    // The result means nothing while the mission goes on; the 0 in those rows is a filler and is
    // not compared.
    if (c.over) {
      EXPECT_EQ(g.s.mission_result, c.result) << c.what;
    }
  }
  reset();
}

// Who has not acted when a check runs.
enum class Waiting { nobody, player, computer };
// Indexed by the value of Waiting, so the order here must follow the enum.
const char* const kWaitingNames[] = {"nobody", "a player unit", "a computer unit"};

// These rows carry no text of their own; the test builds the message from the fields.
struct LastTurnCase {
  Check check;
  int mission;
  int last_turn, turn;
  Waiting waiting;
  int count;  // major ports the player holds (2), ships escorted (4)
  bool over;
  int result;
};

// Every goal with a turn limit ends at the end of its last turn, or of any
// later turn (a game loaded past it), whatever has acted; a limit of 0 sets
// none. A computer unit that never acts once held a defending mission open
// for ever.
const LastTurnCase kLastTurnCases[] = {
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 14, 13, Waiting::nobody, 2, false, 0},
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 14, 14, Waiting::nobody, 2, true, RESULT_VICTORY},
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 14, 14, Waiting::computer, 2, true, RESULT_VICTORY},
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 14, 15, Waiting::computer, 3, true, RESULT_MAJOR_VICTORY},
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 14, 14, Waiting::computer, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_DEFEND_PORTS, 0, 30, Waiting::nobody, 2, false, 0},
    {Check::now, MISSION_ESCORT, 14, 14, Waiting::nobody, 2, true, RESULT_VICTORY},
    {Check::now, MISSION_ESCORT, 14, 15, Waiting::nobody, 1, true, RESULT_MINOR_VICTORY},
    {Check::now, MISSION_ESCORT, 14, 14, Waiting::player, 2, false, 0},
    {Check::end_of_turn, MISSION_ESCORT, 14, 13, Waiting::player, 2, false, 0},
    {Check::end_of_turn, MISSION_ESCORT, 14, 14, Waiting::player, 1, true, RESULT_MINOR_VICTORY},
    {Check::end_of_turn, MISSION_ESCORT, 14, 16, Waiting::player, 3, true, RESULT_MAJOR_VICTORY},
    {Check::end_of_turn, MISSION_ESCORT, 14, 14, Waiting::computer, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_ESCORT, 0, 30, Waiting::player, 2, false, 0},
    {Check::end_of_turn, MISSION_CONQUER_PORTS, 15, 14, Waiting::nobody, 0, false, 0},
    {Check::end_of_turn, MISSION_CONQUER_PORTS, 15, 15, Waiting::nobody, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_CONQUER_PORTS, 15, 17, Waiting::computer, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_CONQUER_PORTS, 0, 30, Waiting::nobody, 0, false, 0},
    {Check::end_of_turn, MISSION_ELIMINATE_TYPE, 15, 15, Waiting::nobody, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_ELIMINATE_TYPE, 15, 16, Waiting::player, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_DESTROY_ALL, 15, 16, Waiting::computer, 0, true, RESULT_DEFEAT},
    {Check::end_of_turn, MISSION_SINK_TRANSPORTS, 14, 15, Waiting::computer, 0, true, RESULT_DEFEAT},
};

// The same goal is tried before, on and after its last turn, with a unit of either side left
// waiting. Only the check made during a turn may be held up by a player unit that has not acted;
// the one at the end of the turn must not be.
TEST_F(Victory, TurnLimitsEndTheMissionAtTheEndOfTheLastTurnWhateverHasActed) {
  for (const LastTurnCase& c : kLastTurnCases) {
    reset();
    u(add_player(1, DE, 5, 5)).acted = c.waiting != Waiting::player;
    // A transport stays afloat in each row, so an escort mission cannot end early because its last
    // ship is gone.
    u(add_player(2, TR, 7, 5)).acted = 1;
    u(add_computer(1, DE, 15, 15)).acted = c.waiting != Waiting::computer;
    add_port(12, 3, 2);  // the computer still holds a major port
    // The first count ports go to the player and the rest to the computer: a count of 2 gives the
    // player x = 3 and 5 and leaves x = 7.
    for (int p = 0; p < 3; ++p) add_port(3 + 2 * p, 12, p < c.count ? 1 : 2);
    VictoryRecord& v = g.s.victory[1];
    v.mission_type = static_cast<std::uint8_t>(c.mission);
    // These three goals take their limit from the third threshold, the others from turns. A last
    // turn of 15 becomes {10, 12, 15} with turns 0, while 14 for a defending mission becomes {3,
    // 2, 1} with turns 14.
    const bool by_turn = c.mission == MISSION_CONQUER_PORTS || c.mission == MISSION_ELIMINATE_TYPE ||
                         c.mission == MISSION_DESTROY_ALL;
    v.thresholds = by_turn ? std::array<std::uint8_t, 3>{10, 12, static_cast<std::uint8_t>(c.last_turn)}
                           : std::array<std::uint8_t, 3>{3, 2, 1};
    v.turns = static_cast<std::uint8_t>(by_turn ? 0 : c.last_turn);
    v.goal_type = c.mission == MISSION_ESCORT ? TR : DE;
    // Nothing is sunk in these rows, so even a goal of one ship stays unmet and the limit alone
    // ends the mission.
    v.goal_count = 1;
    v.escorted = static_cast<std::uint8_t>(c.count);
    g.s.GVREME = static_cast<std::uint16_t>(c.turn);
    if (c.check == Check::now) {
      CheckVictoryNow(g);
    } else {
      CheckVictoryEndOfTurn(g);
    }
    const std::string what = "goal " + std::to_string(c.mission) + ", last turn " + std::to_string(c.last_turn) +
                             ", turn " + std::to_string(c.turn) + ", not acted: " +
                             kWaitingNames[static_cast<int>(c.waiting)];
    EXPECT_EQ(g.s.mission_over, c.over) << what;
    if (c.over) {
      EXPECT_EQ(g.s.mission_result, c.result) << what;
    }
  }
  reset();
}

}  // namespace
}  // namespace thalvane::testing
