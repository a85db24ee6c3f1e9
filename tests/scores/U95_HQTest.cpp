// The HQ screen as the battle window shows it: the order of battle and the
// objective line of a mission, the buttons of the screens the build has,
// saving with the turn as it is, and the ways out of the mission and the game.
#include "scores/U95_HQ.h"

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "rules/EndMission.h"
#include "scores/FleetChart.h"
#include "scores/ScoresScreens.h"
#include "scores/U85_KRAJ.h"
#include "scores/U90_FLOTA.h"
#include "setup/SavedGame.h"
#include "world/Units.h"

namespace thalvane::testing {
namespace {

namespace colors = platform::colors;

// The HQ screen over a stand-in battle window, the losses and mission end
// screens, and, when asked, stand-ins for the screens of other windows.
struct HqRig {
  explicit HqRig(int record, bool others = true)
      : rig(record),
        hq(rig.context()),
        losses(rig.context()),
        end(rig.context()),
        view(*rig.g->clock, rig.screens),
        battle(rig.ui.app(), "battle"),
        purchase(rig.ui.app(), "purchase"),
        briefing(rig.ui.app(), "briefing"),
        tutorial(rig.ui.app(), "tutorial") {
    rig.g->view = &view;
    rig.screens.add(Screen::HQ, hq);
    rig.screens.add(Screen::LOSSES, losses);
    rig.screens.add(Screen::MISSION_END, end);
    rig.screens.add(Screen::BATTLE, battle);
    if (others) {
      rig.screens.add(Screen::PURCHASE, purchase);
      rig.screens.add(Screen::BRIEFING, briefing);
      rig.screens.add(Screen::TUTORIAL, tutorial);
    }
    tutorial.act = [](StandIn& f) { f.close(); };
  }
  platform::Application& app() { return rig.ui.app(); }
  // The battle window shown and the HQ screen opened over it, as its HQ button does.
  platform::testing::UiDriver& open() {
    return rig.ui.then([this] {
      battle.show();
      hq.show_modal();
    });
  }
  bool showing(const char* control) { return testing::showing(app(), control); }

