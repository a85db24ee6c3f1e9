// The map text parser: the format, and what it does with bad data.
#include "world/MapFileText.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

using testing::map_text;

// Runs map texts through parse_map_text, which reads a size, object lines up to one starting with
// 0, three more numbers, then zone lines up to a zone 0. A text ends in one of three ways: refused
// with an error, complete with a warning for each thing dropped, or stopped early with an error
// but with what was read so far kept. The ports helper writes object lines of kind 3 whose columns
// wrap within 1..20, so they stay inside the 20 x 20 map that map_text sets up.
std::string ports(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "1 3 " + std::to_string(i % 20 + 1) + " 2 P\n";
  return lines;
}

TEST(MapFileText, ReadsAWholeMap) {
  const std::string text =
      "18 24\n"
      "1 1 3 4 Alfa\n"
      "2 9 9 9 ignored because k is 2\n"
      "1 101 5 5\n"
      "1 60 10 5 coast\n"
      "1 60 10 9 coast\n"
      "0 0 0 0 end\n"
      "1\n2\n3\n"
      "5 6 2 3 6 7 0 0 0 2 1\n"
      "6 8 9 9 5 0 0 0 0 1 0\n"
      "0 0 0 0 0 0 0 0 0 0 0\n";
  const MapFileContent m = parse_map_text(text, "F1_OST.TXT");
  EXPECT_TRUE(m.error.empty()) << m.error;
  EXPECT_TRUE(m.complete);
  EXPECT_TRUE(m.warnings.empty());
  EXPECT_EQ(m.width, 18);
  EXPECT_EQ(m.height, 24);
  // The two kind 60 lines fold into a single object that carries both ends, (10, 5) and (10, 9).
  // The line starting with 2 leaves neither an object nor a warning.
  const std::vector<MapObject> objects = {{1, 3, 4}, {101, 5, 5}, {COASTLINE_KIND, 10, 5, 10, 9}};
  EXPECT_EQ(m.objects, objects);
  ASSERT_EQ(m.zones.size(), 2u);
  EXPECT_EQ(m.zones[0].zone, 5);
  EXPECT_EQ(m.zones[0].fields, (std::array<std::uint8_t, 9>{6, 2, 3, 6, 7, 0, 0, 0, 2}));
  EXPECT_EQ(m.zones[0].port, 1);
  EXPECT_EQ(m.zones[1].zone, 6);
}

TEST(MapFileText, ValuesRunOverLineEnds) {
  // The end line's other values are read too, wherever they stand.
  const MapFileContent m = parse_map_text("20\n20\n1 1\n3 4 x\n0\n0\n0 0\n1\n2\n3\n5 1 1\n1 0 0 0 0 0 1 0\n0\n", "F");
  EXPECT_TRUE(m.complete) << m.error;
  EXPECT_EQ(m.objects, (std::vector<MapObject>{{1, 3, 4}}));
  ASSERT_EQ(m.zones.size(), 1u);
  // The zone line breaks after "5 1 1" and goes on in the next line. Its eleven values are the
  // zone, nine fields and the port, so the last field is the 1 just before the closing port 0.
  EXPECT_EQ(m.zones[0].fields[8], 1);
}

// A port off the map refuses the whole map, while other objects off the map only lose their line.
// The last case has a good object before the bad port and is refused all the same.
TEST(MapFileText, RefusesMapsItCannotPlay) {
  const struct {
    std::string text, error;
  } cases[] = {
      {"101 20\n", "F, line 1: map size 101 x 20 is outside 1..100; the map is not loaded"},
      {"20 0\n", "F, line 1: map size 20 x 0 is outside 1..100; the map is not loaded"},
      {"+20 -3\n", "F, line 1: map size 20 x -3 is outside 1..100; the map is not loaded"},
      {map_text("1 1 21 5 x\n"), "F, line 2: port square (21, 5) is outside the 20 x 20 map; the map is not loaded"},
      {map_text("1 3 0 5\n"), "F, line 2: port square (0, 5) is outside the 20 x 20 map; the map is not loaded"},
      {map_text("1 101 1 1\n1 4 5 300\n"),
       "F, line 3: port square (5, 300) is outside the 20 x 20 map; the map is not loaded"},
  };
  for (const auto& c : cases) {
    const MapFileContent m = parse_map_text(c.text, "F");
    EXPECT_TRUE(m.refused) << c.text;
    EXPECT_EQ(m.error, c.error);
  }
}

