// Ports changing hands and the opponent's answer to it.
#include "rules/PortCapture.h"
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using PortCapture = RulesTest;

// Sends ships onto ports with ordinary orders and checks what follows within the same order: the
// new holder, the tile, points and message, then the states of the computer's ships or the end of
// the mission. Zone numbers tie a port to a computer group, so tests of the opponent's answer set
// up the port, the group and its ships before giving the order.
TEST_F(PortCapture, SecondHalfOfABattleshipTakesThePort) {
  keep_phase_going();
  const int port = add_port(10, 10, 2);
  g.s.ports[port].once_held = 0;
  const auto battleship = add_player(1, BB, 8, 10);
  // The aim is one square past the port: the front half ends at 11,10 and the second half, at id +
  // 100, on 10,10.
  order(battleship, 11, 10);
  EXPECT_EQ(at(battleship + 100), (Square{10, 10}));
  EXPECT_EQ(g.s.ports[port].holder, 1);
  EXPECT_EQ(g.s.ports[port].once_held, 1);
  // The tile is read from the record of the half standing on the port, since the cell itself holds
  // that unit's id.
  EXPECT_EQ(decode_code(u(battleship + 100).POZADINA).tile, 37);
  EXPECT_EQ(g.s.PARE_JA, 30);
  EXPECT_EQ(g.s.message_kind, 101);
  EXPECT_TRUE(view.saw_in_order({"points PP:30 BOD:0", "redraw square 10,10", "message 101"}));
}

TEST_F(PortCapture, RetakingALiberatedPortScoresNothing) {
  keep_phase_going();
  const int port = add_port(10, 10, 2, false);
  g.s.ports[port].once_held = 1;
  const auto ship = add_player(1, DE, 9, 10);
  order(ship, 10, 10);
  EXPECT_EQ(g.s.ports[port].holder, 1);
  EXPECT_EQ(g.s.PARE_JA, 0);
  EXPECT_EQ(g.s.BOD, 0);
}

struct CapturerCase {
  int type;
  bool captures;
};

TEST_F(PortCapture, OnlyWarshipsTakePorts) {
  for (const CapturerCase c : {CapturerCase{TR, false}, {SU, false}, {XS, false}, {FT, false}, {DE, true}}) {
    // Each type needs a fresh port held by side 2 and an empty slot 1.
    reset();
    keep_phase_going();
    const int port = add_port(10, 10, 2);
    const auto ship = add_player(1, c.type, 9, 10);
    order(ship, 10, 10);
    EXPECT_EQ(g.s.ports[port].holder, c.captures ? 1 : 2) << c.type;
  }
}

struct HoldCase {
  const char* what;
  int group_zone;
  std::uint8_t capturer_state, member_state;
};

TEST_F(PortCapture, ComputerCaptureMakesTheZonesGroupLookForASector) {
  // The port lies in zone 5. A group in zone 5 matches, and the ships end in states 20 and 11;
  // with a group in zone 6 both end in state 2.
  const HoldCase cases[] = {
      {"a group in the port's zone", 5, 20, 11},
      {"no group in the port's zone", 6, 2, 2},
  };
  for (const HoldCase& c : cases) {
    reset();
    g.s.victory[1].mission_type = MISSION_DEFEND_PORTS;
    const int port = add_port(10, 10, 1, true, 5);
    const auto ship = add_computer(1, DE, 9, 10);
    const auto member = add_computer(2, DE, 15, 15);
    u(ship).STANJE = u(member).STANJE = STANJE_ON_RAIL;
    g.s.group_count = 1;
    g.s.groups[1].ZONA_GRUPE = static_cast<std::uint8_t>(c.group_zone);
    // The capturer is not listed in the group, and the member stands behind an empty first entry,
    // so a search must not stop at a 0.
    g.s.groups[1].BRODOVI = {0, member, 0, 0};
    order(ship, 10, 10);
    EXPECT_EQ(g.s.ports[port].holder, 2) << c.what;
    EXPECT_EQ(decode_code(u(ship).POZADINA).tile, 38) << c.what;
    EXPECT_EQ(g.s.message_kind, 131) << c.what;
    EXPECT_EQ(u(ship).STANJE, c.capturer_state) << c.what;
    EXPECT_EQ(u(member).STANJE, c.member_state) << c.what;
  }
}

TEST_F(PortCapture, PlayerCaptureOfAMajorPortRecallsTheZonesGroup) {
  keep_phase_going();
  g.s.victory[1].mission_type = MISSION_DEFEND_PORTS;
  add_port(10, 10, 2, true, 5);
  const auto holding = add_computer(1, DE, 15, 15);
  const auto patrolling = add_computer(2, DE, 17, 15);
  // Both ships belong to the group but differ in state: the one already holding stays, the one on
  // its rail is sent to the port.
  u(holding).STANJE = STANJE_HOLDING;
  u(patrolling).STANJE = STANJE_ON_RAIL;
  g.s.group_count = 1;
  g.s.groups[1] = Group{1, 1, 5, 0, 'H', 2, {holding, patrolling, 0, 0}, 0, 0};
  const auto ship = add_player(1, DE, 9, 10);
  order(ship, 10, 10);
  EXPECT_EQ(u(holding).STANJE, STANJE_HOLDING);
  EXPECT_EQ(u(patrolling).STANJE, STANJE_TO_PORT);
}

TEST_F(PortCapture, ComputerShipOnItsZonesMajorPortHoldsItEarly) {
  g.s.victory[1].mission_type = MISSION_CONQUER_PORTS;
  g.s.GVREME = 2;
  add_port(10, 10, 2, true, 5);
  const auto ship = add_computer(1, DE, 10, 10);
  u(ship).ZONA = 5;
  g.s.group_count = 1;
  g.s.groups[1].ZONA_GRUPE = 5;
  // An order without a target moves nothing, so the new state comes from where the ship already
  // stands, on the port of its own zone 5.
  order(ship, 0, 0);
  EXPECT_EQ(u(ship).STANJE, STANJE_HOLDING);
}

TEST_F(PortCapture, LiberatingTheLastComputerMajorPortWinsAtOnce) {
  keep_phase_going();
  VictoryRecord& v = g.s.victory[1];
  v.mission_type = MISSION_CONQUER_PORTS;
  v.thresholds = {10, 12, 15};
  // Turn 14 is past the thresholds 10 and 12 but within 15, which gives the minor victory.
  g.s.GVREME = 14;
  add_port(10, 10, 2);
  const auto ship = add_player(1, DE, 9, 10);
  order(ship, 10, 10);
  EXPECT_EQ(g.s.mission_over, 1);
  EXPECT_EQ(g.s.mission_result, RESULT_MINOR_VICTORY);
  EXPECT_EQ(view.count("end battle"), 1);
}

}  // namespace
}  // namespace thalvane::testing
