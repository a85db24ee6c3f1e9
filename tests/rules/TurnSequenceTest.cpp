// The turn loop: pause, the view's centre, the start of a phase, the choice
// of the next unit, the enemy phase and the aircraft going home.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using ::testing::ElementsAre;
using TurnSequence = RulesTest;

struct PauseCase {
  int requested;
  int waited;
};

TEST_F(TurnSequence, PauseKeepsFifteenMillisecondsBack) {
  for (const PauseCase c : {PauseCase{10, 0}, {15, 0}, {16, 1}, {900, 885}}) {
    view.clear();
    const auto before = waited_ms();
    pause(g, c.requested);
    EXPECT_EQ(waited_ms() - before, static_cast<std::uint64_t>(c.waited)) << c.requested;
    EXPECT_EQ(view.count("pause"), c.waited > 0 ? 1 : 0) << c.requested;
  }
}

struct CentreCase {
  int map_size;
  Square view_from, unit_at, view_to;
};

TEST_F(TurnSequence, CentreViewMovesOnlyForUnitsNotStrictlyInside) {
  const CentreCase cases[] = {
      {20, {0, 0}, {5, 5}, {0, 0}},    // inside: nothing happens
      {30, {0, 0}, {14, 5}, {7, 0}},   // last visible column: the view moves
      {30, {0, 0}, {5, 14}, {0, 7}},   // last visible row
      {20, {0, 0}, {20, 20}, {6, 6}},  // held at the map's far edges
      {18, {4, 4}, {1, 1}, {0, 0}},    // negative origins become 0
  };
  for (const CentreCase& c : cases) {
    g.s.map_width = g.s.map_height = c.map_size;
    g.s.view_column = c.view_from.column;
    g.s.view_row = c.view_from.row;
    const auto id = add_player(1, DE, c.unit_at.column, c.unit_at.row);
    centre_view_on_unit(g, id);
    EXPECT_EQ((Square{g.s.view_column, g.s.view_row}), c.view_to) << c.unit_at.column << "," << c.unit_at.row;
    const bool moved = !(c.view_to == c.view_from);
    EXPECT_EQ(view.count("redraw map"), moved ? 1 : 0);
    take_unit_off_map(g.s, id);
  }
}

TEST_F(TurnSequence, StartOfPhaseReadiesUnitsMarksTheFirstTellsTheViewAndShowsTheReport) {
  add_player(2, DE, 5, 5);
  add_player(3, CO, 12, 12);
  u(60002).acted = u(60003).acted = 1;
  g.s.GVREME = 3;
  start_player_phase(g);
  EXPECT_EQ(g.s.GVREME, 4);
  EXPECT_EQ(u(60002).acted, 0);
  EXPECT_EQ(u(60003).acted, 0);
  EXPECT_EQ(g.s.GMARKobj, 60002);
  EXPECT_EQ(u(60002).selected, 1);
  EXPECT_EQ(highlighted_squares(), 48);  // speed 3 on open sea
  EXPECT_EQ(g.s.message_kind, MESSAGE_TURN_REPORT);
  EXPECT_TRUE(view.saw_in_order({"acted bar 0 of 2", "unit information 60002 mode 1", "player phase", "message 1"}))
      << "the view hears of the phase once its units are ready, before the report";
}

// A game saved from the HQ screen holds the shots its units had left; the
// first phase after its load gives them their shots for the turn, any other
// phase leaves the shots as the end of the last phase gave them.
TEST_F(TurnSequence, TheFirstPhaseAfterALoadGivesEveryUnitItsShots) {
  const auto fired = add_player(1, DE, 5, 5);
  for (const bool reloaded : {false, true}) {
    u(fired).PALJBA = 0;
    g.s.reload_flag = reloaded ? 1 : 0;
    start_player_phase(g);
    EXPECT_EQ(u(fired).PALJBA, reloaded ? 2 : 0) << reloaded;
  }
}

