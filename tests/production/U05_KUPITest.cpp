// The purchase screen as the player meets it, over the screen that opened
// it: what it shows on opening, buying and giving back, the warnings of the
// turn message window and the message boxes, and the roads FINISH takes.
#include "production/U05_KUPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/U75_PORUKA.h"
#include "production/PurchaseListCells.h"
#include "rules/PurchaseRules.h"
#include "support/ScreenFixture.h"
#include "world/RestrictionLines.h"
#include "world/Units.h"

namespace thalvane {
namespace {

namespace colors = platform::colors;

constexpr int kPatrolBoatRow = 0, kDestroyerRow = 5, kSubmarineRow = 9, kBattleshipRow = 23, kFighterRow = 26;

// The purchase screen with the turn message window and stand-ins for the
// screens its FINISH goes on to.
struct PurchaseRig {
  explicit PurchaseRig(int record)
      : rig(record),
        message(rig.context()),
        window(rig.context()),
        briefing(rig.ui.app(), "briefing"),
        hq(rig.ui.app(), "hq"),
        battle(rig.ui.app(), "battle") {
    rig.screens.add(Screen::TURN_MESSAGE, message);
    rig.screens.add(Screen::PURCHASE, window);
    rig.screens.add(Screen::BRIEFING, briefing);
    rig.screens.add(Screen::HQ, hq);
    rig.screens.add(Screen::BATTLE, battle);
  }
  GameState& s() { return rig.g->s; }
  platform::testing::UiDriver& ui() { return rig.ui; }
  // Shows the screen as the briefing, the HQ screen or the battle window do.
  platform::testing::UiDriver& open() {
    return rig.ui.then([this] { window.show(); });
  }
  // Makes a row of the purchase list the chosen one, as the player does: a
  // click on the first row, then the arrow keys.
  platform::testing::UiDriver& choose(int list_row) {
    rig.ui.click(200, 66);
    for (int n = 0; n < list_row; ++n) rig.ui.key(platform::KEY_DOWN);
    return rig.ui;
  }
  std::string caption_of(const char* control) {
    const platform::Control* c = rig.ui.app().find_control(control);
    return c ? c->caption : "(no " + std::string(control) + ")";
  }
  std::string active() {
    const platform::Form* f = rig.ui.app().active_form();
    return f ? f->name : "";
  }
  std::string texts() { return testing::shown_texts(rig.ui.app()); }
  bool shows(const std::string& text) { return texts().find(text) != std::string::npos; }

