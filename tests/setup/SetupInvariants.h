// What holds after every mission setup, as one check over a game state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane::testing {

// Every unit on the map stands on its cell, on sea or (aircraft, guns) on
// land, a ship's second square behind it; every unit id in the grid is a
// unit standing there; group lists and GRUPA agree; slots past the counts
// are empty.
inline void expect_setup_invariants(const GameState& s, const std::string& where) {
  SCOPED_TRACE(where);
  for (int id = kFirstUnitId; id <= kLastUnitId; ++id) {
    if (is_second_square(id)) continue;
    const bool player = id < COMPUTER_BASE;
    const int slot = id - (player ? PLAYER_BASE : COMPUTER_BASE);
    const UnitRecord& u = unit(s, id);
    if (slot > (player ? s.BrBROD : s.Br_PC_BROD)) {
      EXPECT_EQ(u.exists, 0) << id << " lies past the slot count";
      continue;
    }
    if (!u.exists || u.X == 0) continue;
    ASSERT_TRUE(on_map(s, u.X, u.Y)) << id;
    EXPECT_EQ(cell(s, u.X, u.Y), id) << id;
    EXPECT_FALSE(is_unit_id(u.POZADINA)) << id;
    const bool on_land = decode_code(u.POZADINA).land != 0;
    EXPECT_EQ(on_land, is_aircraft(u.TIP) || is_port_artillery(u.TIP)) << id << " type " << int(u.TIP);
    if (!is_two_square(u.TIP)) continue;
    const UnitRecord& second = unit(s, id + 100);
    const Square behind = second_square_at(u.X, u.Y, u.heading);
    EXPECT_EQ((Square{second.X, second.Y}), behind) << id;
    EXPECT_EQ(cell(s, second.X, second.Y), id + 100) << id;
    EXPECT_EQ(decode_code(second.POZADINA).land, 0) << id;
  }
  for (int x = 1; x <= s.map_width; ++x) {
    for (int y = 1; y <= s.map_height; ++y) {
      const int value = cell(s, x, y);
      if (!is_unit_id(value)) continue;
      const UnitRecord& u = unit(s, value);
      EXPECT_TRUE(u.X == x && u.Y == y) << "cell " << x << "," << y << " holds " << value;
      EXPECT_TRUE(unit(s, ship_id(value)).exists) << value;
    }
  }
  EXPECT_LE(s.group_count, kMaxGroups);
  for (int g = 1; g <= kMaxGroups; ++g) {
    const Group& group = s.groups[g];
    int living = 0;
    for (std::uint16_t id : group.BRODOVI) {
      if (id == 0) continue;
      EXPECT_EQ(unit(s, id).GRUPA, g) << id;
      living += unit(s, id).exists;
    }
    EXPECT_EQ(group.BrBRODOVA_U_GR, living) << "group " << g;
  }
  for (int id = COMPUTER_BASE + 1; id <= COMPUTER_BASE + s.Br_PC_BROD; ++id) {
    const UnitRecord& u = unit(s, id);
    if (!u.exists || is_port_artillery(u.TIP)) continue;
    ASSERT_TRUE(u.GRUPA >= 1 && u.GRUPA <= s.group_count) << id;
    const auto& members = s.groups[u.GRUPA].BRODOVI;
    EXPECT_NE(std::find(members.begin(), members.end(), id), members.end()) << id;
  }
}

}  // namespace thalvane::testing
