// Combat: the player's chosen shots, the computer's priority, one shot with
// its effects and records, and the destruction of a unit.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Combat = RulesTest;

// The second line of a computer's attack report, as recorded.
std::string attack_line(const std::string& kind) {
  return "log " + std::string(10, ' ') + "-under " + kind + " attack";
}

TEST_F(Combat, DestroyerSinksATwoArmourTargetWithItsSecondShot) {
  keep_phase_going();
  const auto ship = add_player(1, DE, 5, 5);
  const auto target = add_computer(1, CO, 6, 5);
  u(target).oklop = 2;
  // An order to the ship's own square keeps it where it is, so the attack follows without a move.
  // The first shot takes the armour from 2 to 1 and runs pictures 0 to 3; the sinking shot has its
  // own effect, 250, and pictures 4 to 7.
  order(ship, 5, 5);
  EXPECT_TRUE(view.saw_in_order({"log New contact: CO Raider", "target choice 60001", "effect 143",
                                 "explosion 6,5 picture 0", "explosion 6,5 picture 3", "target choice 60001",
                                 "effect 250", "explosion 6,5 picture 4", "explosion 6,5 picture 7"}));
  EXPECT_EQ(u(ship).PALJBA, 0);
  EXPECT_EQ(u(target).exists, 0);
  EXPECT_EQ(cell(g.s, 6, 5), encode_terrain(0, 2));  // the square as the destroyer's sonar left it
  ASSERT_EQ(g.s.losses.count, 1);
  EXPECT_EQ(g.s.losses.entries[0].type, CO);
  EXPECT_EQ(g.s.losses.entries[0].side, 2);
  EXPECT_EQ(g.s.PARE_JA, 4);  // 14 % of 30, rounded
  EXPECT_EQ(g.s.BOD, 3);
  // A call flips the circle instead of setting it, so an even number of calls means off.
  EXPECT_EQ(view.count("range circle 60001") % 2, 0);  // the circle is off at the end
}

TEST_F(Combat, ComputerSpendsItsShotsOnTheBiggestTypeFirst) {
  const auto destroyer = add_player(1, DE, 11, 10);
  const auto corvette = add_player(2, CO, 10, 11);
  const auto battleship = add_computer(1, BB, 10, 10);
  // All four shots fall on the destroyer, which is left with 1, so the corvette keeps its full 3
  // armour. Had the destroyer sunk early, the remaining shots would have been free for the
  // corvette, as in the next test.
  order(battleship, 0, 0);
  EXPECT_EQ(u(destroyer).oklop, 1);
  EXPECT_EQ(u(corvette).oklop, 3);
  EXPECT_EQ(view.count("effect 163"), 4);
  EXPECT_EQ(view.count("pause 469"), 4);  // a battleship's shot sounds 484 ms
  // The report is written once for a target, not once for a shot: four shots still give one line.
  EXPECT_EQ(view.count(attack_line("artillery")), 1);
  EXPECT_TRUE(view.saw_in_order({attack_line("artillery"), "log DE Kestrel"}));
  // The corvette is pursued too, although no shot was spent on it.
  EXPECT_EQ(g.s.AGONIC.count, 2);  // both stay on the map and are pursued
}

TEST_F(Combat, ComputerSinksTwoWeakTargetsOneShotEach) {
  const auto first = add_player(1, CO, 6, 5);
  const auto second = add_player(2, FR, 4, 5);
  // One shot is enough for either ship, so the destroyer's second shot has to pass on to the other
  // target.
  u(first).oklop = u(second).oklop = 1;
  const auto attacker = add_computer(1, DE, 5, 5);
  order(attacker, 0, 0);
  EXPECT_EQ(u(first).exists + u(second).exists, 0);
  EXPECT_EQ(view.count(attack_line("artillery")), 2);
  EXPECT_EQ(view.count("log CO Kestrel     sank at 6-5"), 1);
  EXPECT_EQ(view.count("log FR Kestrel     sank at 4-5"), 1);
  EXPECT_EQ(view.count("pause 1545"), 2);
  // 14 % of 35 is 4.9 and goes up to 5; cutting the fraction off would give 4 + 4 and a result of
  // -8.
  EXPECT_EQ(g.s.PARE_JA, -9);  // 14 % of 30 and of 35, rounded: 4 and 5
  EXPECT_EQ(g.s.AGONIC.count, 0);
  EXPECT_EQ(g.s.losses.count, 2);
}

TEST_F(Combat, PlayerMustSpendEveryShot) {
  keep_phase_going();
  const auto ship = add_player(1, DE, 5, 5);
  add_computer(1, SU, 6, 5);
  add_computer(2, CR, 5, 6, 6);  // heading north: the second square is at (5, 7)
  order(ship, 5, 5);
  EXPECT_EQ(view.count("log New contact: "), 2);
  EXPECT_EQ(view.count("target choice 60001"), 2);
  EXPECT_EQ(u(ship).PALJBA, 0);
  EXPECT_EQ(g.s.G_MOD_IGRE, G_MOD_IGRE_ORDERS);
}

