// Detection: the range patterns, what a look-around finds and tints, new
// contacts, and hiding the enemy at the end of the player phase.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Detection = RulesTest;

TEST(RangePatterns, CoverTheirShapes) {
  // The sizes can be checked against the shapes: the last pattern is the 7 x 7 square less three
  // squares at each corner, 49 - 12 = 37. The loops run from -3 to 3 because no pattern reaches
  // further.
  const int sizes[kRangePatterns] = {5, 9, 13, 21, 25, 37};
  for (int p = 0; p < kRangePatterns; ++p) {
    int covered = 0;
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) covered += pattern_covers(p, dx, dy);
    }
    EXPECT_EQ(covered, sizes[p]) << p;
  }
  // An index past the last pattern covers nothing, not even the centre.
  EXPECT_FALSE(pattern_covers(6, 0, 0));
  EXPECT_FALSE(pattern_covers(5, 4, 0));
  EXPECT_FALSE(pattern_covers(5, 3, 2));  // a corner's neighbour is cut off
}

struct KindCase {
  int scanner, target;
  bool found;
};

TEST_F(Detection, PlayerUnitsReportOnlyWhatTheirKindMayEngage) {
  // The target lies right beside the scanner in each case, so range cannot explain a miss; only
  // the pairing of kinds can. A target that is not reported must also stay unseen, which is why
  // the log and VID are checked together.
  const KindCase cases[] = {
      {CR, SU, false}, {DE, SU, true}, {DE, FT, false}, {CA, FT, false},
      {FT, FT, true},  {AC, FT, true}, {NA, FT, true},  {AA, FT, true},
  };
  for (const KindCase& c : cases) {
    reset();
    keep_phase_going();
    const auto scanner = add_player(1, c.scanner, 5, 5);
    const auto target = add_computer(1, c.target, 6, 5);
    order(scanner, 5, 5);
    EXPECT_EQ(view.count("log New contact: "), c.found ? 1 : 0) << c.scanner << " vs " << c.target;
    EXPECT_EQ(u(target).VID, c.found ? 1 : 0) << c.scanner << " vs " << c.target;
  }
}

TEST_F(Detection, ComputerSubmarinesNeverFindPortArtillery) {
  for (const KindCase c : {KindCase{SU, PA, false}, {DE, PA, true}}) {
    reset();
    land(6, 5);
    const auto target = add_player(1, PA, 6, 5);
    const auto scanner = add_computer(1, c.scanner, 5, 5);
    order(scanner, 0, 0);
    // A computer's find leaves no contact line to count, so the lost armour stands in for it: what
    // is found is fired at. The destroyer is the counter-check that the gun can be found in that
    // square at all.
    EXPECT_EQ(u(target).oklop < g.types.type(PA).full_armour, c.found) << c.scanner;
  }
}

TEST_F(Detection, ShipSeenOnlyByItsSecondSquareIsReportedOnceAsTheShip) {
  keep_phase_going();
  const auto scanner = add_player(1, DE, 5, 5);
  const auto cruiser = add_computer(1, CR, 7, 5);  // second square at (6, 5)
  order(scanner, 5, 5);
  // Only (6, 5) is in reach, yet the list holds the ship's own id and not that of its second
  // square, so later steps work on the main record.
  ASSERT_EQ(g.s.AODSTREL.count, 1);
  EXPECT_EQ(g.s.AODSTREL.ids[1], cruiser);
  EXPECT_EQ(view.count("log New contact: CR Raider"), 1);
  EXPECT_EQ(u(cruiser).oklop, g.types.type(CR).full_armour - 2);  // both shots at the square in reach
}

struct TintCase {
  int scanner;
  bool land;
  int before, after;
};

TEST_F(Detection, TintsCombineRadarSonarAndAir) {
  // Radar tints with 1, sonar with 2, air with 3, and sonar together with air gives 4, whichever
  // came first: the carrier turns 2 into 4 and the destroyer turns 3 into 4. Radar adds nothing to
  // a stronger tint, so the cruiser leaves 2 and 3 as they are.
  const TintCase cases[] = {
      {DE, false, 0, 2}, {CR, false, 0, 1}, {CR, false, 2, 2}, {DE, false, 3, 4},
      {AC, true, 0, 3},  {AC, true, 2, 4},  {CR, true, 3, 3},  {DE, true, 3, 4},
  };
  for (const TintCase& c : cases) {
    reset();
    const int tile = c.land ? 370 : 0;
    set_cell(g.s, 6, 5, encode_terrain(tile, c.before, 1, 2));  // highlighted, two corner pieces
    const auto scanner = add_player(1, c.scanner, 5, 5);
    look_around(g, scanner, ScanMode::firing);
    // The firing scan also takes the highlight off, but the two corner pieces in the last digit
    // must survive.
    EXPECT_EQ(terrain_code(g.s, 6, 5), encode_terrain(tile, c.after, 0, 2)) << c.scanner << " " << c.before;
  }
}

TEST_F(Detection, ClearingScanTakesTintAndHighlightOff) {
  set_cell(g.s, 6, 5, encode_terrain(3, 4, 1, 1));
  const auto scanner = add_player(1, DE, 5, 5);
  look_around(g, scanner, ScanMode::clearing);
  EXPECT_EQ(cell(g.s, 6, 5), encode_terrain(3, 0, 0, 1));
}

