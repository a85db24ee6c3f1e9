// The unit information panel on its paint box: a half of each side with its
// texts, stat rows, damage marks and range diagram; halves cleared and the
// group listed; stat rows redrawn in place; the masks missing.
#include "battle/InfoPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleMapRig.h"
#include "gui/LargePictures.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Color;
namespace colors = platform::colors;

// Draws unit information on a real paint box and reads back its pixels and texts. A test places
// units and edits their records, then calls the panel, which takes the data from the game state
// and draws on ISPIS. Player units go to the half starting at y 0, computer units to the one at y
// 130, so the same row offsets serve both. ISPIS is declared before panel because the panel is
// built on it, and the masks are loaded before a test draws.
struct PanelRig : testing::BattleMapRig {
  PanelRig() : BattleMapRig(1), ISPIS(rig.below), panel(g(), testing::generated_graphics_set(), ISPIS) {
    rig.below.show();
    // The size given here does not last: after a call to the panel the first test finds the box at
    // 205 x 290.
    ISPIS.set_bounds(590, 200, 10, 10);
    EXPECT_EQ(panel.load_masks(), "");
    // Empties the mission's grid, leaving the squares to the units a test places.
    s().grid = {};
  }
  const Bitmap& box() { return ISPIS.canvas().bitmap(); }
  Color at(int x, int y) { return box().color_at(x, y); }
  std::string texts() {
    // Repaints first, so that the texts collected belong to the last drawing.
    rig.ui.app().repaint_now();
    return testing::shown_texts(rig.ui.app());
  }
  // Filled boxes of a stat row: the count of boxes of the row's colour.
  int filled_boxes(int top, int row, int w, Color colour) {
    int n = 0;
    // Samples one pixel in each of the ten boxes, 2 lines below the row's top. Row 2 of the lower
    // half with w 7 is read at y 130 + 75 + 15 + 2 = 222, from x 75 to 138.
    for (int j = 1; j <= 10; ++j) n += at(68 + w * j, top + 75 + 15 * (row - 1) + 2) == colour;
    return n;
  }
  platform::PaintBox ISPIS;
  InfoPanel panel;
};

TEST(InfoPanel, APlayersUnitFillsTheUpperHalf) {
  PanelRig r;
  r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
  UnitRecord& u = unit(r.s(), PLAYER_BASE + 1);
  u.PALJBA = 1;
  u.oklop = 3;
  r.panel.show_unit_information(PLAYER_BASE + 1, 1);
  EXPECT_EQ(r.box().width(), 205);
  EXPECT_EQ(r.box().height(), 290);
  const std::string texts = r.texts();
  for (const std::string& t : std::vector<std::string>{"DE", "Destroyer", u.IME.str(), "FIRE", "ARMOR", "SPEED", "SONAR", "YES", "1", "3"})
    EXPECT_NE(texts.find(t), std::string::npos) << t << " in\n" << texts;
  // Row 1 is FIRE in red, row 2 ARMOR in black and row 3 SPEED in blue; the boxes filled follow
  // the unit's record, here 1 and 3 for the first two.
  EXPECT_EQ(r.filled_boxes(0, 1, 7, colors::red), 1);
  EXPECT_EQ(r.filled_boxes(0, 2, 7, colors::black), 3);
  EXPECT_EQ(r.filled_boxes(0, 3, 7, colors::blue), u.speed);
  // Box 2 starts at x 68 + 14 = 82 and covers 82 to 86; 87 is already the gap before box 3 at 89.
  EXPECT_EQ(r.at(68 + 7 * 2, 75 + 2), colors::silver) << "an empty FIRE box";
  EXPECT_EQ(r.at(68 + 7 * 2 + 4, 75 + 2), colors::silver) << "a ship's boxes are 5 pixels wide";
  EXPECT_NE(r.at(68 + 7 * 2 + 5, 75 + 2), colors::silver) << "at a 7-pixel step";
  EXPECT_EQ(r.at(6, 37), colors::blue) << "the label's ground";
  // Nations count from 1 and flag pictures from 0. The flag's corner is at (148, 34), so its pixel
  // (10, 10) lands on (158, 44).
  const Bitmap flag = testing::generated_graphics_set().flags.picture(r.s().player_nation - 1);
  EXPECT_EQ(r.box().at(148 + 10, 34 + 10), flag.at(10, 10));
  const Bitmap side = testing::generated_graphics_set().large_pictures.picture(large_picture_index(43));
  EXPECT_EQ(r.box().at(12 + 60, 34 + 16), side.at(60, 16));
  testing::save_picture(r.box(), "InfoPanel destroyer");
}