// A window that can no longer offer a choice ends the attack instead of
// holding the game.
TEST_F(Combat, ChoiceThatCannotBeMadeEndsTheAttack) {
  keep_phase_going();
  view.set_chooser({});
  const auto ship = add_player(1, DE, 5, 5);
  const auto target = add_computer(1, CO, 6, 5);
  order(ship, 5, 5);
  // Without a choice no shot is spent: both are still there and the corvette keeps its 3 armour,
  // yet the game is back to taking orders.
  EXPECT_EQ(u(ship).PALJBA, 2);
  EXPECT_EQ(u(target).oklop, 3);
  EXPECT_EQ(g.s.G_MOD_IGRE, G_MOD_IGRE_ORDERS);
  // The button is off while a choice is pending, so an attack that ends early must still switch it
  // on again.
  EXPECT_TRUE(view.saw_in_order({"hq button off", "target choice 60001", "hq button on"}));
}

TEST_F(Combat, ShotAtASecondSquareHitsTheShipAndCentresItsMainSquare) {
  g.s.map_width = 30;
  keep_phase_going();
  const auto ship = add_player(1, DE, 13, 5);
  const auto cruiser = add_computer(1, CR, 15, 5);  // second square at (14, 5)
  order(ship, 13, 5);
  // A hit on the second square counts against the ship's own record, so both shots come off this
  // armour.
  EXPECT_EQ(u(cruiser).oklop, g.types.type(CR).full_armour - 2);
  // The frame follows the main square: column 15 puts its left edge at 8, seven columns before it,
  // while the hit square 14 would have given 7. The explosion is still drawn on the square that
  // was hit.
  EXPECT_TRUE(
      view.saw_in_order({"view frame 0,0", "redraw map", "view frame 8,0", "effect 143", "explosion 14,5 picture 0",
                         "redraw square 15,5"}));  // the other square is redrawn plainly
}

TEST_F(Combat, SunkTwoSquareShipLeavesBothSquaresAsTheyWere) {
  keep_phase_going();
  // The tiles are set before the ship is placed, since a later set_cell would write over the ship.
  // Two different tiles show that each square gets its own back.
  set_cell(g.s, 7, 5, encode_terrain(3));
  set_cell(g.s, 8, 5, encode_terrain(4));
  const auto ship = add_player(1, DE, 6, 5);
  const auto cruiser = add_computer(1, CR, 8, 5);
  u(cruiser).oklop = 1;
  order(ship, 6, 5);
  EXPECT_EQ(u(cruiser).exists, 0);
  // The second square of a ship has its own record, 100 ids above the ship's, and it must be
  // cleared along with the first.
  EXPECT_EQ(u(cruiser + 100).X, 0);
  EXPECT_EQ(decode_code(cell(g.s, 7, 5)).tile, 3);
  EXPECT_EQ(decode_code(cell(g.s, 8, 5)).tile, 4);
}

struct AttackKindCase {
  std::vector<int> attackers;
  int attacks_suffered;
};

TEST_F(Combat, AttackKindsAddUpAsDigits) {
  // The kinds share one number without mixing: a submarine leaves 3 in the ones, a destroyer 2 in
  // the tens and a fighter 1 in the hundreds, so all three together give 3 + 20 + 100 = 123.
  const AttackKindCase cases[] = {
      {{SU}, 3}, {{FT}, 100}, {{DE}, 20}, {{SU, FT}, 103}, {{SU, DE, FT}, 123},
  };
  for (const AttackKindCase& c : cases) {
    reset();
    const auto target = add_player(1, BB, 10, 10);
    const Square around[] = {{11, 10}, {10, 11}, {11, 11}};
    for (std::size_t k = 0; k < c.attackers.size(); ++k) {
      const auto attacker = add_computer(static_cast<int>(k) + 1, c.attackers[k], around[k].column, around[k].row);
      order(attacker, 0, 0);
    }
    EXPECT_EQ(u(target).attacks_suffered, c.attacks_suffered) << c.attackers.size();
  }
}

TEST_F(Combat, PortArtilleryHitIsRecordedApart) {
  land(11, 10);
  const auto target = add_player(1, BB, 10, 10);
  const auto gun = add_computer(1, PA, 11, 10);
  order(gun, 0, 0);
  // The gun's hit goes into a field of its own and leaves the digits of attacks_suffered at 0.
  EXPECT_EQ(u(target).port_artillery_hit, 4);
  EXPECT_EQ(u(target).attacks_suffered, 0);
  EXPECT_EQ(view.count(attack_line("port artillery")), 1);
}

TEST_F(Combat, NamedTypeOfAnEscortMissionComesFirst) {
  g.s.victory[1].escort_port = 1;
  g.s.victory[1].goal_type = TR;
  const int types[] = {CO, DE, TR, BB, TR};
  for (int k = 0; k < 5; ++k) {
    u(PLAYER_BASE + k + 1).TIP = static_cast<std::uint8_t>(types[k]);
    g.s.AODSTREL.ids[k + 1] = static_cast<std::uint16_t>(PLAYER_BASE + k + 1);
  }
  g.s.AODSTREL.count = 5;
  sort_targets_by_priority(g);
  // Ids 60003 and 60005 are the transports, which the mission names, so they come before even the
  // battleship; of two equal types the one listed later comes first. The rest follow as
  // battleship, destroyer, corvette. The list starts at slot 1, hence the k + 1.
  const std::uint16_t expected[] = {60005, 60003, 60004, 60002, 60001};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g.s.AODSTREL.ids[k + 1], expected[k]) << k;
}

