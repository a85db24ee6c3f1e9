// The service panel: its four lists from the game state (an empty game, a
// group, the second-square line of the computer's carriers) and the window,
// which refills them whenever it is painted.
#include "battle/U_SERVIS.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ServicePanelLines.h"
#include "platform/ui/ListBox.h"
#include "support/ScreenFixture.h"
#include "world/Units.h"

namespace thalvane {
namespace {

// The whole line must match, leading spaces included, as in "  VID2 1".
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The game holds its default state, with no mission loaded, and a virtual clock, so each test sets
// just the fields it needs.
Game empty_game() { return Game(platform::BaseDirectory(THALVANE_DATA_DIR), std::make_unique<platform::VirtualClock>()); }

TEST(ServicePanelLines, AnEmptyGameListsItsVariablesTheCountsAndTheTwoLists) {
  Game g = empty_game();
  // The zone list depends on this switch: with 0 LB4 stays empty, and the zone test below sets it
  // to 1.
  g.s.NO_ZONA = 0;
  const ServicePanelLists lists = service_panel_lists(g);
  // The size is asserted first because the checks that follow index up to the last line.
  ASSERT_EQ(lists.LB.size(), 24u) << "21 variable lines and three blank ones";
  EXPECT_EQ(lists.LB[0], "TIP IGRE: 0");
  EXPECT_EQ(lists.LB[1], "0BROJ SCENARIJA KOJI SE IGRA");
  EXPECT_EQ(lists.LB[6], "OBJ60201 0");
  EXPECT_EQ(lists.LB[7], " ");
  EXPECT_EQ(lists.LB[8], "GVREME 0");
  EXPECT_EQ(lists.LB[20], "BR SCEN 0");
  EXPECT_EQ(lists.LB[23], " ");
  EXPECT_TRUE(lists.LB4.empty());
  ASSERT_EQ(lists.LB2.size(), 52u);
  EXPECT_EQ(lists.LB2[0], " GNOBROD 0");
  EXPECT_EQ(lists.LB2[2], "AODSTREL 0");
  EXPECT_EQ(lists.LB2[51], "AGONIC 0");
  // Nine ids at nine lines each are listed even though the game has no units.
  EXPECT_EQ(lists.LB3.size(), 9u * 9u) << "the nine stray ids of the player's range";
}

TEST(ServicePanelLines, AGroupLineJoinsItsLabelAndNumber) {
  Game g = empty_game();
  g.s.group_count = 3;
  // Groups count from 1, and each must carry its own number for the line "GRUPA BR 3" to appear.
  for (int k = 1; k <= 3; ++k) g.s.groups[k].GRUPA_BR = static_cast<std::uint8_t>(k);
  g.s.groups[3].TIP_SEKTORA_GRUPE = 'V';
  g.s.groups[3].BRODOVI = {60201, 60202, 0, 0};
  const ServicePanelLists lists = service_panel_lists(g);
  EXPECT_TRUE(has(lists.LB, "GRUPA BR 3"));
  EXPECT_TRUE(has(lists.LB, "TIP SEKTORA GRUPE V"));
  EXPECT_TRUE(has(lists.LB, "  BRODOVI 60202"));
  // The 24 lines of the empty game grow by 9 and by 33 for three groups, to 66.
  EXPECT_EQ(lists.LB.size(), 24u + 3u * 3u + 3u * 11u);
}

TEST(ServicePanelLines, OnlyTheComputersCarriersUpToType76ShowTheirSecondSquare) {
  struct Case {
    int type;
    // 76 is the last type that gets the line and 78 lies beyond it; 50 and 43 test a type inside
    // the range and one below it.
    bool second_square_line;
  } const cases[] = {{76, true}, {78, false}, {50, true}, {43, false}};
  for (const Case& c : cases) {
    Game g = empty_game();
    g.s.Br_PC_BROD = 1;
    unit(g.s, COMPUTER_BASE + 1).TIP = static_cast<std::uint8_t>(c.type);
    // A unit's second square has the id 100 above its main one, so COMPUTER_BASE + 101 belongs to
    // COMPUTER_BASE + 1. Its VID is what the line prints.
    unit(g.s, COMPUTER_BASE + 101).VID = 1;
    const ServicePanelLists lists = service_panel_lists(g);
    EXPECT_EQ(has(lists.LB3, "  VID2 1"), c.second_square_line) << "type " << c.type;
  }
}

TEST(ServicePanelLines, ASeaZoneListsItsSectorsAndRails) {
  Game g = empty_game();
  g.s.NO_ZONA = 1;
  Zone& zone = g.s.zones[5];
  zone.LUKA_ZONE = 2;
  zone.sector_count = 1;
  zone.sectors[1].SEKTOR_TIP = SEKTOR_H;
  // The first two numbers are row and column: 3 and 7 are listed as EKS0Y 3 and EKS0X 7. The
  // length counts both ends, 18 - 7 + 1 = 12.
  zone.sectors[1].rails[0] = Rail{3, 7, 3, 18, 3, 3};
  const ServicePanelLists lists = service_panel_lists(g);
  // Zone 5 is the first line, so the untouched zones before it are left out.
  EXPECT_EQ(lists.LB4[0], "ZONA BR:5");
  EXPECT_EQ(lists.LB4[1], "LUKA ZONE :2");
  EXPECT_TRUE(has(lists.LB4, "SEKTOR/TIP 1H"));
  EXPECT_TRUE(has(lists.LB4, "    EKS0X 7 EKS0Y 3"));
  EXPECT_TRUE(has(lists.LB4, "     L RASPONA 12"));
}

TEST(ServicePanel, ListsTheLiveGameAndRefillsItsListsOnEveryPaint) {
  testing::ScreenRig rig(1);
  U_SERVIS panel(rig.context());
  rig.ui.then([&] { panel.show(); }).then([&] {
    EXPECT_EQ(panel.caption, "Fservis");
    EXPECT_NE(testing::shown_texts(rig.ui.app()).find("BrBROD 10"), std::string::npos);
    const auto* LB2 = static_cast<const platform::ListBox*>(rig.ui.app().find_control("LB2"));
    EXPECT_EQ(LB2->items[0], " GNOBROD 10");
    rig.g->s.GVREME = 5;
    // The lists are refilled by the paint that follows this step, so the new GVREME can be checked
    // only in the next one.
    panel.invalidate_paint();
  });
  rig.ui.then([&] {
    EXPECT_NE(testing::shown_texts(rig.ui.app()).find("GVREME 5"), std::string::npos);
    testing::save_screenshot(rig.ui.app(), "U_SERVIS");
  });
  rig.run();
}

}  // namespace
}  // namespace thalvane
