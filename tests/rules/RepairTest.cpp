// Repair and standing: the amount, the Repair button, the two orders.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Repair = RulesTest;

struct Helper {
  int type;  // 0 = none
  Square at;
};

// One ship in slot 1 with its helpers around it, and the armour points that repair_amount should
// give for that layout.
struct AmountCase {
  const char* what;
  int ship;
  Square ship_at;
  std::vector<Helper> auxiliaries;
  int port_holder;  // 0 = no port; the port stands at (10, 10)
  int amount;
};

// A heavy auxiliary gives 3, the other auxiliaries and the player's own port give 2, and the
// computer's port gives 0. Both squares of a long ship count: the CR at (12, 5) also covers (11,
// 5), which touches the auxiliary at (10, 4) although the ship's own square does not.
TEST_F(Repair, AmountDependsOnTheFirstAuxiliaryBesideOrTheOwnPort) {
  const AmountCase cases[] = {
      {"heavy auxiliary beats the own port", BH, {10, 10}, {{XH, {11, 11}}}, 1, 3},
      {"auxiliary ship", DE, {5, 5}, {{XS, {5, 6}}}, 0, 2},
      {"light auxiliary", DE, {5, 5}, {{XL, {4, 4}}}, 0, 2},
      {"the first auxiliary decides", DE, {5, 5}, {{XL, {4, 4}}, {XH, {6, 6}}}, 0, 2},
      {"an auxiliary two squares off is not beside", DE, {5, 5}, {{XH, {7, 5}}}, 0, 0},
      {"beside the second square", CR, {12, 5}, {{XH, {10, 4}}}, 0, 3},
      {"own port", DE, {10, 10}, {}, 1, 2},
      {"second square in the own port", CR, {11, 10}, {}, 1, 2},
      {"the computer's port", DE, {10, 10}, {}, 2, 0},
      {"an auxiliary in the computer's port still decides", DE, {9, 10}, {{XS, {10, 10}}}, 2, 2},
  };
  for (const AmountCase& c : cases) {
    reset();
    // The port must come before the units, because add_port writes its terrain code into the map
    // cell and would overwrite a unit already standing there.
    if (c.port_holder) add_port(10, 10, c.port_holder);
    const auto ship = add_player(1, c.ship, c.ship_at.column, c.ship_at.row);
    int slot = 1;
    // Helpers take slots 2 and up in the order listed. In the case with two of them, the light one
    // at (4, 4) has the lower slot and its 2 wins over the 3 of the heavy one.
    for (const Helper& h : c.auxiliaries) add_player(++slot, h.type, h.at.column, h.at.row);
    EXPECT_EQ(repair_amount(g, ship), c.amount) << c.what;
  }
}

struct ButtonCase {
  const char* what;
  int type;
  bool damaged, acted;
  bool enabled;
};

// Each refused case differs from the enabled one in a single condition: no damage, an order
// already spent, or an aircraft instead of a ship.
TEST_F(Repair, ButtonIsOnOnlyForADamagedShipThatMayRepair) {
  const ButtonCase cases[] = {
      {"damaged ship in its port", DE, true, false, true},
      {"undamaged ship", DE, false, false, false},
      {"ship that has acted", DE, true, true, false},
      {"aircraft", FT, true, false, false},
  };
  for (const ButtonCase& c : cases) {
    reset();
    add_port(10, 10, 1);
    // Only the map cell turns into land here; the port's record keeps its place at (10, 10).
    if (c.type == FT) set_cell(g.s, 10, 10, kLandCode);
    const auto id = add_player(1, c.type, 10, 10);
    // add_player gives full armour, so taking one point off is the smallest damage that should
    // switch the button on.
    u(id).oklop = static_cast<std::uint8_t>(u(id).oklop - (c.damaged ? 1 : 0));
    u(id).acted = c.acted;
    update_repair_button(g, id);
    // add_player clears the recorded calls when it places the unit, so the list holds just what
    // update_repair_button sent, and it must send exactly one call in either state.
    EXPECT_THAT(view.calls(), ::testing::ElementsAre(c.enabled ? "repair button on" : "repair button off")) << c.what;
  }
}

// An auxiliary ship beside the unit offers 2 points, but from 4 the armour may only rise to its
// full 5. The log therefore reports the 1 point really gained, not the 2 on offer.
TEST_F(Repair, RepairNeverPassesFullArmourAndSpendsTheOrder) {
  keep_phase_going();
  const auto ship = add_player(1, DE, 5, 5);
  add_player(2, XS, 5, 6);
  u(ship).oklop = 4;
  g.s.GMARKobj = ship;
  repair(g);
  EXPECT_EQ(u(ship).oklop, 5);
  EXPECT_EQ(u(ship).acted, 1);
  // The bar counts three units: the ship, the auxiliary and the one from keep_phase_going.
  EXPECT_TRUE(view.saw_in_order({"log            repaired for 1 armor", "log DE Kestrel",
                                 "unit information 60001 mode 1", "repair button off", "acted bar 1 of 3"}));
  // The auxiliary on the next square is nearer than the unit at (20, 20), so it is marked first.
  EXPECT_EQ(g.s.GMARKobj, 60002);  // the next unit is marked
}

// The enemy is placed unseen on a neighbouring square. Its loss of 2 armour shows that standing
// still reveals it and leads to an attack, while the ship keeps its square and spends its order.
TEST_F(Repair, StandLooksAroundFromWhereTheUnitIs) {
  keep_phase_going();
  const auto ship = add_player(1, DE, 5, 5);
  const auto enemy = add_computer(1, SU, 6, 6);
  // repair and stand take no unit argument; they work on the unit held in GMARKobj, so it has to
  // be set first.
  g.s.GMARKobj = ship;
  stand(g);
  EXPECT_EQ(at(ship), (Square{5, 5}));
  EXPECT_EQ(u(ship).acted, 1);
  EXPECT_EQ(u(enemy).oklop, g.types.type(SU).full_armour - 2);
}

struct IgnoredStand {
  const char* what;
  bool acted, choosing_target, air_panel;
};

// Each case sets one obstacle alone, so each must be enough to stop the order. The single effect
// call then proves that nothing was logged, redrawn or spent.
TEST_F(Repair, StandIsIgnoredWhenTheUnitMayNotStand) {
  const IgnoredStand cases[] = {
      {"a unit that has acted", true, false, false},
      {"while a target must be chosen", false, true, false},
      {"while aircraft are being placed", false, false, true},
  };
  for (const IgnoredStand& c : cases) {
    reset();
    const auto ship = add_player(1, DE, 5, 5);
    u(ship).acted = c.acted;
    g.s.G_MOD_IGRE = c.choosing_target ? G_MOD_IGRE_TARGET : G_MOD_IGRE_ORDERS;
    view.set_air_panel_shown(c.air_panel);
    g.s.GMARKobj = ship;
    stand(g);
    EXPECT_THAT(view.calls(), ::testing::ElementsAre("effect 253")) << c.what;
  }
  // The last case leaves the air panel shown, so it is hidden again before TearDown checks the
  // invariants.
  view.set_air_panel_shown(false);
}

}  // namespace
}  // namespace thalvane::testing
