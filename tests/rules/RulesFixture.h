// A small battle for rule tests: a 20 x 20 open sea with the land, ports and
// units a test puts on it, a recording view and a virtual clock. Orders given
// through the fixture are followed by the invariant checker, and so is the
// end of every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "opponent/OpponentPhase.h"
#include "platform/core/Clock.h"
#include "rules/Rules.h"
#include "world/World.h"

namespace thalvane::testing {

constexpr std::uint16_t kLandCode = 37000;  // tile 370: land of class 0

// Type codes by their two-letter codes.
enum TestType : int {
  TR = 3,
  SU = 13,
  CO = 20,
  FR = 30,
  DE = 43,
  CL = 50,
  CA = 52,
  CR = 53,
  BB = 63,
  BH = 66,
  AA = 72,
  AC = 73,
  FT = 80,
  NA = 82,
  XL = 90,
  XS = 93,
  XH = 96,
  PA = 103,
};

class RulesTest : public ::testing::Test {
 public:
  RulesTest()
      : g(platform::BaseDirectory(std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()),
          std::make_unique<platform::VirtualClock>()),
        view(*g.clock) {
    g.view = &view;
    InstallOpponent(g);  // the player's last order runs the computer's phase
    view.set_chooser(first_target_chooser(g));  // the simulated player fires at the first target
    g.s.map_width = g.s.map_height = 20;
    g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
  }
  void TearDown() override { expect_invariants(); }

  // A player unit in slot `slot` (id 60000 + slot), on the map unless column is 0.
  std::uint16_t add_player(int slot, int type, int column, int row, int heading = 0,
                           const std::string& name = "Kestrel") {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + slot);
    if (slot > g.s.BrBROD) g.s.BrBROD = static_cast<std::uint8_t>(slot);
    place(id, type, column, row, heading, name, true);
    return id;
  }
  // A computer unit in slot `slot` (id 60200 + slot), hidden unless seen.
  std::uint16_t add_computer(int slot, int type, int column, int row, int heading = 0, bool seen = false,
                             const std::string& name = "Raider") {
    const auto id = static_cast<std::uint16_t>(COMPUTER_BASE + slot);
    if (slot > g.s.Br_PC_BROD) g.s.Br_PC_BROD = static_cast<std::uint8_t>(slot);
    place(id, type, column, row, heading, name, seen);
    unit(g.s, id).X3 = static_cast<std::uint8_t>(column);  // an aircraft strikes where it stands
    unit(g.s, id).Y3 = static_cast<std::uint8_t>(row);
    return id;
  }
  void land(int column, int row) { set_cell(g.s, column, row, kLandCode); }
  // A unit that keeps the player phase going while others act.
  void keep_phase_going(int column = 20, int row = 20) { add_player(kMaxSlots - 20, DE, column, row); }
  // A port held by holder (1 player, 2 computer), major unless minor; its number.
  int add_port(int column, int row, int holder, bool major = true, int zone = 0) {
    const int p = ++g.s.port_count;
    Port& port = g.s.ports[p];
    port.column = static_cast<std::uint8_t>(column);
    port.row = static_cast<std::uint8_t>(row);
    port.holder = port.first_holder = static_cast<std::uint8_t>(holder);
    port.port_class = major ? 1 : 2;
    port.zone = static_cast<std::uint8_t>(zone);
    port.once_held = holder == 1 && major;
    set_cell(g.s, column, row, encode_terrain((major ? 36 : 38) + holder));
    return p;
  }

  // Starts the test over on an empty map.
  void reset() {
    g.s = GameState{};
    g.s.map_width = g.s.map_height = 20;
    g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
    view.clear();
  }

  // Orders unit id to (column, row) and checks the invariants afterwards.
  void order(std::uint16_t id, int column, int row) {
    unit(g.s, id).X2 = static_cast<std::uint8_t>(column);
    unit(g.s, id).Y2 = static_cast<std::uint8_t>(row);
    carry_out_order(g, id);
    expect_invariants();
  }
  void expect_invariants() { EXPECT_THAT(check_invariants(g), ::testing::IsEmpty()); }

  UnitRecord& u(int id) { return unit(g.s, id); }
  // How many squares of the map show the movement-range highlight.
  int highlighted_squares() {
    int n = 0;
    for (int c = 1; c <= g.s.map_width; ++c) {
      for (int r = 1; r <= g.s.map_height; ++r) n += terrain_of(g.s, c, r).range_mark;
    }
    return n;
  }
  Square at(int id) { return {unit(g.s, id).X, unit(g.s, id).Y}; }
  std::uint64_t waited_ms() { return static_cast<platform::VirtualClock&>(*g.clock).elapsed_since_start(); }

  Game g;
  RecordingView view;

 private:
  void place(std::uint16_t id, int type, int column, int row, int heading, const std::string& name, bool seen) {
    UnitRecord& r = unit(g.s, id);
    const TypeRecord& t = g.types.type(type);
    r.TIP = static_cast<std::uint8_t>(type);
    r.speed = t.speed;
    r.range_pattern = t.range_pattern;
    r.oklop = t.full_armour;
    r.PALJBA = t.shots_per_turn;
    r.class_flag = t.class_flag;
    r.heading = static_cast<std::uint8_t>(heading);
    r.IME.set(name);
    r.VID = seen ? 1 : 0;
    r.exists = 1;
    if (is_two_square(type)) {
      UnitRecord& second = unit(g.s, id + 100);
      second.TIP = r.TIP;
      second.heading = r.heading;
      second.VID = r.VID;
    }
    if (column == 0) return;
    put_unit_on_map(g.s, id, column, row);
    if (heading % 2 == 1 && is_two_square(type)) update_corner_pieces(g, id, CornerMode::add);
    view.clear();
  }
};

}  // namespace thalvane::testing
