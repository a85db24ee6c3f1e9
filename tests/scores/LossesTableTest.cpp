// The losses table's layout: the row of each class, the counts of each type
// label, the two panels and the sterns of two-square ships.
#include "scores/LossesTable.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// Feeds lists of sunk units to losses_layout and checks where the pictures and labels land. A loss
// of side 1 belongs to the player's panel, which starts at x = 2, and one of side 2 to the
// computer's, which starts at x = 400. In both, the first picture stands 100 pixels in and the
// next ones follow 21 apart.
GameState with_losses(std::initializer_list<Loss> losses) {
  GameState s;
  for (const Loss& l : losses) s.losses.entries[s.losses.count++] = l;
  return s;
}

// Keeps the order of the layout, so the comparisons also check the order of the labels.
std::vector<std::string> counts_of(const LossesLayout& layout, bool players) {
  std::vector<std::string> texts;
  for (const LossCount& c : layout.counts) {
    if (c.players == players) texts.push_back(c.text);
  }
  return texts;
}

// Rows count from 1 and are 22 pixels apart, so row 7 is at 310 + 6 * 22 = 442; entry 0 is a
// filler.
constexpr int kRowY[] = {0, 310, 332, 354, 376, 398, 420, 442, 464, 486, 508, 530, 552};

TEST(LossesTable, EachClassInItsRow) {
  struct Case {
    int type, row;
  };
  const TypeCatalogue types;
  for (const Case c : {Case{73, 1}, {63, 3}, {53, 5}, {43, 7}, {30, 8}, {13, 9}, {86, 10}, {3, 12}, {93, 12}}) {
    const LossesLayout layout = losses_layout(with_losses({{std::uint8_t(c.type), 2}}), types);
    ASSERT_FALSE(layout.pictures.empty()) << "type " << c.type;
    EXPECT_EQ(layout.pictures[0].at, (platform::Point{400 + 79 + 21, kRowY[c.row]})) << "type " << c.type;
    EXPECT_FALSE(layout.pictures[0].players);
  }
}

TEST(LossesTable, TwoSquareShipsHaveTheirSternBelow) {
  const LossesLayout layout = losses_layout(with_losses({{66, 1}, {66, 1}}), TypeCatalogue{});
  ASSERT_EQ(layout.pictures.size(), 4u);
  EXPECT_EQ(layout.pictures[0].at, (platform::Point{2 + 100, 354}));
  EXPECT_TRUE(layout.pictures[1].stern);
  EXPECT_EQ(layout.pictures[1].at, (platform::Point{2 + 100, 376}));
  EXPECT_EQ(layout.pictures[2].at, (platform::Point{2 + 121, 354})) << "one after the other";
}

// Each label counts its own type only: the two BH, the auxiliaries under the
// transporters of their size.
TEST(LossesTable, EachLabelCountsItsOwnType) {
  const LossesLayout layout = losses_layout(
      with_losses({{66, 1}, {66, 1}, {87, 1}, {63, 1}, {6, 1}, {96, 1}, {90, 1}, {66, 2}, {103, 2}}), TypeCatalogue{});
  // BH stands for two types, 66 and 87, which are counted apart. TH:2 is made of 6 and 96, and
  // TL:1 is the 90.
  EXPECT_EQ(counts_of(layout, true), (std::vector<std::string>{"BH:2", "BB:1", "BH:1", "TH:2", "TL:1"}));
  EXPECT_EQ(counts_of(layout, false), (std::vector<std::string>{"BH:1"})) << "port artillery has no label";
  const LossCount& heavy_bomber = layout.counts[2];
  EXPECT_EQ(heavy_bomber.at, (platform::Point{2 + 75, 530 + 5})) << "the fourth label of row 11";
}

TEST(LossesTable, PortArtilleryIsNotDrawnAndARowStopsAtThePanelsEdge) {
  std::vector<Loss> many(20, Loss{43, 1});
  many.push_back({106, 2});
  GameState s;
  for (const Loss& l : many) s.losses.entries[s.losses.count++] = l;
  const LossesLayout layout = losses_layout(s, TypeCatalogue{});
  // The 14th picture starts at 102 + 13 * 21 = 375 and ends at 396; a 15th would end at 417, past
  // the edge at 400. The label still counts all 20.
  ASSERT_EQ(layout.pictures.size(), 14u);
  EXPECT_LE(layout.pictures.back().at.x + 21, 400);
  EXPECT_EQ(counts_of(layout, true), (std::vector<std::string>{"DE:20"}));
}

}  // namespace
}  // namespace thalvane
