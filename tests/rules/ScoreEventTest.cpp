// Score events: points and mission score, rounded halves to even.
#include "rules/Rounding.h"
#include "rules/RulesFixture.h"
#include "rules/ScoreEvent.h"

namespace thalvane::testing {
namespace {

using ScoreEvents = RulesTest;

// An exact half goes to the even neighbour: 10.5 becomes 10, 11.5 becomes 12 and -10.5 becomes
// -10. Other values go to the nearest whole number, so 10.6 becomes 11.
TEST(Rounding, HalvesGoToEven) {
  EXPECT_EQ(rounded_ratio(105, 10), 10);
  EXPECT_EQ(rounded_ratio(115, 10), 12);
  EXPECT_EQ(rounded_ratio(106, 10), 11);
  EXPECT_EQ(rounded_ratio(-105, 10), -10);
  EXPECT_EQ(rounded_ratio(0, 7), 0);
}

// One event with the state it meets, then the points and the mission score expected after it. The
// type matters to the unit events; the others pass 0.
struct EventCase {
  const char* what;
  int event, type;
  int mission, result, difficulty;
  int score_before, turn;
  std::array<std::uint8_t, 3> thresholds;
  int points, score;
};

// Points and score move separately: sinking a DE gives 7 points in both missions, but 5 score in
// mission 1 and none in the destroy-all mission. At the end of a mission, 10 - 8 = 2 turns early
// gives 550, while in the long mission 50 - 40 = 10 turns early gives only 510.
TEST_F(ScoreEvents, EventsMovePointsAndScore) {
  const EventCase cases[] = {
      {"major port", 10, 0, 1, 0, CAPTAIN, 0, 1, {}, 30, 0},
      {"other port", 20, 0, 1, 0, CAPTAIN, 0, 1, {}, 15, 8},
      {"enemy sunk", 30, DE, 1, 0, CAPTAIN, 0, 1, {}, 7, 5},
      {"enemy sunk, halves to even", 30, CL, 1, 0, CAPTAIN, 0, 1, {}, 10, 8},
      {"enemy sunk in a destroy-all mission", 30, DE, 5, 0, CAPTAIN, 0, 1, {}, 7, 0},
      {"own unit lost", 40, DE, 1, 0, CAPTAIN, 0, 1, {}, -7, 0},
      {"escort arrived", 50, TR, 4, 0, CAPTAIN, 0, 1, {}, 20, 0},
      {"end: major victory, two turns early", 100, 0, 1, 3, CAPTAIN, 0, 8, {10, 12, 15}, 0, 550},
      {"end: long mission counts turns once", 100, 0, 3, 3, CAPTAIN, 0, 40, {50, 55, 60}, 0, 510},
      {"end: victory at the last turn", 100, 0, 2, 2, CAPTAIN, 0, 20, {3, 2, 1}, 0, 300},
      {"end: transports mission at its last turn", 100, 0, 6, 1, CAPTAIN, 0, 20, {3, 2, 1}, 0, 100},
      {"end: defeat on easy", 100, 0, 1, 0, CADET, 60, 15, {10, 12, 15}, 0, 10},
      {"end: defeat on easy below 50", 100, 0, 1, 0, CADET, 40, 15, {10, 12, 15}, 0, 40},
      {"end: defeat on hard", 100, 0, 1, 0, ADMIRAL, 0, 15, {10, 12, 15}, 0, 50},
  };
  for (const EventCase& c : cases) {
    // A fresh state puts the points back to 0, so PARE_JA afterwards is the change made by this
    // one event.
    reset();
    g.s.victory[1].mission_type = static_cast<std::uint8_t>(c.mission);
    g.s.victory[1].thresholds = c.thresholds;
    g.s.victory[1].turns = 20;
    g.s.mission_result = static_cast<std::uint8_t>(c.result);
    g.s.difficulty = static_cast<std::uint8_t>(c.difficulty);
    // A defeat on easy takes 50 off, so 60 becomes 10, but 40 stays 40. The score is stored as an
    // unsigned 16-bit number, where 40 - 50 would wrap to 65526.
    g.s.BOD = static_cast<std::uint16_t>(c.score_before);
    g.s.GVREME = static_cast<std::uint16_t>(c.turn);
    ScoreEvent(g, c.event, c.type);
    EXPECT_EQ(g.s.PARE_JA, c.points) << c.what;
    EXPECT_EQ(g.s.BOD, c.score) << c.what;
    // Exactly one call is allowed per event, and it comes even when the points stay at 0.
    EXPECT_THAT(view.calls(),
                ::testing::ElementsAre("points PP:" + std::to_string(c.points) + " BOD:" + std::to_string(c.score)))
        << c.what;
  }
}

}  // namespace
}  // namespace thalvane::testing