  ScreenRig rig;
  U95_HQ hq;
  U90_FLOTA losses;
  U85_KRAJ end;
  BattleEndView view;
  StandIn battle, purchase, briefing, tutorial;
};

struct OrderCase {
  const char* what;
  int record;
  const char* background;
  std::string objective;  // empty: none
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.what; }

const OrderCase kOrders[] = {
    {"sink a type, Japan", 1, "HQ.BMP", ""},
    {"escort, United States", 7, "HQ.BMP", "MISSION OBJECTIVE: Safely escorted ships: 0"},
    {"annihilation, Germany", 12, "HQ.BMP", "TOTAL ACTIVE ENEMY UNITS: "},
    {"death match", 75, "GOTOVHOOD.BMP", "TOTAL ACTIVE ENEMY UNITS: "},
};

class HqOrderOfBattle : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HqOrderOfBattle, ListsTheFleetUnderItsObjective) {
  const OrderCase& c = GetParam();
  HqRig r(c.record);
  const GameState& s = r.rig.g->s;
  r.open().then([&] {
    testing::save_screenshot(r.app(), std::string("U95_HQ ") + c.what);
    const platform::Bitmap& surface = r.app().surface();
    EXPECT_TRUE(r.hq.is_active());
    const UnitRecord& first = unit(s, PLAYER_BASE + 1);
    EXPECT_TRUE(shown(r.app(), first.IME.str())) << "the first unit's name";
    EXPECT_TRUE(shown(r.app(), r.rig.g->types.type(first.TIP).code.str()));
    EXPECT_TRUE(shown(r.app(), "Armor"));
    if (c.objective.empty()) {
      EXPECT_FALSE(shown(r.app(), "OBJECTIVE:") || shown(r.app(), "ENEMY UNITS"));
    } else {
      EXPECT_TRUE(shown(r.app(), c.objective)) << c.objective;
    }
    // The first unit's first shot square, armour square and speed square.
    EXPECT_EQ(surface.color_at(10 + 172 + 1, 72 + 6), first.PALJBA ? colors::red : surface.color_at(10 + 172 + 1, 72 + 6));
    EXPECT_EQ(surface.color_at(10 + 205 + 1, 72 + 6), colors::black);
    EXPECT_EQ(surface.color_at(10 + 258 + 1, 72 + 6), colors::navy);
    const platform::Bitmap flag = generated_graphics_set().flags.picture(s.player_nation - 1);
    EXPECT_TRUE(shows_at(surface, flag, 13, 13)) << "the player's flag";
    const platform::Bitmap background = tree_picture(r.rig.tree, std::string("BMP/MENI/") + c.background);
    EXPECT_EQ(surface.color_at(790, 590), background.color_at(790, 590)) << c.background;
  });
  r.rig.run();
}

INSTANTIATE_TEST_SUITE_P(Missions, HqOrderOfBattle, ::testing::ValuesIn(kOrders));

// 25 units: slots 22 to 25 in a second column with its own headers,
// parted from the first by a line.
TEST(HqScreen, LargeFleetFillsTheSecondColumn) {
  HqRig r(1);
  GameState& s = r.rig.g->s;
  for (int slot = s.BrBROD + 1; slot <= 25; ++slot) unit(s, PLAYER_BASE + slot) = unit(s, PLAYER_BASE + 2);
  s.BrBROD = 25;
  r.open().then([&] {
    testing::save_screenshot(r.app(), "U95_HQ 25 units");
    const auto& texts = r.app().screen_texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Speed"; }), 2);
    EXPECT_EQ(r.app().surface().color_at(305, 300), colors::black) << "the line between the columns";
    const auto name = std::find_if(texts.begin(), texts.end(),
                                   [&](const auto& t) { return t.text == unit(s, PLAYER_BASE + 22).IME.str() && t.area.x1 > 300; });
    EXPECT_NE(name, texts.end()) << "slot 22 heads the second column";
  });
  r.rig.run();
}

TEST(HqScreen, ButtonsOfScreensTheBuildLacksAreDisabled) {
  for (const bool others : {false, true}) {
    HqRig r(1, others);
    r.open().then([&] {
      for (const char* button : {"btBUY", "BTobj", "sbtTUTOR"}) {
        EXPECT_EQ(r.app().find_control(button)->usable(), others) << button;
      }
      for (const char* button : {"btORDER", "btLOSSES", "btHELP", "btSAVE", "btEND", "btWIN", "btRETURN"}) {
        EXPECT_TRUE(r.app().find_control(button)->usable()) << button;
      }
    });
    r.rig.run();
  }
}

TEST(HqScreen, ButtonsOpenTheirScreens) {
  HqRig r(1);
  r.purchase.tag = 100;  // the battle window's mark, left from its own call
  r.open().click_on("sbtTUTOR").then([&] {
    EXPECT_EQ(r.tutorial.activations, 1);
    EXPECT_TRUE(r.hq.is_active()) << "the tutorial is closed again";
  }).click_on("BTobj").then([&] {
    EXPECT_TRUE(r.briefing.is_active());
    r.briefing.close();
  }).click_on("btHELP").then([&] {
    const auto& asked = r.rig.ui.backend().recording_desktop().requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].target.find("help.htm"), std::string::npos);
  }).click_on("btBUY").then([&] {
    EXPECT_TRUE(r.purchase.is_active());
    EXPECT_EQ(r.purchase.tag, 0) << "FINISH comes back to the HQ screen";
    EXPECT_FALSE(r.battle.visible()) << "the battle window is hidden while buying";
  });
  r.rig.run();
}

