// The way from the menu's choice into a game through the program's own
// windows: the difficulty window, the game list, for a campaign the side
// text in the same window, and the briefing, which builds the mission at
// the level chosen on the way.
#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "platform/UiDriver.h"
#include "support/ScreenFixture.h"
#include "world/Units.h"

namespace thalvane::app {
namespace {

struct Road {
  // The body runs once the members declared below are built, so the screens already exist when the
  // graphics set is loaded into their pictures.
  Road() { load_graphics_set(screens.game().base, screens.game().types, screens.pictures()); }
  GameState& s() { return screens.game().s; }
  std::string active() { return ui.app().active_form() ? ui.app().active_form()->name : ""; }
  // The control has to exist under that name, since the pointer found is followed directly.
  std::string text(const char* control) { return ui.app().find_control(control)->caption; }

  // The order of these members matters: the screens are built from the tree's root and from ui's
  // application, and the menu from that application too.
  testing::LinkedDataTree tree;
  platform::testing::UiDriver ui;
  GameScreens screens{ui.app(), platform::BaseDirectory(tree.root())};
  platform::testing::PlainForm menu{ui.app(), "menu"};
};

// The steps are queued first and played by run() at the end, with the menu as the starting form.
// List rows are 25 pixels apart, so the first is clicked at y 85 and the third, in the campaign
// test, at y 135.
TEST(IntoAGame, ANewMissionAtAdmiralFromTheListToTheBriefing) {
  Road r;
  r.ui.then([&] {
        r.s().TIP_IGRE = GAME_SINGLE_MISSION;
        platform::Form& difficulty = r.screens.form(Screen::DIFFICULTY);
        // The difficulty window and the side text share one form; tag 0 opens it for the
        // difficulty, and the campaign test finds tag 1 when it shows the side text.
        difficulty.tag = 0;
        difficulty.show_modal();
      })
      .then([&] { EXPECT_EQ(r.active(), "TF130_TEKST"); })
      .click_on("btADMIRAL")
      .click_on("btOK")
      .then([&] { EXPECT_EQ(r.active(), "TF04_SIDE"); })
      .click(150, 46 + 2 + 25 + 12)  // the first row, PRINCE OF WALES
      .click_on("SBtNEXT")
      .then([&] {
        EXPECT_EQ(r.active(), "TF08_UVOD");
        EXPECT_EQ(r.s().difficulty, ADMIRAL);
        EXPECT_EQ(r.s().mission_prepared, 1);
        EXPECT_EQ(r.text("LbIMEsc"), "PRINCE OF WALES");
        // The level has to reach the mission through the list: ADMIRAL gives 7 turns here, where
        // CADET gives 10 in the campaign test.
        EXPECT_EQ(r.text("lbT1"), "7 TURNS") << "the thresholds of ADMIRAL";
        EXPECT_EQ(r.text("lbLEV"), "ADMIRAL");
        testing::save_screenshot(r.ui.app(), "road new mission briefing");
      });
  r.ui.run(r.menu);
}

TEST(IntoAGame, ANewCampaignPassesTheSideTextAndKeepsItsLevel) {
  Road r;
  r.ui.then([&] {
        r.s().TIP_IGRE = GAME_CAMPAIGN;
        platform::Form& difficulty = r.screens.form(Screen::DIFFICULTY);
        difficulty.tag = 0;
        difficulty.show();
      })
      .click_on("btCADET")
      .click_on("btOK")
      .then([&] {
        EXPECT_EQ(r.active(), "TF04_SIDE");
        // The same form comes back as the side text two steps later, so it must have closed behind
        // the list first.
        EXPECT_FALSE(r.screens.form(Screen::DIFFICULTY).visible());
      })
      .click(150, 46 + 2 + 3 * 25 + 12)  // the third row, ROYAL NAVY
      .click_on("SBtNEXT")
      .then([&] {
        EXPECT_EQ(r.active(), "TF130_TEKST");
        EXPECT_EQ(r.screens.form(Screen::SIDE_TEXT).tag, 1);
        EXPECT_TRUE(r.ui.app().find_control("mmTEXT")->showing());
        EXPECT_NE(testing::shown_texts(r.ui.app()).find("ROYAL NAVY"), std::string::npos);
      })
      .click_on("btOK")
      .then([&] {
        EXPECT_EQ(r.active(), "TF08_UVOD");
        EXPECT_EQ(r.s().BR_SCEN, 15) << "the campaign's first mission, INVASION";
        EXPECT_EQ(r.s().difficulty, CADET);
        EXPECT_EQ(r.text("lbT1"), "10 TURNS") << "the thresholds of CADET";
        EXPECT_EQ(r.text("LbIMEkamp"), "ROYAL NAVY");
        // A nonzero X in the first unit record shows that the briefing has placed units, beyond
        // filling in its texts.
        EXPECT_NE(unit(r.s(), kFirstUnitId).X, 0);
        testing::save_screenshot(r.ui.app(), "road new campaign briefing");
      });
  r.ui.run(r.menu);
}

}  // namespace
}  // namespace thalvane::app
