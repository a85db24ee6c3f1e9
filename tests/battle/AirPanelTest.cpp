// The air panel: the waiting aircraft listed row by row, chosen by a click,
// greyed as they are placed, the panel closed after the last with its
// message, more aircraft than rows listed in turns, and the deployment
// announced once.
#include "battle/AirPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleMapRig.h"
#include "rules/MessageKinds.h"
#include "rules/UnitText.h"

namespace thalvane {
namespace {

namespace colors = platform::colors;

// Drives an AirPanel without the battle window: AirRig creates aircraft that wait off the map, and
// the tests send the panel clicks by their y inside its paint box. Rows are 23 pixels high, so row
// 2 covers y 23 to 45. Results are read from three places: the unit records, where Y2 holds an
// aircraft's row and class_flag is 1 for a listed one, the pixels of the rows, and the calls noted
// by RecordingHost.
struct RecordingHost : AirPanelHost {
  void enable_hq(bool on) override { hq = on; }
  void show_air_panel_box(bool on) override { box_shown = on; }
  void show_message(int kind) override { messages.push_back(kind); }
  // Both start as the opposite of what show() must set, so a call that never comes cannot pass for
  // one that did.
  bool hq = true, box_shown = false;
  std::vector<int> messages;
};

struct AirRig : testing::BattleMapRig {
  explicit AirRig(int aircraft) : BattleMapRig(1), PBAVION(rig.below), panel(g(), testing::generated_graphics_set(), PBAVION, host) {
    rig.below.show();
    PBAVION.set_bounds(590, 208, 195, 255);
    for (int k = 1; k <= aircraft; ++k) {
      const int id = PLAYER_BASE + 60 + k;
      UnitRecord& u = unit(s(), id);
      // A column other than 0 keeps CreateUnit from choosing a home square; the position is
      // cleared again right after it.
      u.X = 1;
      CreateUnit(g(), id, 80, 0);
      u.X = u.Y = 0;  // waiting
    }
    // Covers the highest id in use: with three aircraft it is 63, and their ids end at PLAYER_BASE
    // + 63.
    s().BrBROD = 60 + aircraft;
    s().air_panel_shown = 1;
  }
  std::uint16_t aircraft(int k) const { return static_cast<std::uint16_t>(PLAYER_BASE + 60 + k); }
  std::string texts() {
    rig.ui.app().repaint_now();
    return testing::shown_texts(rig.ui.app());
  }
  // Samples a pixel 10 below the row's top edge, so row 2 is read at y 33.
  platform::Color row_colour(int row) { return PBAVION.canvas().bitmap().color_at(35, 23 * (row - 1) + 10); }
  // What the window's map click does once CanPlaceAircraft allowed the square.
  void place(std::uint16_t id, int X, int Y) {
    UnitRecord& u = unit(s(), id);
    u.X = static_cast<std::uint8_t>(X);
    u.Y = static_cast<std::uint8_t>(Y);
    panel.draw_entry(id, 0);
  }
  // Members are built in the order they are declared, so host and PBAVION must stand before the
  // panel, which is handed both.
  RecordingHost host;
  platform::PaintBox PBAVION;
  AirPanel panel;
};

TEST(AirPanel, ListsTheWaitingAircraftInIdOrder) {
  AirRig r(3);
  r.panel.show();
  EXPECT_FALSE(r.host.hq);
  EXPECT_TRUE(r.host.box_shown);
  EXPECT_EQ(r.panel.reserve_count(), 3);
  const std::string texts = r.texts();
  for (int k = 1; k <= 3; ++k) {
    const UnitRecord& u = unit(r.s(), r.aircraft(k));
    EXPECT_EQ(u.Y2, k);
    EXPECT_EQ(u.class_flag, 1);
    EXPECT_NE(texts.find("FT    " + trimmed_name(u)), std::string::npos) << texts;
    EXPECT_EQ(r.row_colour(k), colors::silver) << k;
  }
  testing::save_picture(r.PBAVION.canvas().bitmap(), "AirPanel three aircraft");
}

TEST(AirPanel, AClickChoosesTheAircraftOfItsRow) {
  AirRig r(3);
  r.panel.show();
  // The rows' edges: 43 lies in row 2, 46 is the first pixel of row 3, 69 the first below the
  // three listed rows, -3 is above them, and 240 would be an eleventh row.
  const struct {
    int y;
    int chosen;  // 0: nothing
  } clicks[] = {{5, 1}, {23 + 20, 2}, {46, 3}, {69, 0}, {-3, 0}, {240, 0}};
  for (const auto& c : clicks) {
    r.panel.mouse_down(1);  // the first again, then the click
    r.panel.mouse_down(c.y);
    const int chosen = c.chosen ? c.chosen : 1;  // a click on no row changes nothing
    EXPECT_EQ(r.panel.unit_to_place(), r.aircraft(chosen)) << "y " << c.y;
    EXPECT_NE(r.texts().find("SELECTED: FT    " + trimmed_name(unit(r.s(), r.aircraft(chosen)))), std::string::npos);
  }
}

TEST(AirPanel, PlacingTheSecondOfThreeGreysItsRowOnly) {
  AirRig r(3);
  r.panel.show();
  r.panel.mouse_down(30);
  r.place(r.aircraft(2), 5, 5);
  EXPECT_EQ(r.row_colour(2), colors::grey);
  EXPECT_EQ(r.row_colour(1), colors::silver);
  EXPECT_EQ(r.row_colour(3), colors::silver);
  EXPECT_EQ(r.panel.unit_to_place(), 0);
  EXPECT_EQ(r.panel.reserve_count(), 2);
  EXPECT_EQ(r.texts().find(trimmed_name(unit(r.s(), r.aircraft(2)))), std::string::npos) << "its name is gone";
  r.panel.mouse_down(30);
  EXPECT_EQ(r.panel.unit_to_place(), 0) << "the row of a placed aircraft";
  r.panel.mouse_down(50);
  EXPECT_EQ(r.panel.unit_to_place(), r.aircraft(3));
  // Showing again must not number the rows anew: aircraft 3 keeps row 3 although only two still
  // wait.
  r.panel.show();  // a paint in between keeps the rows
  EXPECT_EQ(r.row_colour(2), colors::grey);
  EXPECT_EQ(unit(r.s(), r.aircraft(3)).Y2, 3);
  EXPECT_TRUE(r.host.messages.empty());
}

TEST(AirPanel, ThePanelClosesAfterTheLastWithItsMessage) {
  AirRig r(2);
  r.panel.show();
  for (const int row : {1, 2}) {
    r.panel.mouse_down(23 * (row - 1) + 1);
    r.place(r.aircraft(row), 5, 5 + row);
  }
  EXPECT_EQ(r.host.messages, std::vector<int>{MESSAGE_AIR_FORCE_DEPLOYED});
  EXPECT_EQ(r.s().air_panel_shown, 0);
  EXPECT_TRUE(r.host.hq);
  EXPECT_FALSE(r.host.box_shown);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(unit(r.s(), r.aircraft(k)).Y2, 0);
    EXPECT_EQ(unit(r.s(), r.aircraft(k)).class_flag, 0);
  }
}

// The panel has room for ten rows: the aircraft beyond them are listed once
// the first ten are placed, and the panel closes only after the very last.
TEST(AirPanel, MoreAircraftThanRowsAreListedInTurns) {
  AirRig r(12);
  r.panel.show();
  // The reserve counts all who wait, not just the ten with a row; a Y2 of 0 means no row yet.
  EXPECT_EQ(r.panel.reserve_count(), 12);
  EXPECT_EQ(unit(r.s(), r.aircraft(10)).Y2, 10);
  EXPECT_EQ(unit(r.s(), r.aircraft(11)).Y2, 0);
  for (int k = 1; k <= 10; ++k) {
    r.panel.mouse_down(23 * (k - 1) + 1);
    ASSERT_EQ(r.panel.unit_to_place(), r.aircraft(k));
    // All ten may share a square because place writes only the unit's record and never the grid.
    r.place(r.aircraft(k), 5, 5);
  }
  EXPECT_TRUE(r.host.messages.empty());
  // The tenth placement empties the list, so aircraft 11 and 12 move up to rows 1 and 2.
  EXPECT_EQ(unit(r.s(), r.aircraft(11)).Y2, 1);
  EXPECT_EQ(unit(r.s(), r.aircraft(12)).Y2, 2);
  EXPECT_EQ(r.row_colour(1), colors::silver);
  for (int k = 11; k <= 12; ++k) {
    r.panel.mouse_down(23 * (k - 11) + 1);
    r.place(r.aircraft(k), 6, 6);
  }
  EXPECT_EQ(r.host.messages, std::vector<int>{MESSAGE_AIR_FORCE_DEPLOYED});
}

TEST(AirPanel, TheDeploymentIsAnnouncedOnceWhileTheWindowIsActive) {
  AirRig r(1);
  // A tick while the window is inactive must not use up the announcement: the next active tick
  // still makes it.
  EXPECT_FALSE(r.panel.deployment_tick(false));
  EXPECT_TRUE(r.host.messages.empty());
  EXPECT_TRUE(r.panel.deployment_tick(true));
  EXPECT_FALSE(r.panel.deployment_tick(true));
  EXPECT_EQ(r.host.messages, std::vector<int>{MESSAGE_DEPLOY_AIR_FORCE});
  r.panel.show();
  r.panel.mouse_down(1);
  r.place(r.aircraft(1), 5, 5);
  r.s().air_panel_shown = 0;
  EXPECT_FALSE(r.panel.deployment_tick(true)) << "no aircraft bought";
  r.s().air_panel_shown = 1;  // aircraft bought again
  EXPECT_TRUE(r.panel.deployment_tick(true));
  // The middle message comes from the panel closing after its only aircraft, the outer two from
  // the ticks.
  EXPECT_EQ(r.host.messages, (std::vector<int>{MESSAGE_DEPLOY_AIR_FORCE, MESSAGE_AIR_FORCE_DEPLOYED, MESSAGE_DEPLOY_AIR_FORCE}));
}

}  // namespace
}  // namespace thalvane
