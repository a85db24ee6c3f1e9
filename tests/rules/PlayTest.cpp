// Whole turns played with random orders on a small map with land, ports and
// both fleets: every order of either side must leave the state consistent.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

class Play : public RulesTest {
 public:
  Play() : null_view(*g.clock, first_target_chooser(g)) { g.view = &null_view; }

  void set_up_battle() {
    for (int r = 8; r <= 12; ++r) land(10, r);
    land(11, 10);
    add_port(9, 10, 1, true, 5);
    add_port(12, 4, 2, true, 5);
    add_port(4, 16, 2, false, 6);
    g.s.victory[1].mission_type = MISSION_DESTROY_ALL;
    g.s.victory[1].thresholds = {200, 220, 250};
    const int player[] = {DE, CR, BB, CO, XS, SU, TR, AC};
    for (int k = 0; k < 8; ++k) add_player(k + 1, player[k], 2 + 2 * k, 2 + (k % 2) * 2, 2 * (k % 4));
    land(9, 11);
    add_player(9, FT, 9, 11);
    const int computer[] = {DE, CL, SU, FR, BH, TR, CO, AA};
    for (int k = 0; k < 8; ++k) add_computer(k + 1, computer[k], 2 + 2 * k, 18 - (k % 2) * 2, 2 * (k % 4) + 1);
    land(11, 12);
    add_computer(9, PA, 11, 12);
    g.s.GMARKobj = PLAYER_BASE + 1;
  }

  // A target near the unit, or its own square (standing).
  Square random_target(const UnitRecord& u) {
    if (g.rng.below(6) == 0) return {u.X, u.Y};
    const int reach = u.speed + 2;
    return {clamp_column(g.s, u.X - reach + g.rng.below(2 * reach + 1)),
            clamp_row(g.s, u.Y - reach + g.rng.below(2 * reach + 1))};
  }

  // Orders the computer's units go through the same executor as the
  // opponent's will.
  void move_computer_units() {
    for (int slot = 1; slot <= g.s.Br_PC_BROD && !g.s.mission_over; ++slot) {
      const auto id = static_cast<std::uint16_t>(COMPUTER_BASE + slot);
      if (!u(id).exists || u(id).X == 0) continue;
      const Square target = random_target(u(id));
      order(id, target.column, target.row);
      u(id).PALJBA = g.types.type(u(id).TIP).shots_per_turn;
    }
  }

  NullView null_view;
};

TEST_F(Play, RandomTurnsKeepEveryInvariant) {
  for (const std::uint32_t seed : {1u, 7u, 2024u, 99991u}) {
    reset();
    g.rng.set_seed(seed);
    set_up_battle();
    start_player_phase(g);
    int orders = 0, turn = 0;
    while (!g.s.mission_over && g.s.GVREME <= 25 && orders < 2000) {
      if (g.s.GVREME != turn) move_computer_units(), turn = g.s.GVREME;
      // The test's own orders of the computer's units may sink the marked
      // unit in the player phase; the turn goes on with the next one.
      if (is_unit_id(g.s.GMARKobj) && !u(g.s.GMARKobj).exists) select_next_unit(g);
      const std::uint16_t id = g.s.GMARKobj;
      if (g.s.mission_over || !is_unit_id(id) || !u(id).exists || u(id).acted) break;
      const Square target = random_target(u(id));
      order(id, target.column, target.row);
      ++orders;
    }
    EXPECT_GT(orders, 50) << seed;
    EXPECT_TRUE(g.s.mission_over || g.s.GVREME > 25) << seed;
  }
}

}  // namespace
}  // namespace thalvane::testing