// Ten empty boxes and no number; aircraft boxes 3 pixels at a 5-pixel step.
TEST(InfoPanel, StatRowsOfAnAircraftAndOfAUnitWithNoShots) {
  PanelRig r;
  r.place(PLAYER_BASE + 1, 80, 10, 10, 0);
  unit(r.s(), PLAYER_BASE + 1).PALJBA = 0;
  r.panel.show_unit_information(PLAYER_BASE + 1, 1);
  // The top line of the FIRE row. Box 1 covers x 73 to 75, and 76 belongs to the gap before box 2
  // at 78.
  const int y = 75;
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(r.at(68 + 5 * j, y), colors::silver) << j;
    EXPECT_EQ(r.at(68 + 5 * j + 2, y), colors::silver) << j;
    EXPECT_NE(r.at(68 + 5 * j + 3, y), colors::silver) << "3 pixels wide, box " << j;
  }
  EXPECT_NE(r.at(60, y), colors::silver) << "no number box";
  EXPECT_EQ(r.filled_boxes(0, 2, 5, colors::black), 5);
  // The fifth box spans x 93 to 95, so 95 is its last black pixel and 96 lies past it.
  EXPECT_EQ(r.at(68 + 5 * 5 + 2, 75 + 15 + 2), colors::black) << "the fifth armour box";
  EXPECT_NE(r.at(68 + 5 * 5 + 3, 75 + 15 + 2), colors::black) << "3 pixels wide";
}

TEST(InfoPanel, DamageMarksSitSideBySide) {
  // The decimal digits of attacks_suffered tell the kinds of damage: hundreds air, tens gunfire,
  // units torpedo. Port artillery has a field of its own. The marks are pictures 0 to 3 in that
  // order, so 103 gives 0 and 2; when all four apply, the torpedo mark gives way.
  const struct {
    const char* what;
    int attacks, port_hit;
    std::vector<int> marks;
  } cases[] = {
      {"air and port artillery", 100, 4, {0, 3}},
      {"air and torpedo", 103, 0, {0, 2}},
      {"all four: the panel has room for three, port artillery last", 123, 4, {0, 1, 3}},
      {"gunfire only", 20, 0, {1}},
      {"none", 0, 0, {}},
  };
  const auto& marks = testing::generated_graphics_set().damage_marks;
  PanelRig r;
  for (const auto& c : cases) {
    r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
    unit(r.s(), PLAYER_BASE + 1).attacks_suffered = static_cast<std::uint8_t>(c.attacks);
    unit(r.s(), PLAYER_BASE + 1).port_artillery_hit = static_cast<std::uint8_t>(c.port_hit);
    r.panel.show_unit_information(PLAYER_BASE + 1, 1);
    for (std::size_t n = 0; n < 3; ++n) {
      // Slots are 20 pixels apart from x 145 and fill from the left without gaps: for 103 the
      // torpedo mark sits in the second slot, at x 165, not in a place kept for it.
      const int x = 145 + 20 * int(n);
      const bool shown = n < c.marks.size();
      const int mark = shown ? c.marks[n] : 0;
      const bool matches = r.box().at(x + 8, 2 + 8) == marks.picture(mark).at(8, 8) &&
                           r.box().at(x + 3, 2 + 13) == marks.picture(mark).at(3, 13);
      EXPECT_TRUE(matches || !shown) << c.what << ": mark " << mark << " at x " << x;
    }
  }
}

