// Place names and port names.
#include "world/PlaceNames.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// A game on texture row r with one port, number 2 by default, at (12, 30).
GameState with_port(int texture_row, int port_class, int named_places, int p = 2) {
  GameState s;
  s.scenario.texture_row = static_cast<std::uint8_t>(texture_row);
  s.named_places_count = static_cast<std::uint8_t>(named_places);
  s.port_count = static_cast<std::uint8_t>(p);
  s.ports[p].column = 12;
  s.ports[p].row = 30;
  s.ports[p].port_class = static_cast<std::uint8_t>(port_class);
  return s;
}

TEST(PlaceNames, SetsAsStored) {
  const struct {
    int row, p;
    const char* name;
  } cases[] = {
      {1, 1, "Alfa"},          {1, 9, ""},           {5, 8, "Bravo"},       {8, 1, "Singapore"},
      {8, 2, "Kuala Lumpur"},  {8, 3, ""},           {9, 10, "Los Angeles"}, {11, 1, "Pearl Harbou"},
      {13, 10, "Auckland"},    {15, 3, "San Francisc"}, {17, 7, "Okinawa"},   {17, 8, ""},
      // No set or no entry: nothing is looked up.
      {0, 1, ""},              {18, 1, ""},          {1, 0, ""},            {1, 11, ""},
      {9, 25, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(place_name_in_set(c.row, c.p), c.name) << c.row << "/" << c.p;
  for (int row = 1; row <= kPlaceNameSets; ++row) {
    for (int p = 1; p <= kPlacesPerSet; ++p) EXPECT_LE(place_name_in_set(row, p).size(), 12u);
  }
}

TEST(PlaceNames, PlaceNameUsesTheScenariosTextureRow) {
  // The escort objective of a scenario on texture row 8 to port 1.
  EXPECT_EQ(place_name(with_port(8, 1, 0), 1), "Singapore");
  EXPECT_EQ(place_name(with_port(6, 1, 0), 1), "Livorno");
}

TEST(PlaceNames, PortNames) {
  const struct {
    int row, port_class, named_places, p;
    const char* name;
  } cases[] = {
      {1, 1, 4, 2, "Major Port Bravo"},
      {1, 1, 3, 2, "Major Port 12-30"},  // 3 div 2 = 1 < 2
      {1, 2, 4, 2, "Port Bravo"},
      {8, 2, 40, 3, "Port 12-30"},        // empty entry
      {1, 1, 60, 11, "Major Port 12-30"}, // no entry for ports past 10
      {18, 2, 60, 2, "Port 12-30"},       // no set
  };
  for (const auto& c : cases) {
    EXPECT_EQ(port_name(with_port(c.row, c.port_class, c.named_places, c.p), c.p), c.name) << c.name;
  }
  EXPECT_EQ(port_name(GameState{}, 26), "Port 26");
  EXPECT_EQ(port_name(GameState{}, 0), "Port 0");
}

}  // namespace
}  // namespace thalvane
