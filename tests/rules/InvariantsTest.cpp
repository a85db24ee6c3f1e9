// The invariant checker finds each kind of broken state.
#include <functional>

#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Invariants = RulesTest;

// Starts from a sound position with two units, confirms that check_invariants returns nothing,
// applies one break and expects a single line containing the given text. Each break is a function
// on the fixture, so a table row can edit units, cells or counters directly instead of giving an
// order.
struct BrokenCase {
  const char* expected;  // part of the one line reported
  std::function<void(RulesTest&)> breaks;
};

TEST_F(Invariants, EachBrokenStateIsReported) {
  const BrokenCase cases[] = {
      {"unit 60001 at 5,5: the cell holds 0", [](RulesTest& t) { set_cell(t.g.s, 5, 5, 0); }},
      {"unit 60001 is a ship on land at 5,5", [](RulesTest& t) { t.u(60001).POZADINA = kLandCode; }},
      {"unit 60001 has armour 9", [](RulesTest& t) { t.u(60001).oklop = 9; }},
      {"unit 60001 has 5 shots", [](RulesTest& t) { t.u(60001).PALJBA = 5; }},
      {"unit 60001 has a unit id under it", [](RulesTest& t) { t.u(60001).POZADINA = 60003; }},
      {"cell 7,7 holds 60002, which does not stand there", [](RulesTest& t) { set_cell(t.g.s, 7, 7, 60002); }},
      {"unit 60002: second square 12,12 is not beside the ship",
       [](RulesTest& t) {
         // The old cell is cleared and the new one filled, so grid and record still agree and only
         // the distance from the ship at 10,10 is reported.
         set_cell(t.g.s, 9, 10, 0);
         t.u(60102).X = t.u(60102).Y = 12;
         set_cell(t.g.s, 12, 12, 60102);
       }},
      {"losses holds 102 of 101", [](RulesTest& t) { t.g.s.losses.count = 102; }},
      {"pursuit list counts 1 but holds 0", [](RulesTest& t) { t.g.s.AGONIC.count = 1; }},
  };
  for (const BrokenCase& c : cases) {
    reset();
    add_player(1, DE, 5, 5);
    add_player(2, CR, 10, 10);
    ASSERT_THAT(check_invariants(g), ::testing::IsEmpty());
    c.breaks(*this);
    // ElementsAre with one matcher also fails if a break causes a second report.
    EXPECT_THAT(check_invariants(g), ::testing::ElementsAre(::testing::HasSubstr(c.expected))) << c.expected;
  }
  reset();
}

}  // namespace
}  // namespace thalvane::testing