TEST(InfoPanel, AComputersUnitFillsTheLowerHalfWithoutDamageMarks) {
  PanelRig r;
  r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
  r.place(COMPUTER_BASE + 1, 63, 20, 20, 0);
  // Damage of three kinds, which on a player's unit would be marked.
  unit(r.s(), COMPUTER_BASE + 1).attacks_suffered = 123;
  r.panel.show_unit_information(PLAYER_BASE + 1, 1);
  // A copy, since box() refers to the live canvas that the next call draws on.
  const Bitmap before = r.box();
  r.panel.show_unit_information(COMPUTER_BASE + 1, 1);
  for (int y = 0; y < 130; y += 7) ASSERT_EQ(r.box().at(100, y), before.at(100, y)) << "the upper half stays, row " << y;
  const Bitmap mask = [] {
    Bitmap m;
    std::string why;
    platform::load_image(std::filesystem::path(THALVANE_DATA_DIR) / "BMP/MENI/maska2.BMP", "", m, why);
    return m;
  }();
  for (int x = 145; x < 205; x += 3) EXPECT_EQ(r.box().at(x, 130 + 5), mask.at(x, 5)) << "no marks at x " << x;
  EXPECT_NE(r.texts().find("Battleship"), std::string::npos);
  testing::save_picture(r.box(), "InfoPanel both halves");
}

// Cyan cells for a sonar type, the brush picture for others, none for
// transports and auxiliaries; the unit itself navy in the middle.
TEST(InfoPanel, TheRangeDiagramShowsThePattern) {
  const Bitmap& brush = testing::generated_graphics_set().brush;
  const struct {
    int type;
    Color covered;  // black: the brush picture
  } cases[] = {{43, colors::aqua}, {63, colors::black}, {2, colors::blue}, {90, colors::blue}};
  PanelRig r;
  for (const auto& c : cases) {
    r.place(PLAYER_BASE + 1, c.type, 10, 10, 0);
    r.panel.show_unit_information(PLAYER_BASE + 1, 1);
    // Cells are 8 pixels square with the unit's own at (170, 96), and adding 3 reads well inside a
    // cell. So (1, 0) is read at (181, 99), while cell (-3, -3) begins at (146, 72).
    EXPECT_EQ(r.at(170 + 3, 96 + 3), colors::navy) << c.type;
    const Color next = r.at(170 + 8 + 3, 96 + 3);  // (1, 0): in every pattern
    if (c.covered == colors::black) EXPECT_EQ(next, brush.color_at(3, 3)) << c.type;
    else EXPECT_EQ(next, c.covered) << c.type;
    EXPECT_EQ(r.at(170 - 24 + 1, 96 - 24 + 1), colors::blue) << "the corner (-3, -3) is in no pattern, type " << c.type;
  }
}

TEST(InfoPanel, ModeZeroClearsAHalfAndAGroupIsListedAgain) {
  PanelRig r;
  r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
  r.place(PLAYER_BASE + 2, 63, 12, 10, 0);
  r.place(COMPUTER_BASE + 1, 43, 20, 20, 0);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 1);
  const std::string enemy = unit(r.s(), COMPUTER_BASE + 1).IME.str();
  ASSERT_NE(r.texts().find(enemy), std::string::npos);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 0);
  EXPECT_EQ(r.texts().find(enemy), std::string::npos) << "the lower half is cleared";
  r.s().group_selection.count = 2;
  // The ids are filled from index 1, so count is also the last index in use.
  r.s().group_selection.ids[1] = PLAYER_BASE + 1;
  r.s().group_selection.ids[2] = PLAYER_BASE + 2;
  r.s().G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
  // Showing the enemy again first means that the group list has to replace its texts, not merely
  // fill an empty half.
  r.panel.show_unit_information(COMPUTER_BASE + 1, 1);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 0);
  const std::string texts = r.texts();
  EXPECT_EQ(texts.find(enemy), std::string::npos);
  EXPECT_NE(texts.find(unit(r.s(), PLAYER_BASE + 1).IME.str()), std::string::npos) << texts;
  EXPECT_NE(texts.find(unit(r.s(), PLAYER_BASE + 2).IME.str()), std::string::npos) << texts;
  EXPECT_NE(texts.find("BB"), std::string::npos) << texts;
  testing::save_picture(r.box(), "InfoPanel group");
  r.s().G_MOD_IGRE = G_MOD_IGRE_TARGET;
  // Keeps the player's half empty, so the unit's name could come only from the group list.
  r.panel.show_unit_information(0, 1);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 1);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 0);
  EXPECT_EQ(r.texts().find(unit(r.s(), PLAYER_BASE + 1).IME.str()), std::string::npos)
      << "not while a target is chosen";
}