  testing::ScreenRig rig;
  U75_PORUKA message;
  U05_KUPI window;
  platform::testing::PlainForm briefing, hq, battle;
};

bool shows_at(const platform::Bitmap& surface, const platform::Bitmap& picture, int x, int y) {
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px)
      if (surface.color_at(x + px, y + py) != picture.color_at(px, py)) return false;
  return true;
}

int units_of(const GameState& s, int type) { return player_units_of_type(s, type); }

// What the screen shows on opening, for missions of four nations and their
// restrictions.
struct OpeningCase {
  int record;
  int nation;
};

class PurchaseOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(PurchaseOpening, ShowsPointsRestrictionFlagAndTheFirstType) {
  const OpeningCase& c = GetParam();
  PurchaseRig p(c.record);
  ASSERT_EQ(p.s().player_nation, c.nation);
  p.open().then([&] {
    EXPECT_EQ(p.active(), "TF05_KUPI");
    EXPECT_EQ(p.caption_of("LbLOVA"), std::to_string(p.s().PARE_JA));
    const RestrictionLines lines = restriction_lines(p.s().scenario);
    EXPECT_EQ(p.caption_of("lbREST1"), lines.line1);
    EXPECT_EQ(p.caption_of("lbREST2"), lines.line2);
    for (const char* text : {"PRODUCTION POINTS:", "RESTRICTION:", "Type", "Price", "Patrol Boat", "PB", "FIRE",
                             "SONAR", "PURCHASE", "REMOVE", "FINISH", "Thalvane Purchase"})
      EXPECT_TRUE(p.shows(text)) << text;
    const platform::Bitmap& surface = p.ui().app().surface();
    const GraphicsSet& set = testing::generated_graphics_set();
    EXPECT_TRUE(shows_at(surface, set.flags.picture(c.nation - 1), 232, 392)) << "the emblem of nation " << c.nation;
    EXPECT_TRUE(shows_at(surface, set.flags.picture(c.nation - 1), 10 + 148, 360 + 34)) << "the panel's flag";
    EXPECT_EQ(surface.color_at(10 + 170, 360 + 96), colors::navy) << "the unit in the middle of its range diagram";
    platform::Bitmap band;
    std::string error;
    ASSERT_TRUE(platform::load_image(p.rig.tree.root() / "BMP/MENI/KRATKITIRP.BMP", "", band, error)) << error;
    EXPECT_EQ(surface.color_at(1 + 500, 348 + 240), band.color_at(500, 240)) << "the lower band's picture";
    testing::save_screenshot(p.ui().app(), "U05_KUPI opening record " + std::to_string(c.record));
  });
  p.rig.run();
}

INSTANTIATE_TEST_SUITE_P(Missions, PurchaseOpening,
                         ::testing::Values(OpeningCase{1, NATION_JAPAN}, OpeningCase{2, NATION_BRITAIN},
                                           OpeningCase{6, NATION_GERMANY}, OpeningCase{65, NATION_USA}),
                         [](const auto& info) { return "record_" + std::to_string(info.param.record); });

// Two destroyers bought, one given back: the points follow, the basket
// shows the one left, and FINISH at turn 0 brings it into the fleet and goes
// on to the briefing.
TEST(Purchase, BuyingAUnitLowersThePointsAndFinishCreatesIt) {
  PurchaseRig p(1);
  const int start = p.s().PARE_JA, price = 50, destroyers = units_of(p.s(), 43);
  p.open();
  p.choose(kDestroyerRow).then([&] {
    EXPECT_TRUE(p.shows("Destroyer"));
    EXPECT_TRUE(p.shows("DE"));
  });
  p.ui().click_on("btKUPI").click_on("btKUPI").then([&] {
    EXPECT_EQ(p.caption_of("LbLOVA"), std::to_string(start - 2 * price));
    EXPECT_EQ(p.window.baskets().count(kDestroyerRow), 2);
    // The basket cells of the destroyer row (the sixth row shown) lie on blue.
    EXPECT_EQ(p.ui().app().surface().color_at(486, 2 + 6 * 43 + 1), colors::blue);
    EXPECT_EQ(p.ui().app().surface().color_at(486 + 43, 2 + 6 * 43 + 1), colors::blue);
    testing::save_screenshot(p.ui().app(), "U05_KUPI two destroyers bought");
  });
  p.ui().click_on("btVRATI").then([&] {
    EXPECT_EQ(p.caption_of("LbLOVA"), std::to_string(start - price));
    EXPECT_NE(p.ui().app().surface().color_at(486 + 43, 2 + 6 * 43 + 1), colors::blue) << "the second cell is empty";
  });
  p.ui().click_on("BTfinish").then([&] {
    EXPECT_EQ(p.active(), "briefing");
    EXPECT_FALSE(p.window.visible());
  });
  p.rig.run();
  EXPECT_EQ(units_of(p.s(), 43), destroyers + 1);
  EXPECT_EQ(p.s().PARE_JA, start - price);
}

// Fourteen light cruisers fill the twenty cells of their basket with ten
// ships; the last cell tells of the four more.
TEST(Purchase, AFullBasketTellsHowManyMoreItHolds) {
  PurchaseRig p(65);  // FREE HUNT USN: 2300 points
  p.open();
  p.choose(13);
  for (int n = 0; n < kBigShipCap; ++n) p.ui().click_on("btKUPI");
  for (int n = 0; n < 12; ++n) p.ui().click(771, 336);  // the list's right scroll arrow
  p.ui().then([&] {
    EXPECT_EQ(p.window.baskets().count(13), kBigShipCap);
    EXPECT_TRUE(p.shows("+4"));
    testing::save_screenshot(p.ui().app(), "U05_KUPI fourteen cruisers");
  });
  p.rig.run();
}

// A purchase the rules refuse is told by the turn message window, and leaves
// the points and the baskets as they were.
struct WarningCase {
  const char* what;
  int record;
  std::function<void(GameState&)> arrange;
  int row;
  const char* line2, *line3;
};

const WarningCase kWarnings[] = {
    {"no purchases", 6, [](GameState& s) { s.PARE_JA = 500; }, kPatrolBoatRow, "Factories under heavy attack",
     "You cant purchase any ship/plane in this mission."},
    {"no submarines", 2, [](GameState&) {}, kSubmarineRow, "Storm ocean", "You cant have subs in this mission."},
    {"no planes", 1, [](GameState& s) { s.scenario.restriction = RESTRICTION_NO_AIRCRAFT; }, kFighterRow,
     "Bad airfields on islands.", "You cant have planes in this mission."},
    {"no carriers", 1, [](GameState& s) { s.scenario.restriction = RESTRICTION_NO_CARRIERS_OR_AIRCRAFT; }, 36,
     "Bad weather.", "You cant have planes or carriers"},
    {"no port for planes", 1,
     [](GameState& s) {
       for (auto& port : s.ports) port.holder = port.holder == 1 ? 2 : port.holder;
     },
     kFighterRow, "You dont control any port", "to deploy planes around"},
    {"points short", 1, [](GameState& s) { s.PARE_JA = 10; }, kPatrolBoatRow, "", "OUT OF RESOURCES"},
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.what; }

class PurchaseWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(PurchaseWarnings, AreShownAndChangeNothing) {
  const WarningCase& c = GetParam();
  PurchaseRig p(c.record);
  c.arrange(p.s());
  const int points = p.s().PARE_JA;
  p.open();
  p.choose(c.row);
  p.ui().click_on("btKUPI").then([&] {
    EXPECT_EQ(p.active(), "TF70_PORUKA") << c.what;
    EXPECT_EQ(p.message.message().lines[1].text, c.line2) << c.what;
    EXPECT_EQ(p.message.message().lines[2].text, c.line3) << c.what;
    testing::save_screenshot(p.ui().app(), std::string("U05_KUPI warning ") + c.what);
  });
  p.ui().click(400, 300).then([&] {
    EXPECT_EQ(p.active(), "TF05_KUPI") << c.what;
    EXPECT_EQ(p.caption_of("LbLOVA"), std::to_string(points)) << c.what;
    EXPECT_EQ(p.window.baskets().total(), 0) << c.what;
  });
  p.rig.run();
}

INSTANTIATE_TEST_SUITE_P(Refusals, PurchaseWarnings, ::testing::ValuesIn(kWarnings),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

// The caps are told by a message box: a full fleet of 89 units, and 14
// battleships of one type.
TEST(Purchase, FullTablesAreToldByAMessageBox) {
  const struct {
    const char* what;
    int type, count, row;
    const char* text;
  } cases[] = {
      {"full fleet", 23, kLastPlayerSlot, kDestroyerRow, "YOUR FLEET IS FULL: YOU CANT HAVE MORE THAN 89 UNITS."},
      {"type cap", 63, kBigShipCap, kBattleshipRow, "YOU CANT HAVE MORE UNITS OF THIS TYPE."},
  };
  for (const auto& c : cases) {
    PurchaseRig p(1);
    for (int k = 1; k <= kLastPlayerSlot; ++k) unit(p.s(), PLAYER_BASE + k).exists = 0;
    for (int k = 1; k <= c.count; ++k) {
      unit(p.s(), PLAYER_BASE + k).exists = 1;
      unit(p.s(), PLAYER_BASE + k).TIP = static_cast<std::uint8_t>(c.type);
    }
    const int points = p.s().PARE_JA;
    p.open();
    p.choose(c.row);
    p.ui().click_on("btKUPI").then([&] {
      EXPECT_TRUE(p.shows(c.text)) << c.what;
      testing::save_screenshot(p.ui().app(), std::string("U05_KUPI ") + c.what);
    });
    p.ui().key(platform::KEY_ENTER).then([&] {
      EXPECT_EQ(p.active(), "TF05_KUPI") << c.what;
      EXPECT_EQ(p.caption_of("LbLOVA"), std::to_string(points)) << c.what;
    });
    p.rig.run();
  }
}

// FINISH returns to the battle when the battle window opened the screen;
// otherwise it goes on to the briefing at turn 0 or while a loaded game
// waits, or to the HQ screen.
TEST(Purchase, FinishTakesTheRoadOfTheOpener) {
  const struct {
    int tag, turn, loaded;
    const char* next;
  } cases[] = {
      {PURCHASE_FROM_BATTLE, 5, 0, "battle"}, {PURCHASE_FROM_BATTLE, 0, 0, "battle"}, {0, 0, 0, "briefing"},
      {0, 7, 1, "briefing"},                  {0, 7, 0, "hq"},
  };
  for (const auto& c : cases) {
    PurchaseRig p(1);
    p.s().GVREME = static_cast<std::uint16_t>(c.turn);
    p.s().game_loaded = static_cast<std::uint8_t>(c.loaded);
    p.ui().then([&] { p.battle.show(); });
    p.ui().then([&] {
      p.window.tag = c.tag;
      p.window.show();
    });
    p.ui().click_on("BTfinish").then([&] {
      EXPECT_EQ(p.active(), c.next) << "tag " << c.tag << ", turn " << c.turn << ", loaded " << c.loaded;
      EXPECT_EQ(p.window.tag, 0) << "the mark is used once";
    });
    p.rig.run();
  }
}

// With no unit in the fleet the player must buy one, while he can.
TEST(Purchase, FinishWithAnEmptyFleetWantsAPurchase) {
  for (const int points : {100, 0}) {
    PurchaseRig p(1);
    for (int k = 1; k <= kMaxSlots; ++k) unit(p.s(), PLAYER_BASE + k).exists = 0;
    p.s().PARE_JA = points;
    p.open();
    p.ui().click_on("BTfinish").then([&] {
      EXPECT_EQ(p.shows("YOU MUST BUY SOMETHING."), points > 0) << points;
      if (points > 0) testing::save_screenshot(p.ui().app(), "U05_KUPI empty fleet");
    });
    p.ui().key(platform::KEY_ENTER).then([&] {
      EXPECT_EQ(p.active(), points > 0 ? "TF05_KUPI" : "briefing") << points << " points";
    });
    p.rig.run();
  }
}

TEST(Purchase, BoughtAircraftWaitForTheAirPanel) {
  PurchaseRig p(1);
  ASSERT_TRUE(player_holds_a_port(p.s()));
  const int fighters = units_of(p.s(), 80);
  p.open();
  p.choose(kFighterRow);
  p.ui().click_on("btKUPI").click_on("BTfinish");
  p.rig.run();
  EXPECT_EQ(units_of(p.s(), 80), fighters + 1);
  EXPECT_EQ(p.s().air_panel_shown, 1);
  EXPECT_EQ(unit(p.s(), PLAYER_BASE + p.s().BrBROD).X, 0) << "the new aircraft is off the map";
}

// Closing the window by a key is FINISH: what was paid for joins the fleet.
TEST(Purchase, ClosingItFinishes) {
  PurchaseRig p(1);
  const int destroyers = units_of(p.s(), 43);
  p.open();
  p.choose(kDestroyerRow);
  p.ui().click_on("btKUPI").key(platform::KEY_F4, platform::Modifiers{false, false, true}).then([&] {
    EXPECT_EQ(p.active(), "briefing");
  });
  p.rig.run();
  EXPECT_EQ(units_of(p.s(), 43), destroyers + 1);
}

}  // namespace
}  // namespace thalvane
