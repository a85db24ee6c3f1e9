// The level illustration's reader: entries as bytes, blank lines skipped,
// a file that cannot be drawn refused at its first bad line.
#include "world/LevelFile.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

// Passes short texts to parse_level_file and compares the entries, or the error, that come back.
// Each line of four numbers becomes one entry in file order, while one bad line leaves the entry
// list empty and sets an error. The last test goes through read_level_file, which finds the file
// below the game's base directory.
TEST(LevelFile, ReadsEntriesInOrder) {
  const LevelFileResult r = parse_level_file("1 1 2 23\r\n\n  \n13 10 200 3\n255 0 0 255", "L");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.entries, (std::vector<LevelEntry>{{1, 1, 2, 23}, {13, 10, 200, 3}, {255, 0, 0, 255}}));
}

TEST(LevelFile, RefusesAFileItCannotDraw) {
  const struct {
    const char* text;
    std::string error;
  } cases[] = {
      {"", "L: the level illustration holds no entries"},
      {" \n\r\n", "L: the level illustration holds no entries"},
      {"1 1 2 23\n1 1 2\n", "L, line 2: not four whole numbers of 0..255 (k x y code)"},
      {"1 1 2 23 5\n", "L, line 1: not four"},
      {"1 1 x 23\n", "L, line 1: not four"},
      {"1 1 2 256\n", "L, line 1: not four"},
      {"1 -1 2 23\n", "L, line 1: not four"},
      {"1 1 2 2.5\n", "L, line 1: not four"},
      {"BM\x8a\x02\x00\x00 1 2\n", "L, line 1: not four"},
  };
  for (const auto& c : cases) {
    const LevelFileResult r = parse_level_file(c.text, "L");
    EXPECT_FALSE(r.ok()) << c.text;
    // Only the first c.error.size() characters are compared, so a case may give just the start of
    // a message.
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.text;
    EXPECT_TRUE(r.entries.empty());
  }
}

TEST(LevelFile, ReadsTheFileOfTheDataTree) {
  testing::TempTree tree;
  const auto g = tree.game();
  // The tree is still empty here, so the same lookup must first fail by name and then succeed once
  // the file is written.
  EXPECT_NE(read_level_file(g->base).error.find("LEVEL.TXT: cannot be read"), std::string::npos);
  tree.write("BAZE/level.txt", "2 3 4 43\n");
  const LevelFileResult r = read_level_file(g->base);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.entries, (std::vector<LevelEntry>{{2, 3, 4, 43}}));
}

}  // namespace
}  // namespace thalvane