struct MayFireCase {
  int attacker, target;
  Square at;
  bool allowed;
};

TEST_F(Combat, MayFireAtChecksKindAndPattern) {
  // The squares separate the two reasons for a refusal: destroyer against destroyer passes on the
  // diagonal at (6, 6) and fails two columns off at (7, 5), while the other refusals happen right
  // beside the attacker, where only the kind of target can be the cause.
  const MayFireCase cases[] = {
      {DE, DE, {6, 6}, true},  {DE, DE, {7, 5}, false}, {DE, SU, {6, 5}, true},  {CR, SU, {6, 5}, false},
      {CR, FT, {6, 5}, false}, {AC, FT, {6, 5}, true},  {SU, PA, {6, 5}, false}, {SU, DE, {6, 5}, true},
  };
  for (const MayFireCase& c : cases) {
    reset();
    const auto attacker = add_player(1, c.attacker, 5, 5, 4);
    if (c.target == PA) land(c.at.column, c.at.row);
    const auto target = add_computer(1, c.target, c.at.column, c.at.row, 0, true);
    EXPECT_EQ(may_fire_at(g, attacker, target), c.allowed) << c.attacker << " at " << c.target;
  }
}

TEST_F(Combat, LastMemberSunkFreesItsGroup) {
  for (const int members : {1, 2}) {
    reset();
    Group& group = g.s.groups[3];
    group = Group{3, 4, 7, 0, 'V', static_cast<std::uint8_t>(members), {60201, 60202, 0, 0}, 9, 5};
    const auto ship = add_computer(1, CO, 6, 5);
    u(ship).GRUPA = 3;
    destroy_unit(g, ship);
    // While a member is left only the count drops, and zone, sector type and first id stay. The
    // last loss resets them, the sector type to 'H' and not to 0.
    EXPECT_EQ(group.BrBRODOVA_U_GR, members - 1);
    EXPECT_EQ(group.ZONA_GRUPE, members == 1 ? 0 : 7);
    EXPECT_EQ(group.TIP_SEKTORA_GRUPE, members == 1 ? 'H' : 'V');
    EXPECT_EQ(group.BRODOVI[0], members == 1 ? 0 : 60201);
  }
}

// The pursuit list keeps 30 and the losses list 101: further ones are left out.
TEST_F(Combat, FullPursuitAndLossesListsTakeNoMore) {
  // The ids run from 60050 to 60079, so the target, 60001, is not in the list beforehand and would
  // need a slot of its own.
  for (int slot = 1; slot <= kPursuitListSize; ++slot)
    g.s.AGONIC.ids[slot] = static_cast<std::uint16_t>(60050 + slot % 30);
  g.s.AGONIC.count = kPursuitListSize;
  g.s.losses.count = kMaxLosses;
  const auto target = add_player(1, CO, 6, 5);
  const auto attacker = add_computer(1, DE, 5, 5);
  order(attacker, 0, 0);
  // The full list does not hold back the attack: both shots land and take the corvette from 3 to
  // 1.
  EXPECT_EQ(u(target).oklop, 1);
  EXPECT_EQ(g.s.AGONIC.count, kPursuitListSize);
  destroy_unit(g, target);
  EXPECT_EQ(g.s.losses.count, kMaxLosses);
}

TEST_F(Combat, SunkPlayerUnitLeavesThePursuitList) {
  const auto target = add_player(1, CO, 6, 5);
  // The id lies in slot 2 while the count is 1, so slot 1 is a gap. Removal has to look for the id
  // beyond the count, or it would miss this entry.
  g.s.AGONIC.ids[2] = target;
  g.s.AGONIC.count = 1;
  destroy_unit(g, target);
  EXPECT_EQ(g.s.AGONIC.ids[2], 0);
  EXPECT_EQ(g.s.AGONIC.count, 0);
  EXPECT_TRUE(
      view.saw_in_order({"points PP:-4 BOD:0", "log CO Kestrel     sank at 6-5", "unit information 60001 mode 0",
                         "redraw square 6,5", "minimap 6,5 6,5", "acted bar 0 of 0"}));
}

TEST_F(Combat, RangeCircleOnlyForPlayerUnitsWithARadarRange) {
  const auto ship = add_player(1, DE, 5, 5);
  const auto transport = add_player(2, TR, 7, 7);
  const auto enemy = add_computer(1, DE, 9, 9);
  // The transport has no radar range and the last ship is the computer's, so two of the three
  // calls draw nothing.
  for (const auto id : {ship, transport, enemy}) toggle_range_circle(g, id);
  EXPECT_THAT(view.calls(), ::testing::ElementsAre("range circle 60001"));
}

}  // namespace
}  // namespace thalvane::testing