TEST(InfoPanel, NoMarkedUnitLeavesThePlayersHalfEmpty) {
  PanelRig r;
  r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
  r.panel.show_unit_information(PLAYER_BASE + 1, 1);
  // Id 0 stands for no unit, and the panel then clears the player's half even in mode 1.
  r.panel.show_unit_information(0, 1);
  EXPECT_EQ(r.texts().find("Destroyer"), std::string::npos);
}

// A shot redraws the rows in place: no stale boxes, and no number at 0.
TEST(InfoPanel, UpdatingAStatRowLeavesNothingStale) {
  PanelRig r;
  r.place(COMPUTER_BASE + 1, 63, 20, 20, 0);
  UnitRecord& u = unit(r.s(), COMPUTER_BASE + 1);
  r.panel.show_unit_information(COMPUTER_BASE + 1, 1);
  const int full = u.oklop;
  // The record changes before the call, because update_stat_row is given only the unit and the row
  // and has to find the new value there.
  u.oklop = static_cast<std::uint8_t>(full - 2);
  r.panel.update_stat_row(COMPUTER_BASE + 1, 2);
  // A row has only ten boxes, so a higher value fills them all while the number still tells it
  // exactly: 12 gives ten boxes and the text 12.
  EXPECT_EQ(r.filled_boxes(130, 2, 7, colors::black), std::min(full - 2, 10));
  std::string texts = r.texts();
  EXPECT_NE(texts.find(std::to_string(full - 2)), std::string::npos) << texts;
  u.PALJBA = 0;
  r.panel.update_stat_row(COMPUTER_BASE + 1, 1);
  EXPECT_EQ(r.filled_boxes(130, 1, 7, colors::red), 0);
  // The number box drawn earlier at x 60 has to be erased, not just left undrawn.
  EXPECT_NE(r.at(60, 130 + 75), colors::silver) << "the number box is gone";
}

TEST(InfoPanel, MissingMasksAreNamedAndThePanelStillDraws) {
  testing::LinkedDataTree tree;
  // Removes the link to the generated pictures, not the pictures themselves; the empty folder made
  // next holds no masks.
  std::filesystem::remove(tree.root() / "BMP");
  std::filesystem::create_directories(tree.root() / "BMP");
  PanelRig r;
  Game g(platform::BaseDirectory(tree.root()), std::make_unique<platform::VirtualClock>());
  g.s = r.s();
  // A second panel on the same paint box: its game reads from the emptied tree, while the graphics
  // set still comes from the generated one.
  InfoPanel panel(g, testing::generated_graphics_set(), r.ISPIS);
  const std::string why = panel.load_masks();
  EXPECT_NE(why.find("maska"), std::string::npos) << why;
  r.place(PLAYER_BASE + 1, 43, 10, 10, 0);
  // place() writes to the rig's state, and g.s is a separate copy, so it is copied again;
  // otherwise this panel's game would not have the unit.
  g.s = r.s();
  panel.show_unit_information(PLAYER_BASE + 1, 1);
  // (100, 120) lies in the upper half, which ends at y 129; plain grey there shows that the half
  // was drawn without its mask.
  EXPECT_EQ(r.at(100, 120), colors::grey);
}

}  // namespace
}  // namespace thalvane
