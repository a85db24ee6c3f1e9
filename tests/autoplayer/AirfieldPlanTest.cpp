// The enemy's airfields shared out: an unguarded one gets the lightest
// warship that is near, a guarded one or a port without aircraft none, and
// only where the mission asks for his aircraft to go.
#include "autoplayer/AirfieldPlan.h"

#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using AirfieldPlanTest = RulesTest;
using autoplayer::AirfieldPlan;
using autoplayer::SeaDistances;

// Each test lays out a small sea by hand and asks AirfieldPlan::port_of, ship by ship, which enemy
// port the ship is to go for, if any. The table varies what stands near the port and what the
// mission wants, with the ships in the same places. The second test keeps one plan over three
// turns, because the plan remembers which ship has the airfield.
struct AirfieldCase {
  const char* what;
  int mission, goal_type;
  bool aircraft_at_port, guard_at_port;
  bool destroyer_sent;  // to the port at (16, 3)
};

const AirfieldCase kCases[] = {
    {"an unguarded airfield takes the destroyer, not the nearer battleship", MISSION_DESTROY_ALL, 0, true, false, true},
    {"a guarded airfield waits", MISSION_DESTROY_ALL, 0, true, true, false},
    {"a port without aircraft is no airfield", MISSION_DESTROY_ALL, 0, false, false, false},
    {"aircraft to shoot down", MISSION_ELIMINATE_TYPE, FT, true, false, true},
    {"ships to sink", MISSION_ELIMINATE_TYPE, DE, true, false, false},
    {"ports to take", MISSION_CONQUER_PORTS, 0, true, false, false},
};

TEST_F(AirfieldPlanTest, AnUnguardedAirfieldTakesALightWarship) {
  for (const AirfieldCase& c : kCases) {
    // Clears away the units and the port of the case before.
    reset();
    for (int r = 1; r <= 6; ++r) land(17, r);
    add_port(16, 3, 2, false);
    // The battleship is 4 columns from the port and the destroyer 7, so a choice by distance alone
    // would take the battleship.
    const std::uint16_t battleship = add_player(1, BB, 12, 3);
    const std::uint16_t destroyer = add_player(2, DE, 9, 3);
    add_player(3, TR, 12, 10);
    if (c.aircraft_at_port) add_computer(1, FT, 17, 2);
    // Three rows from the port, and still near enough to guard it.
    if (c.guard_at_port) add_computer(2, DE, 15, 6);
    g.s.victory[1].mission_type = static_cast<std::uint8_t>(c.mission);
    g.s.victory[1].goal_type = static_cast<std::uint8_t>(c.goal_type);
    g.s.GVREME = 1;
    SeaDistances sea(g.s);
    AirfieldPlan plan;
    // The battleship asks first, while no ship has the airfield yet, so its refusal cannot come
    // from the destroyer having taken it.
    const bool battleship_sent = plan.port_of(g, sea, battleship).has_value();
    const auto port = plan.port_of(g, sea, destroyer);
    EXPECT_FALSE(battleship_sent) << c.what;
    EXPECT_EQ(port.has_value(), c.destroyer_sent) << c.what;
    if (port) {
      EXPECT_EQ(*port, (Square{16, 3})) << c.what;
    }
  }
  reset();
}

TEST_F(AirfieldPlanTest, AShipKeepsItsAirfieldUntilItFalls) {
  for (int r = 1; r <= 6; ++r) land(17, r);
  const int p = add_port(16, 3, 2, false);
  const std::uint16_t first = add_player(1, DE, 9, 3);
  add_computer(1, FT, 17, 2);
  g.s.victory[1].mission_type = MISSION_DESTROY_ALL;
  SeaDistances sea(g.s);
  AirfieldPlan plan;
  g.s.GVREME = 1;
  ASSERT_TRUE(plan.port_of(g, sea, first).has_value());
  // One column and two rows from the port, against seven columns for first: a plan that shared the
  // airfields out afresh each turn would now change ships.
  const std::uint16_t nearer = add_player(2, DE, 15, 5);  // bought, or come near, later
  g.s.GVREME = 2;
  EXPECT_TRUE(plan.port_of(g, sea, first).has_value());
  EXPECT_FALSE(plan.port_of(g, sea, nearer).has_value());
  g.s.ports[p].holder = 1;  // taken
  g.s.GVREME = 3;
  EXPECT_FALSE(plan.port_of(g, sea, first).has_value());
}

}  // namespace
}  // namespace thalvane::testing
