// Unit ids: the side test, second squares, the record of an id.
#include "world/Units.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// Pins the arithmetic on unit ids at its edges: the side an id falls on, the ship a second square
// belongs to and the array slot of its record. Ids run from 60001 to 60400, 200 for each side, and
// a second square's id is 100 above its ship's. The side tests disagree from 60090 to 60100, so a
// caller cannot swap one for another.
TEST(Units, SideTestLeavesSlots90To100Out) {
  const std::pair<int, bool> cases[] = {
      {60000, false}, {60001, true},  {60089, true},  {60090, false}, {60095, false}, {60100, false},
      {60101, true},  {60150, true},  {60199, true},  {60200, false}, {60201, false}, {60400, false},
  };
  for (const auto& [id, players] : cases) EXPECT_EQ(is_players(id), players) << id;
}

// The other splits of the table, at the edges where they differ from the side test.
TEST(Units, TheSideTestVariantsKeepTheirEdges) {
  // The columns part in the gap: 60090 is no enemy and passes only the "up to" test, 60091 to
  // 60099 count as enemies though they lie in the player's half, and 60100 is neither enemy nor
  // below slot 90.
  const struct {
    int id;
    bool players_half, below_computers, enemy, below_90, up_to_90;
  } cases[] = {
      {60001, true, true, false, true, true},     {60089, true, true, false, true, true},
      {60090, true, true, false, false, true},    {60091, true, true, true, false, false},
      {60099, true, true, true, false, false},    {60100, true, true, false, false, false},
      {60199, true, true, false, false, false},   {60200, true, false, false, false, false},
      {60201, false, false, true, false, false},  {60400, false, false, true, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(in_players_half(c.id), c.players_half) << c.id;
    // Needs no column of its own, being the exact opposite of the player's half.
    EXPECT_EQ(in_computers_half(c.id), !c.players_half) << c.id;
    EXPECT_EQ(below_computers_half(c.id), c.below_computers) << c.id;
    EXPECT_EQ(is_enemy_of_player(c.id), c.enemy) << c.id;
    EXPECT_EQ(below_player_slot_90(c.id), c.below_90) << c.id;
    EXPECT_EQ(up_to_player_slot_90(c.id), c.up_to_90) << c.id;
  }
}

TEST(Units, SecondSquaresReadAsTheirShip) {
  const std::pair<int, int> cases[] = {
      {60050, 60050}, {60100, 60100}, {60101, 60001}, {60150, 60050}, {60200, 60100},
      {60201, 60201}, {60300, 60300}, {60301, 60201}, {60400, 60300},
  };
  for (const auto& [id, ship] : cases) EXPECT_EQ(ship_id(id), ship) << id;
}

TEST(Units, EachIdHasItsOwnRecord) {
  GameState s;
  unit(s, 60001).TIP = 1;
  unit(s, 60400).TIP = 2;
  // Goes through the ship first: 60150 becomes 60050, whose slot is 60050 - 60001 = 49.
  ship_of(s, 60150).TIP = 3;
  EXPECT_EQ(s.units[0].TIP, 1);
  EXPECT_EQ(s.units[399].TIP, 2);
  EXPECT_EQ(s.units[49].TIP, 3);
  EXPECT_FALSE(is_unit_id(60000));
  EXPECT_FALSE(is_unit_id(60401));
}

}  // namespace
}  // namespace thalvane