TEST_F(TurnSequence, StartOfPhaseDoesNothingWhileTheWindowIsInactiveOrTheMissionIsOver) {
  add_player(1, DE, 5, 5);
  view.set_active(false);
  start_player_phase(g);
  view.set_active(true);
  g.s.mission_over = 1;
  start_player_phase(g);
  EXPECT_EQ(g.s.GVREME, 0);
  EXPECT_THAT(view.calls(), ::testing::IsEmpty());
}

TEST_F(TurnSequence, StartOfPhaseWithoutUnitsKeepsTheMarkedUnit) {
  start_player_phase(g);
  EXPECT_EQ(g.s.GMARKobj, 0);
  EXPECT_EQ(view.count("message 1"), 1);
}

struct Placed {
  int slot, type;
  Square at;
  bool acted = false;
};

struct RingCase {
  const char* what;
  std::vector<Placed> others;
  std::uint16_t expected;
};

TEST_F(TurnSequence, NextUnitIsFoundByTheRingAroundTheLastOne) {
  const RingCase cases[] = {
      {"a nearer ring beats a lower id", {{2, DE, {7, 5}}, {3, DE, {5, 6}}}, 60003},
      {"row Y - r comes before row Y + r", {{2, DE, {4, 6}}, {3, DE, {6, 4}}}, 60003},
      {"column X - r comes before column X + r", {{2, DE, {6, 5}}, {3, DE, {4, 5}}}, 60003},
      {"a second square stands for its ship", {{2, CR, {8, 5}}, {3, DE, {5, 8}}}, 60002},
      {"units that acted are passed over", {{2, DE, {5, 6}, true}, {3, DE, {9, 9}}}, 60003},
  };
  for (const RingCase& c : cases) {
    reset();
    const auto last = add_player(1, DE, 5, 5);
    u(last).acted = 1;
    for (const Placed& p : c.others) u(add_player(p.slot, p.type, p.at.column, p.at.row)).acted = p.acted;
    g.s.GMARKobj = last;
    select_next_unit(g);
    EXPECT_EQ(g.s.GMARKobj, c.expected) << c.what;
    EXPECT_EQ(g.s.selection_active, 1) << c.what;
  }
}

struct FarUnitCase {
  const char* what;
  int type;
  Square at, view;
  const char* telltale;  // a call only this way of finding the unit makes
};

// An aircraft waiting off the map is found only by the last step, even when
// the view stands at the map's corner, and the view stays on the map.
TEST_F(TurnSequence, NextUnitOutsideTheViewIsBroughtIntoIt) {
  const FarUnitCase cases[] = {
      {"just outside the view: scrolled in", DE, {16, 3}, {2, 0}, "view frame 2,0"},
      {"far away: centred after a pause", DE, {20, 20}, {6, 6}, "pause 135"},
      {"off the map: found last", FT, {0, 0}, {0, 0}, "pause 135"},
  };
  for (const FarUnitCase& c : cases) {
    reset();
    u(add_player(1, DE, 2, 2)).acted = 1;
    add_player(2, c.type, c.at.column, c.at.row);
    g.s.GMARKobj = 60001;
    select_next_unit(g);
    EXPECT_EQ(g.s.GMARKobj, 60002) << c.what;
    EXPECT_EQ((Square{g.s.view_column, g.s.view_row}), c.view) << c.what;
    EXPECT_EQ(view.count(c.telltale), 1) << c.what;
  }
}

TEST_F(TurnSequence, MarkShowsTheRangeAndDeselectTakesItOff) {
  add_player(1, DE, 5, 5);
  g.s.GMARKobj = 60001;
  mark_unit(g, 5, 5);
  EXPECT_EQ(highlighted_squares(), 48);
  EXPECT_EQ(g.s.selection_active, 1);
  deselect_unit(g);
  EXPECT_EQ(highlighted_squares(), 0);
  EXPECT_EQ(g.s.selection_active, 0);
  EXPECT_EQ(u(60001).selected, 0);
}