TEST(MapFileText, SkipsBadLinesWithAWarning) {
  const struct {
    std::string text, warning;
    std::size_t objects, zones;
  } cases[] = {
      {map_text("1 101 21 1 x\n"), "F, line 2: square (21, 1) is outside the 20 x 20 map; line skipped", 0, 0},
      {map_text("1 13 -4 200\n"), "F, line 2: square (-4, 200) is outside the 20 x 20 map; line skipped", 0, 0},
      {map_text("1 58 3 3\n"), "F, line 2: object kind 58 is not a terrain; line skipped", 0, 0},
      {map_text("1 59 3 3\n"), "F, line 2: object kind 59 is not a terrain; line skipped", 0, 0},
      {map_text(ports(26)), "F, line 27: more than 25 ports; line skipped", 25, 0},
      {map_text("", "26 6 1 1 0 0 0 0 0 1 0\n5 6 1 1 0 0 0 0 0 1 0\n0\n"),
       "F, line 6: zone number 26 is outside 1..25; line skipped", 0, 1},
      {map_text("", "-1 6 1 1 0 0 0 0 0 1 0\n0\n"), "F, line 6: zone number -1 is outside 1..25; line skipped", 0, 0},
      {map_text("", "5 256 1 1 0 0 0 0 0 1 0\n0\n"), "F, line 6: zone field 256 is outside 0..255; line skipped", 0, 0},
      {map_text("", "5 6 1 1 0 0 0 0 0 1 26\n0\n"), "F, line 6: port number 26 is outside 0..25; line skipped", 0, 0},
  };
  for (const auto& c : cases) {
    const MapFileContent m = parse_map_text(c.text, "F");
    EXPECT_TRUE(m.complete) << c.text;
    ASSERT_EQ(m.warnings.size(), 1u) << c.text;
    EXPECT_EQ(m.warnings[0], c.warning);
    EXPECT_EQ(m.objects.size(), c.objects);
    EXPECT_EQ(m.zones.size(), c.zones);
  }
}

TEST(MapFileText, ACoastEndOffTheMapDropsOnlyItsPair) {
  const MapFileContent m = parse_map_text(map_text("1 60 2 2\n1 60 2 40\n1 60 4 1\n1 60 4 6\n1 60 9 9\n"), "F");
  ASSERT_EQ(m.warnings.size(), 1u);
  EXPECT_EQ(m.warnings[0], "F, line 3: coastline end square (2, 40) is outside the 20 x 20 map; its pair is not drawn");
  // The lone last end is ignored.
  EXPECT_EQ(m.objects, (std::vector<MapObject>{{COASTLINE_KIND, 4, 1, 4, 6}}));
}

TEST(MapFileText, StopsWhereTheTextEndsOrIsNotANumber) {
  const struct {
    std::string text, error;
    bool header_read, zones_reached;
    std::size_t objects, zones;
  } cases[] = {
      {"", "F, line 1: the file ends inside the map size", false, false, 0, 0},
      {"20", "F, line 1: the file ends inside the map size", false, false, 0, 0},
      {"20 20\n1 1 3 4 x\n1 2", "F, line 3: the file ends inside an object line", true, false, 1, 0},
      {"20 20\n1 1 3 4 x\n0 0 0 0\n7\n8\n", "F, line 6: the file ends inside the lines before the zone list", true,
       false, 1, 0},
      {map_text("", "5 6 1 1 0 0 0 0 0 1 0\n6 6 1"), "F, line 7: the file ends inside a zone line", true, true, 0, 1},
      {map_text("", "5 6 1 1 0 0 0 0 0 1 0\n"), "F, line 7: the file ends inside the zone list", true, true, 0, 1},
      {"20 20\n1 x 3 4\n", "F, line 2: \"x\" is not a whole number", true, false, 0, 0},
      {"20 20\n1 1 3\n4.5 x\n", "F, line 3: \"4.5\" is not a whole number", true, false, 0, 0},
      {"20 99999999999\n", "F, line 1: \"99999999999\" is not a whole number", false, false, 0, 0},
      {"20 +\n", "F, line 1: \"+\" is not a whole number", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    const MapFileContent m = parse_map_text(c.text, "F");
    SCOPED_TRACE(c.text);
    EXPECT_EQ(m.error, c.error);
    // Stopping early is not a refusal. apply_map_file tells the two apart, since it still applies
    // a map that merely ended too soon.
    EXPECT_FALSE(m.refused);
    EXPECT_FALSE(m.complete);
    EXPECT_EQ(m.header_read, c.header_read);
    EXPECT_EQ(m.zones_reached, c.zones_reached);
    EXPECT_EQ(m.objects.size(), c.objects);
    EXPECT_EQ(m.zones.size(), c.zones);
  }
}

}  // namespace
}  // namespace thalvane