TEST_F(Detection, PatternIsCutAtTheMapEdge) {
  land(1, 1);
  const auto gun = add_player(1, PA, 1, 1);  // a 5 x 5 pattern
  look_around(g, gun, ScanMode::clearing);
  // Of the 25 squares around (1, 1) only columns 1 to 3 and rows 1 to 3 are on the map, which
  // makes 3 x 3 = 9.
  EXPECT_EQ(view.count("redraw square"), 9);
  for (const std::string& line : view.matching("redraw square")) {
    EXPECT_EQ(line.find('-'), std::string::npos) << line;
    // This text catches a column 0 only; a row 0 would show up as a count above nine.
    EXPECT_EQ(line.find(" 0,"), std::string::npos) << line;
  }
}

// Beyond 20 units the list is full: the others stay as they are.
TEST_F(Detection, TargetListHoldsTwenty) {
  keep_phase_going();
  const auto carrier = add_player(1, AC, 10, 10);  // the 37-square pattern
  int slot = 0;
  for (int dx = -3; dx <= 3 && slot < 25; ++dx) {
    for (int dy = -3; dy <= 3 && slot < 25; ++dy) {
      // Two squares are left out because the carrier lies on them: its own at (0, 0) and its
      // second one at (-1, 0). That leaves 35 of the 37, enough for 25 transports.
      if (pattern_covers(5, dx, dy) && (dx != 0 || dy != 0) && !(dx == -1 && dy == 0)) {
        add_computer(++slot, TR, 10 + dx, 10 + dy);
      }
    }
  }
  order(carrier, 10, 10);
  EXPECT_EQ(g.s.AODSTREL.count, kTargetListSize);
  EXPECT_EQ(view.count("log New contact: "), kTargetListSize);
  int seen = 0;
  for (int k = 1; k <= 25; ++k) seen += u(COMPUTER_BASE + k).VID;
  // A ship that found no room in the list is not marked as seen either, so just 20 of the 25 have
  // VID set.
  EXPECT_EQ(seen, kTargetListSize);
}

TEST_F(Detection, SeenShipsAreHiddenBehindAMarkerThatStaysOneMorePhase) {
  const auto ship = add_computer(1, DE, 8, 8, 0, true);
  hide_the_enemy(g);
  EXPECT_EQ(u(ship).VID, 0);
  ASSERT_EQ(g.s.ghosts.count(), 1);
  const GhostMarker& marker = g.s.ghosts.entries[1];
  EXPECT_EQ((Square{marker.column, marker.row}), (Square{8, 8}));
  EXPECT_EQ(marker.value, 0);
  // The marker is written into the background the ship keeps under itself, so it comes to light
  // only when the ship moves away.
  EXPECT_EQ(decode_code(u(ship).POZADINA).tile, 36 + marker_number(DE));
  order(ship, 9, 8);  // the marker stays on its square
  EXPECT_EQ(decode_code(cell(g.s, 8, 8)).tile, 36 + marker_number(DE));
  // The second call removes the old marker. The ship leaves no new one at (9, 8), because it was
  // no longer seen when the call was made.
  hide_the_enemy(g);
  EXPECT_EQ(decode_code(cell(g.s, 8, 8)).tile, 0);
  EXPECT_EQ(g.s.ghosts.count(), 0);
}

TEST_F(Detection, ShipsInPortAircraftAndGunsLeaveNoMarker) {
  const int port = add_port(10, 10, 2);
  const auto battleship = add_computer(1, BB, 10, 10, 0, true);
  const auto plane = add_computer(2, FT, 4, 4, 0, true);
  land(15, 15);
  const auto gun = add_computer(3, PA, 15, 15, 0, true);
  hide_the_enemy(g);
  // The battleship is hidden in both of its records, but the background stays the plain port tile
  // without a marker. The fighter and the gun are not hidden at all and keep their VID.
  EXPECT_EQ(u(battleship).VID, 0);
  EXPECT_EQ(u(battleship + 100).VID, 0);
  EXPECT_EQ(u(battleship).POZADINA, encode_terrain(38));
  EXPECT_EQ(g.s.ghosts.count(), 0);
  EXPECT_EQ(u(plane).VID, 1);
  EXPECT_EQ(u(gun).VID, 1);
  EXPECT_EQ(g.s.ports[port].holder, 2);
}

// Beyond 29 markers the table is full: the others are hidden without one.
TEST_F(Detection, MarkerTableHoldsTwentyNine) {
  for (int slot = 1; slot <= 30; ++slot)
    add_computer(slot, DE, 1 + (slot - 1) % 10 * 2, 1 + (slot - 1) / 10 * 2, 0, true);
  hide_the_enemy(g);
  EXPECT_EQ(g.s.ghosts.count(), kMaxGhosts);
  EXPECT_EQ(u(COMPUTER_BASE + 30).VID, 0);
  EXPECT_EQ(decode_code(u(COMPUTER_BASE + 30).POZADINA).tile, 0);
}

TEST_F(Detection, HiddenDiagonalShipKeepsItsCornerPiecesUndrawn) {
  add_computer(1, CR, 10, 10, 1, true);
  ASSERT_EQ(decode_overlay(g.s, 9, 10)[0].hidden, 0);
  hide_the_enemy(g);
  // Hiding rewrites the pieces with the hidden flag and does not remove them, so they can be drawn
  // again once the ship is seen.
  EXPECT_EQ(decode_overlay(g.s, 9, 10)[0].hidden, 1);
  EXPECT_EQ(decode_overlay(g.s, 10, 9)[0].hidden, 1);
  EXPECT_EQ(terrain_code(g.s, 9, 10) % 10, 1);  // still one piece, rewritten in place
}

}  // namespace
}  // namespace thalvane::testing