TEST_F(TurnSequence, ActedUnitsBarCountsExistingUnits) {
  add_player(1, DE, 2, 2);
  add_player(2, DE, 4, 4);
  add_player(3, DE, 6, 6);
  u(60002).exists = 0;
  take_unit_off_map(g.s, 60002);
  u(60003).acted = 1;
  draw_acted_units_bar(g);
  EXPECT_THAT(view.calls(), ElementsAre("acted bar 1 of 2"));
}

TEST_F(TurnSequence, LastOrderOfThePhaseRunsTheEnemyPhaseAtOnce) {
  const auto id = add_player(1, DE, 5, 5);
  add_computer(1, DE, 18, 18);
  u(60201).STANJE = STANJE_HOLDING;  // holding its position: it stands and looks around
  g.s.GVREME = 1;
  g.s.GMARKobj = id;
  order(id, 5, 5);
  EXPECT_TRUE(view.saw_in_order({
      "pause 485",
      "banner END OF PLAYER PHASE on navy in yellow",
      "pause 985",
      "banner CLEARING RADAR RANGES on navy in aqua",
      "pause 685",
      "hide banner",
      "banner START OF ENEMY PHASE on red in yellow",
      "pause 985",
      "banner ENEMY PHASE on red in black",
      "pause 385",
      "banner END OF ENEMY PHASE on red in yellow",
      "pause 885",
      "hide banner",
      "message 1",
      "redraw minimap",
  }));
  EXPECT_EQ(g.s.GVREME, 2);
  EXPECT_EQ(u(id).acted, 0);
  EXPECT_EQ(u(60201).acted, 1);  // the computer's unit has had its order
}

TEST_F(TurnSequence, EndOfPhaseRenewsShotsAndClearsAttackRecords) {
  const auto id = add_player(1, DE, 5, 5);
  u(id).PALJBA = 0;
  u(id).attacks_suffered = 123;
  u(id).port_artillery_hit = 4;
  end_player_phase(g);
  EXPECT_EQ(u(id).PALJBA, 2);
  EXPECT_EQ(u(id).attacks_suffered, 0);
  EXPECT_EQ(u(id).port_artillery_hit, 0);
}

TEST_F(TurnSequence, AircraftReturnHomeAtTheEndOfThePhase) {
  const auto fighter = add_player(1, FT, 5, 5);
  keep_phase_going();
  order(fighter, 8, 8);
  EXPECT_EQ(at(fighter), (Square{8, 8}));
  EXPECT_EQ((Square{u(fighter).X3, u(fighter).Y3}), (Square{5, 5}));
  end_player_phase(g);
  expect_invariants();
  EXPECT_EQ(at(fighter), (Square{5, 5}));
  EXPECT_EQ(cell(g.s, 5, 5), fighter);
  EXPECT_EQ(terrain_of(g.s, 8, 8).tile, 0);
}

// A unit that took the aircraft's home meanwhile stays under it; whichever of
// the two leaves first, the square keeps the other.
TEST_F(TurnSequence, AircraftWhoseHomeIsTakenLandsOnTop) {
  for (const bool ship_leaves_first : {false, true}) {
    reset();
    const auto fighter = add_player(1, FT, 5, 5);
    const auto ship = add_player(2, DE, 7, 5);
    keep_phase_going();
    order(fighter, 8, 8);
    order(ship, 5, 5);
    end_player_phase(g);
    expect_invariants();
    EXPECT_EQ(cell(g.s, 5, 5), fighter);
    EXPECT_EQ(u(fighter).POZADINA, ship);
    const auto first = ship_leaves_first ? ship : fighter;
    const auto second = ship_leaves_first ? fighter : ship;
    order(first, 5, 3);
    EXPECT_EQ(cell(g.s, 5, 5), second);
    order(second, 3, 5);
    EXPECT_FALSE(is_unit_id(cell(g.s, 5, 5)));
  }
}

}  // namespace
}  // namespace thalvane::testing
