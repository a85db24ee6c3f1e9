// The fleet chart: which box each type goes to, how full a box may get, and
// where a unit stands in it.
#include "scores/FleetChart.h"

#include <gtest/gtest.h>

#include "world/Units.h"

namespace thalvane {
namespace {

// n units of type in consecutive slots after the ones already there.
void add_units(GameState& s, int type, int n, std::uint8_t exists = 1) {
  for (int k = 0; k < n; ++k) {
    UnitRecord& u = unit(s, PLAYER_BASE + ++s.BrBROD);
    u.TIP = std::uint8_t(type);
    u.exists = exists;
  }
}

std::vector<ChartUnit> in_box(const std::vector<ChartUnit>& chart, int box) {
  std::vector<ChartUnit> found;
  for (const ChartUnit& c : chart) {
    if (c.box == box) found.push_back(c);
  }
  return found;
}

TEST(FleetChart, EachClassHasItsBox) {
  struct Case {
    int type, box;
  };
  for (const Case c : {Case{78, 1}, {63, 2}, {50, 3}, {40, 4}, {20, 5}, {30, 5}, {18, 6}, {88, 7}, {2, 8}, {96, 8},
                       {103, 0}, {0, 0}}) {
    EXPECT_EQ(chart_box_of(c.type), c.box) << "type " << c.type;
  }
}

TEST(FleetChart, FullBoxesTakeNoMore) {
  struct Case {
    const char* what;
    int type, units, box;
    std::size_t placed;
  };
  const Case cases[] = {
      {"carriers", 73, 16, 1, 15}, {"battleships", 63, 16, 2, 15}, {"cruisers", 53, 16, 3, 15},
      {"destroyers", 43, 16, 4, 15}, {"escorts", 20, 16, 5, 15},   {"submarines", 13, 16, 6, 15},
      {"aircraft", 80, 9, 7, 8},     {"transporters", 3, 20, 8, 20},
  };
  for (const Case& c : cases) {
    GameState s;
    add_units(s, c.type, c.units);
    const std::vector<ChartUnit> placed = in_box(fleet_chart(s), c.box);
    ASSERT_EQ(placed.size(), c.placed) << c.what;
    EXPECT_EQ(placed.front().id, PLAYER_BASE + 1) << c.what << ": the first ones are drawn";
  }
}

TEST(FleetChart, UnitsStandInRowsOfTheirBox) {
  GameState s;
  add_units(s, 73, 6);  // carriers: rows of 5, two squares high
  add_units(s, 3, 9);   // transporters: a ninth goes below the places
  const std::vector<ChartUnit> chart = fleet_chart(s);
  const auto carriers = in_box(chart, 1), transports = in_box(chart, 8);
  EXPECT_EQ(carriers[0].at, (platform::Point{41, 70}));
  EXPECT_EQ(carriers[4].at, (platform::Point{41 + 4 * 42, 70}));
  EXPECT_EQ(carriers[5].at, (platform::Point{41, 70 + 84})) << "a two-square ship's place is 84 high";
  EXPECT_EQ(transports[7].at, (platform::Point{420 + 7 * 42, 547}));
  EXPECT_EQ(transports[8].at, (platform::Point{420, 547 + 42}));
}

TEST(FleetChart, SunkUnitsAreLeftOutUnitsOffTheMapAreNot) {
  GameState s;
  add_units(s, 80, 1);     // an aircraft waiting to be placed (X = 0)
  add_units(s, 43, 1, 0);  // a sunk destroyer
  add_units(s, 103, 1);    // port artillery: no box
  const std::vector<ChartUnit> chart = fleet_chart(s);
  ASSERT_EQ(chart.size(), 1u);
  EXPECT_EQ(chart[0].box, 7);
}

TEST(FleetChart, PlacesOfABox) {
  const auto carriers = chart_places(1);
  ASSERT_EQ(carriers.size(), 15u);
  EXPECT_EQ(carriers[0], (platform::Rect{46, 73, 78, 151}));
  EXPECT_EQ(carriers[5], (platform::Rect{46, 157, 78, 235}));
  const auto aircraft = chart_places(7);
  ASSERT_EQ(aircraft.size(), 8u);
  EXPECT_EQ(aircraft[7], (platform::Rect{41 + 7 * 42 + 5, 550, 41 + 7 * 42 + 37, 586}));
}

}  // namespace
}  // namespace thalvane