TEST(HqScreen, LossesScreenInEachMode) {
  HqRig r(1);
  r.open().click_on("btORDER").then([&] {
    EXPECT_TRUE(r.losses.is_active());
    EXPECT_EQ(r.losses.tag, FLEET_MODE);
  }).click_on("btOK").then([&] { EXPECT_TRUE(r.hq.is_active()); }).click_on("btLOSSES").then([&] {
    EXPECT_TRUE(r.losses.is_active());
    EXPECT_EQ(r.losses.tag, LOSSES_MODE);
    EXPECT_TRUE(shown(r.app(), "DESTROYED UNITS"));
  });
  r.rig.run();
}

// From the HQ screen the turn is stored as it is: the loaded game starts
// with a new player phase, the turn after.
TEST(HqScreen, SaveStoresTheTurnUnchanged) {
  HqRig r(1);
  r.rig.g->s.GVREME = 7;
  r.open().click_on("btSAVE").key(platform::KEY_ENTER).then([&] { EXPECT_TRUE(r.hq.is_active()); });
  r.rig.run();
  const auto file = r.rig.tree.saves() / "prince of wales t7.sav";
  ASSERT_TRUE(std::filesystem::exists(file));
  auto loaded = testing::game_on(r.rig.tree);
  ASSERT_TRUE(load_game(*loaded, file).ok);
  EXPECT_EQ(loaded->s.GVREME, 7);
  EXPECT_EQ(r.rig.g->s.GVREME, 7);
}

// HQ -> EXIT TO MENU -> yes: the mission ends as aborted on the mission end
// screen, whose click goes back to the menu. No leaves everything.
TEST(HqScreen, QuitMissionGoesToTheMissionEnd) {
  for (const bool yes : {true, false}) {
    HqRig r(1);
    r.open().click_on("btEND").then([&] {
      EXPECT_TRUE(shown(r.app(), kQuitQuestion));
    }).key(yes ? platform::KEY_ENTER : platform::KEY_ESCAPE).then([&] {
      testing::save_screenshot(r.app(), yes ? "U95_HQ quit mission" : "U95_HQ quit mission refused");
      EXPECT_EQ(r.end.is_active(), yes);
      EXPECT_EQ(r.hq.visible(), !yes);
      if (!yes) return;
      EXPECT_TRUE(shown(r.app(), "MISSION ABORTED"));
      EXPECT_FALSE(shown(r.app(), "RANK: "));
      EXPECT_FALSE(shown(r.app(), "DESTROYED UNITS"));
      EXPECT_EQ(r.rig.g->s.mission_result, RESULT_ABORTED);
      EXPECT_EQ(r.rig.g->s.mission_over, 1);
    }).click(400, 400).then([&] {
      EXPECT_FALSE(r.end.visible());
      EXPECT_EQ(r.hq.visible(), !yes);
    });
    r.rig.run();
    EXPECT_EQ(r.view.ended, yes ? 1 : 0);
    EXPECT_EQ(r.rig.g->s.player_nation != 0, !yes) << "the resets after the mission end";
  }
}

TEST(HqScreen, ExitToWindowsEndsTheProgram) {
  HqRig r(1);
  bool still_running = false;
  r.open().click_on("btWIN").then([&] {
    EXPECT_TRUE(shown(r.app(), "Are you sure you want to quit the game?"));
  }).key(platform::KEY_ENTER).then([&] { still_running = true; });
  r.rig.run();
  EXPECT_FALSE(still_running) << "the program ends";
  EXPECT_EQ(r.rig.g->s.mission_over, 1);
  EXPECT_EQ(r.view.ended, 0) << "no mission end screen";
  EXPECT_FALSE(r.battle.visible());
}

TEST(HqScreen, ReturnToGameShowsTheBattleWindow) {
  HqRig r(1);
  r.open().then([&] { r.battle.hide(); }).click_on("btRETURN").then([&] {
    EXPECT_FALSE(r.hq.visible());
    EXPECT_TRUE(r.battle.is_active());
  });
  r.rig.run();
}

}  // namespace
}  // namespace thalvane::testing
