// Applying map files to the game, and loading them from the data tree.
#include "world/MapLoad.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/Resets.h"

namespace thalvane {
namespace {

using testing::map_text;

// Parses map texts and applies them to a GameState with apply_map_file, then checks the cells,
// port table, zones and counts that result. The last two tests go through load_map, which finds
// the file by map number and turns parse errors and warnings into a LoadResult. The loaded helper
// sets both sides' mission types before it applies the map, because they decide whether a major
// port stays major. Its default of MISSION_CONQUER_PORTS keeps major ports as they are.
GameState loaded(const std::string& text, int side1_type = MISSION_CONQUER_PORTS, int side2_type = 0) {
  GameState s;
  s.victory[1].mission_type = static_cast<std::uint8_t>(side1_type);
  s.victory[2].mission_type = static_cast<std::uint8_t>(side2_type);
  apply_map_file(s, parse_map_text(text, "F"));
  return s;
}

int tile(const GameState& s, int column, int row) { return decode_cell(s, column, row).tile; }

TEST(MapLoad, ObjectKindsWriteTheirTiles) {
  // The pairs fit a few runs: kinds 5 to 7 give 36 + kind, 8 and 9 step by 37 from 370, 13 and 57
  // fit 542 + kind, and 101 and 120 give kind - 100. Kind 99 writes tile 0.
  const std::pair<int, int> cases[] = {
      {5, 41}, {6, 42}, {7, 43}, {8, 370}, {9, 407}, {12, 518}, {13, 555}, {57, 599}, {101, 1}, {120, 20}, {99, 0}};
  for (const auto& [kind, expected] : cases) {
    const GameState s = loaded(map_text("1 " + std::to_string(kind) + " 6 7\n"));
    EXPECT_EQ(cell(s, 6, 7), encode_terrain(expected)) << kind;
  }
}

TEST(MapLoad, PortsJoinThePortTable) {
  const GameState s = loaded(map_text("1 1 2 3\n1 2 4 5\n1 3 6 7\n1 4 8 9\n"));
  ASSERT_EQ(s.port_count, 4);
  const struct {
    // Kinds 1 and 2 are major ports and 3 and 4 minor ones, with odd kinds held by side 1 and even
    // kinds by side 2. Only kind 1 starts with once_held set.
    int tile, holder, port_class, once_held;
  } expected[] = {{37, 1, 1, 1}, {38, 2, 1, 0}, {39, 1, 2, 0}, {40, 2, 2, 0}};
  for (int p = 1; p <= 4; ++p) {
    const Port& port = s.ports[p];
    const auto& e = expected[p - 1];
    EXPECT_EQ(tile(s, port.column, port.row), e.tile) << p;
    // The objects stand in columns 2, 4, 6 and 8, so this shows that ports are numbered from 1 in
    // file order.
    EXPECT_EQ(port.column, 2 * p);
    EXPECT_EQ(port.holder, e.holder) << p;
    EXPECT_EQ(port.first_holder, e.holder) << p;
    EXPECT_EQ(port.port_class, e.port_class) << p;
    EXPECT_EQ(port.once_held, e.once_held) << p;
    EXPECT_EQ(port.zone, 0);
  }
}

// A port mission on either side is enough: side 2's MISSION_DEFEND_PORTS keeps the major port
// although side 1 has MISSION_ESCORT. Without one, kind 1 is written as tile 39 with class 2, just
// like kind 3, but side 1 still holds it.
TEST(MapLoad, MajorPortsNeedAPortMission) {
  const struct {
    int side1, side2, tile, port_class, once_held;
  } cases[] = {
      {MISSION_ELIMINATE_TYPE, MISSION_DESTROY_ALL, 39, 2, 0},  // becomes a minor port of side 1
      {MISSION_CONQUER_PORTS, 0, 37, 1, 1},
      {MISSION_ESCORT, MISSION_DEFEND_PORTS, 37, 1, 1},
      {MISSION_SINK_TRANSPORTS, 0, 39, 2, 0},
  };
  for (const auto& c : cases) {
    const GameState s = loaded(map_text("1 1 3 3\n"), c.side1, c.side2);
    EXPECT_EQ(tile(s, 3, 3), c.tile) << c.side1;
    EXPECT_EQ(s.ports[1].port_class, c.port_class) << c.side1;
    EXPECT_EQ(s.ports[1].once_held, c.once_held) << c.side1;
    EXPECT_EQ(s.ports[1].holder, 1);
  }
}

// Ends in the same column draw down that column; otherwise the run follows the first end's row and
// the second end's row is ignored, so (3, 7) to (6, 9) stays on row 7. A run whose second end lies
// before the first draws nothing, while two equal ends draw one square.
TEST(MapLoad, CoastlinesDrawOnlyIncreasingRuns) {
  const struct {
    std::string ends;
    std::vector<Square> drawn;
  } cases[] = {
      {"1 60 10 5\n1 60 10 9\n", {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}}},
      {"1 60 10 9\n1 60 10 5\n", {}},
      {"1 60 3 7\n1 60 6 9\n", {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},  // along the first end's row
      {"1 60 6 7\n1 60 3 7\n", {}},
      {"1 60 4 4\n1 60 4 4\n", {{4, 4}}},
      {"1 60 4 4\n", {}},
  };
  for (const auto& c : cases) {
    const GameState s = loaded(map_text(c.ends));
    int coast_cells = 0;
    for (int x = 1; x <= 20; ++x) {
      // Counting coast cells over the whole map catches squares drawn by mistake, which checking
      // only the expected squares would miss.
      for (int y = 1; y <= 20; ++y) coast_cells += cell(s, x, y) == encode_terrain(370);
    }
    EXPECT_EQ(coast_cells, static_cast<int>(c.drawn.size())) << c.ends;
    for (const auto& sq : c.drawn) EXPECT_EQ(tile(s, sq.column, sq.row), 370) << c.ends;
  }
}

// The expected counts equal the distance of the last zone number from 4: 25 gives 21, 4 gives 0
// and 2 gives 2. Last means last in the file, not highest, so 7 followed by 5 gives 1.
TEST(MapLoad, TheLastZoneLineDecidesTheZoneCount) {
  const std::pair<std::vector<int>, int> cases[] = {
      {{5}, 1}, {{5, 6, 7}, 3}, {{4}, 0}, {{1, 2, 3}, 1}, {{2}, 2}, {{5, 25}, 21}, {{7, 5}, 1}};
  for (const auto& [zones, count] : cases) {
    std::string lines;
    for (int z : zones) lines += std::to_string(z) + " 3 1 1 0 0 0 0 0 1 0\n";
    EXPECT_EQ(loaded(map_text("", lines + "0\n")).NO_ZONA, count) << lines;
  }
}

TEST(MapLoad, ZonesAreClearedThenFilled) {
  GameState s;
  s.zones[9].size = 4, s.zones[9].nation = 3, s.zones[9].sector_count = 2;
  apply_map_file(s, parse_map_text(map_text("", "5 6 2 3 6 7 8 9 10 4 0\n0\n"), "F"));
  EXPECT_EQ(s.zones[9].size, 0);
  // A cleared zone goes back to nation 1, not 0.
  EXPECT_EQ(s.zones[9].nation, 1);
  EXPECT_EQ(s.zones[9].sector_count, 0);
  const Zone& z = s.zones[5];
  EXPECT_EQ(z.size, 6);
  EXPECT_EQ(z.X0, 2);
  EXPECT_EQ(z.Y0, 3);
  EXPECT_EQ(z.links, (std::array<std::uint8_t, 5>{6, 7, 8, 9, 10}));
  EXPECT_EQ(z.nation, 4);
}

// The link is kept on both sides, in the port's zone and in the zone's LUKA_ZONE. Zone 6 names
// port 1 but has size 5, so that port stays without a zone.
TEST(MapLoad, HarbourZonesOwnTheirPorts) {
  const std::string objects = "1 3 2 2\n1 3 4 4\n1 3 6 6\n";
  const std::string zones =
      "5 6 1 1 0 0 0 0 0 1 2\n"  // harbour zone with port 2
      "6 5 1 1 0 0 0 0 0 1 1\n"  // size 5: not a harbour zone
      "7 6 1 1 0 0 0 0 0 1 0\n"  // no port
      "0\n";
  const GameState s = loaded(map_text(objects, zones));
  EXPECT_EQ(s.ports[2].zone, 5);
  EXPECT_EQ(s.ports[1].zone, 0);
  EXPECT_EQ(s.ports[3].zone, 0);
  EXPECT_EQ(s.zones[5].LUKA_ZONE, 2);
}

TEST(MapLoad, CountsSeaTexturesAsNamedPlaces) {
  const GameState s = loaded(map_text("1 101 1 1\n1 105 2 1\n1 120 3 1\n1 13 4 1\n"));
  // Kinds 101, 105 and 120 count, but kind 13 does not.
  EXPECT_EQ(s.named_places_count, 3);
}

TEST(MapLoad, OverwritesOnlyTheCellsItNames) {
  GameState s;
  s.map_width = s.map_height = 20;
  // Sector lines go down first so that the test can see what the load leaves alone: (8, 8) changes
  // from 4300 to 370, while 4100 at (8, 1) and 4300 at (16, 16) stay. The port and place counts
  // start again from 0 even though the map adds neither.
  reset_map(s);
  s.port_count = 3;
  s.named_places_count = 7;
  apply_map_file(s, parse_map_text(map_text("1 8 8 8\n"), "F"));
  EXPECT_EQ(cell(s, 8, 8), encode_terrain(370));
  EXPECT_EQ(cell(s, 8, 1), 4100);
  EXPECT_EQ(cell(s, 16, 16), 4300);
  EXPECT_EQ(s.port_count, 0);
  EXPECT_EQ(s.named_places_count, 0);
}

TEST(MapLoad, AnEarlyEndKeepsWhatWasRead) {
  GameState s;
  s.zones[5].size = 4;
  s.NO_ZONA = 9;
  // The text ends inside the fourth object line. The size, the port and the sea square are
  // applied, and the lone coastline end draws nothing.
  apply_map_file(s, parse_map_text("30 40\n1 1 2 2\n1 101 3 3\n1 60 1 1\n1 2", "F"));
  EXPECT_EQ(s.map_width, 30);
  EXPECT_EQ(s.map_height, 40);
  EXPECT_EQ(s.port_count, 1);
  EXPECT_EQ(tile(s, 3, 3), 1);
  EXPECT_EQ(s.zones[5].size, 4);  // the zone list was never reached
  EXPECT_EQ(s.NO_ZONA, 9);

  // Ended inside the zone list: the zones read stand, harbours are not linked.
  GameState t = loaded(map_text("1 3 2 2\n", "5 6 1 1 0 0 0 0 0 1 1\n6 6"));
  EXPECT_EQ(t.zones[5].size, 6);
  // Zone 5 was the last one read in full, so the count is 5 - 4 = 1. Linking harbours needs the
  // complete list, hence the port's zone of 0 below.
  EXPECT_EQ(t.NO_ZONA, 1);
  EXPECT_EQ(t.ports[1].zone, 0);
}

TEST(MapLoad, ARefusedMapChangesNothing) {
  GameState s;
  s.map_width = 50;
  s.port_count = 2;
  s.ports[1].column = 7;
  s.named_places_count = 4;
  set_cell(s, 5, 5, 4100);
  // The first object is valid, yet (1, 1) stays 0. The bad port on the next line must therefore be
  // known before anything is written to the state.
  apply_map_file(s, parse_map_text(map_text("1 101 1 1\n1 1 30 3\n"), "F"));
  EXPECT_EQ(s.map_width, 50);
  EXPECT_EQ(s.port_count, 2);
  EXPECT_EQ(s.ports[1].column, 7);
  EXPECT_EQ(s.named_places_count, 4);
  EXPECT_EQ(cell(s, 1, 1), 0);
  EXPECT_EQ(cell(s, 5, 5), 4100);
}

TEST(MapLoad, LoadsFromTheDataTree) {
  testing::TempTree tree;
  tree.write("baze/zem/f220_ost.txt", map_text("1 3 4 5 Port\n"));  // any case
  auto g = tree.game();
  const LoadResult r = load_map(*g, 220);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(g->s.port_count, 1);
  // The built name is upper case, while the file above was written in lower case and is still
  // found.
  EXPECT_EQ(map_file_name(220), "/BAZE/ZEM/F220_OST.TXT");
}

TEST(MapLoad, ReportsProblemsWithTheFileName) {
  testing::TempTree tree;
  tree.write("BAZE/ZEM/F7_OST.TXT", "20 20\n1 1 3 3\n");
  tree.write("BAZE/ZEM/F8_OST.TXT", map_text("1 58 3 3\n"));
  auto g = tree.game();

  const LoadResult missing = load_map(*g, 9);
  EXPECT_FALSE(missing.ok);
  // rfind with position 0 tests only whether the message starts with this text.
  EXPECT_EQ(missing.message.rfind("FATAL ERROR LOADING FILE\n", 0), 0u);
  EXPECT_NE(missing.message.find("F9_OST.TXT: cannot be read"), std::string::npos);

  const LoadResult truncated = load_map(*g, 7);
  EXPECT_FALSE(truncated.ok);
  EXPECT_EQ(truncated.message.rfind("FATAL ERROR LOADING FILE\n", 0), 0u);
  EXPECT_NE(truncated.message.find("F7_OST.TXT, line 3: the file ends inside an object line"), std::string::npos);
  // A failed load may still change the state: the port read before the text ended is already in
  // the table. Don't take a false ok to mean that the old map is still in place.
  EXPECT_EQ(g->s.port_count, 1);

  const LoadResult warned = load_map(*g, 8);
  EXPECT_TRUE(warned.ok);
  ASSERT_EQ(warned.warnings.size(), 1u);
  EXPECT_NE(warned.warnings[0].find("F8_OST.TXT, line 2: object kind 58"), std::string::npos);

  g->s.port_count = 5;
  // Map number 0 succeeds without a file and leaves the state as it was.
  EXPECT_TRUE(load_map(*g, 0).ok);
  EXPECT_EQ(g->s.port_count, 5);
}

}  // namespace
}  // namespace thalvane
