// The level illustration read back as the difficulty window reads it: every
// line four byte values "k x y code"; unit icons in the 5 x 5 grid of their
// panel, rank frames inside the panel's 210 x 210 pixels below the icons.
#include "datagen/texts/LevelFile.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <sstream>

#include "datagen/TempTree.h"
#include "datagen/UnitTypes.h"

namespace thalvane::datagen {
namespace {

// One line of the file, whose k decides how the rest is read. Below 10, k is the panel, x and y a
// grid cell and code a unit type. From 10 up, k is panel times ten plus slot, so 23 is slot 3 of
// panel 2, x and y are pixels and code is a rank.
struct Entry {
  int k, x, y, code;
};

std::vector<Entry> read_entries(const std::string& file) {
  std::vector<Entry> entries;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Entry e{};
    std::string extra;
    // These are EXPECTs because a fatal assertion cannot be used in a function that returns a
    // value. A bad line is therefore reported and still added.
    EXPECT_TRUE(fields >> e.k >> e.x >> e.y >> e.code) << line;
    EXPECT_FALSE(fields >> extra) << line;
    for (int v : {e.k, e.x, e.y, e.code}) EXPECT_TRUE(v >= 0 && v <= 255) << line;
    entries.push_back(e);
  }
  return entries;
}

constexpr int kGridTop = 88;
constexpr int kCell = 42;
constexpr int kPanelSize = 5 * kCell;

class LevelFile : public ::testing::Test {
 protected:
  void SetUp() override {
    generate_level_file(temp_.tree());
    entries_ = read_entries(temp_.text("BAZE/LEVEL.TXT"));
  }
  TempTree temp_;
  std::vector<Entry> entries_;
};

TEST_F(LevelFile, IconsFillFreeCellsOfTheirPanel) {
  std::set<std::tuple<int, int, int>> taken;
  int icons = 0;
  for (const Entry& e : entries_) {
    if (e.k >= 10) continue;
    ++icons;
    SCOPED_TRACE(std::to_string(e.k) + " " + std::to_string(e.x) + " " + std::to_string(e.y));
    EXPECT_TRUE(e.k >= 1 && e.k <= 3);
    EXPECT_TRUE(is_unit_type(e.code)) << e.code;
    const int rows = (e.code >= 50 && e.code <= 79) ? 2 : 1;  // two-square ships stand on two cells
    EXPECT_TRUE(e.x >= 1 && e.x <= 5);
    // With two rows only y = 2 passes, as 2 + 2 - 1 = 3; a one-cell icon may stand at 2 or 3.
    EXPECT_TRUE(e.y >= 2 && e.y + rows - 1 <= 3) << "rows 2 and 3 hold the fleet";
    // A two-square ship at column 4, row 2 of panel 1 claims (1, 4, 2) and (1, 4, 3), so an icon
    // below it is caught as well.
    for (int r = 0; r < rows; ++r) EXPECT_TRUE(taken.emplace(e.k, e.x, e.y + r).second) << "cell used twice";
  }
  EXPECT_GE(icons, 3 * 5);
}

TEST_F(LevelFile, RankFramesStandInsideTheirPanelBelowTheFleet) {
  std::set<std::pair<int, int>> slots;
  for (const Entry& e : entries_) {
    if (e.k < 10) continue;
    SCOPED_TRACE(std::to_string(e.k));
    EXPECT_TRUE(e.k / 10 >= 1 && e.k / 10 <= 3);
    EXPECT_TRUE((e.code >= 0 && e.code <= 7) || e.code == 10) << e.code;
    // A frame is drawn 14 pixels below its y and is 51 x 15. The bounds below put top between 88 +
    // 126 = 214 and 88 + 210 - 15 = 283.
    const int top = e.y + 14;
    EXPECT_GE(e.x, 0);
    EXPECT_LE(e.x + 51, kPanelSize);
    EXPECT_GE(top, kGridTop + 3 * kCell);
    EXPECT_LE(top + 15, kGridTop + kPanelSize);
    for (const Entry& other : entries_) {
      if (&other == &e || other.k / 10 != e.k / 10 || other.k < 10) continue;
      // Frames may touch: x = 0 and x = 51 on the same line count as apart.
      const bool apart = other.x >= e.x + 51 || e.x >= other.x + 51 || other.y >= e.y + 15 || e.y >= other.y + 15;
      EXPECT_TRUE(apart) << "frames " << e.k << " and " << other.k << " overlap";
    }
    slots.emplace(e.k / 10, e.k % 10);
  }
  EXPECT_EQ(slots.size(), 3u * 8u);
}

TEST_F(LevelFile, HarderLevelsFaceBiggerShipsAndReachHigherRanks) {
  int reached[4] = {0, 0, 0, 0};
  int biggest[4] = {0, 0, 0, 0};
  int smallest[4] = {999, 999, 999, 999};
  for (const Entry& e : entries_) {
    // Code 10 is left out because it exceeds the highest rank, 7, and would hide the real maximum.
    if (e.k >= 10 && e.code != 10) reached[e.k / 10] = std::max(reached[e.k / 10], e.code);
    if (e.k < 10 && e.code < 80) biggest[e.k] = std::max(biggest[e.k], e.code);
    if (e.k < 10) smallest[e.k] = std::min(smallest[e.k], e.code);
  }
  EXPECT_LT(biggest[1], 50) << "CADET faces small ships only";
  EXPECT_GE(smallest[3], 48) << "ADMIRAL faces no small ships";
  EXPECT_GE(biggest[3], 60);
  EXPECT_LT(reached[1], reached[2]);
  EXPECT_LT(reached[2], reached[3]);
  EXPECT_EQ(reached[3], 7);
}

}  // namespace
}  // namespace thalvane::datagen
