// The battle window opened as the briefing opens it: its layout, the battle
// start and what a return from a modal window leaves alone, the view button
// on the smallest maps, the blink of the marked unit, the points label, the
// HQ and Production buttons with and without their screens, and clicks that
// are drawn at once.
#include "battle/U1_GLAVNI.h"

#include <gtest/gtest.h>

#include "BattleWindowRig.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "rules/UnitText.h"

namespace thalvane {
namespace {

using platform::Rect;
using platform::rect_at;
using testing::BattleWindowRig;

// rect_on_surface() gives absolute coordinates, so a panel's child is listed with the panel's
// offset added: a child at (1, 4) of a panel at (590, 466) stands here as (591, 470).
struct Place {
  const char* name;
  Rect at;  // on the screen
};

// The window's table; the command panel's children at (590, 466) plus their place in it.
const Place kPlaces[] = {
    {"EKR", rect_at(1, 1, 588, 588)},          {"Plevi", rect_at(0, 0, 4, 590)},
    {"Pgore", rect_at(4, 0, 792, 4)},          {"Pdole", rect_at(4, 596, 792, 4)},
    {"Pdesni", rect_at(796, 0, 4, 600)},       {"ISPIS", rect_at(590, 200, 205, 290)},
    {"PBAVION", rect_at(590, 208, 195, 255)},  {"SMPBox", rect_at(620, 19, 144, 168)},  // 36 x 42 at 4 pixels
    {"btSTAND", rect_at(657, 470, 41, 17)},    {"BtREPAIR", rect_at(698, 470, 42, 17)},
    {"Panel1", rect_at(590, 466, 207, 131)},   {"sbtBuy", rect_at(591, 470, 65, 17)},
    {"sbtSTR", rect_at(740, 470, 30, 17)},     {"btHQ", rect_at(770, 470, 26, 17)},
    {"LBinfo", rect_at(591, 489, 200, 74)},    {"IMAGEpaneL", rect_at(590, 558, 200, 39)},
    {"lbENDTURNPORUKA", rect_at(590, 578, 202, 17)}, {"BTinfo", rect_at(622, 483, 33, 17)},
};

// Both texts are compared exactly, so an empty string is an expectation too: lbX and lbY must have
// no caption yet when the window has just opened.
struct Caption {
  const char* name;
  const char* caption;
  const char* hint;
};

// The points row follows PARE_JA as the rig leaves it, so a change to the rig's starting points
// changes the 150 here.
const Caption kCaptions[] = {
    {"btSTAND", "Stand", "Unit stands and turns on radar"},
    {"BtREPAIR", "Repair", "Repair unit"},
    {"sbtBuy", "Production", ""},
    {"sbtSTR", "STR", "Switch to Strategic/Tactical view"},
    {"btHQ", "HQ", "HQ Window"},
    {"LBpare", "PP: 150", "Production Points"},
    {"lbX", "", "Current cursor X coordinate"},
    {"lbY", "", "Current cursor Y coordinate"},
    {"BTinfo", "INFO", ""},
};

TEST(BattleWindow, LaysOutEveryComponentOfItsTable) {
  BattleWindowRig w;
  // The steps are queued here and played by run(), which is why the lambdas may capture the rig by
  // reference. A failed ASSERT inside one leaves that lambda, not the whole test.
  w.open().then([&] {
    for (const Place& p : kPlaces) {
      const platform::Control* c = w.app().find_control(p.name);
      ASSERT_NE(c, nullptr) << p.name;
      EXPECT_EQ(c->rect_on_surface(), p.at) << p.name;
    }
    for (const Caption& c : kCaptions) {
      const platform::Control* control = w.app().find_control(c.name);
      EXPECT_EQ(control->caption, c.caption) << c.name;
      EXPECT_EQ(control->hint, c.hint) << c.name;
    }
    const platform::Control& log = *w.app().find_control("LBinfo");
    EXPECT_EQ(log.color, platform::colors::grey);
    EXPECT_EQ(log.font.color, platform::colors::yellow);
    EXPECT_TRUE(log.font.bold);
    EXPECT_EQ(w.app().find_control("sbtBuy")->font.color, platform::colors::red);
    EXPECT_EQ(w.app().find_control("Panel1")->color, platform::colors::silver);
    EXPECT_EQ(w.battle.color, platform::colors::grey);
    // The three hidden controls are in kPlaces as well, so their rectangles are held even while
    // they are not drawn.
    EXPECT_FALSE(w.app().find_control("lbENDTURNPORUKA")->visible());
    EXPECT_FALSE(w.app().find_control("PBAVION")->visible());
    EXPECT_FALSE(w.app().find_control("BTinfo")->visible()) << "the release flag hides the developer's controls";
    testing::save_screenshot(w.app(), "U1_GLAVNI layout");
  });
  w.run();
}

TEST(BattleWindow, ItsFirstActivationStartsTheBattleAndAReturnFromAModalWindowNothing) {
  BattleWindowRig w;
  // Starting from 0 makes the battle start countable: the first activation must bring GVREME to 1,
  // and a second start would not leave it there.
  w.s().GVREME = 0;
  w.open().then([&] {
    EXPECT_EQ(w.s().GVREME, 1);
    EXPECT_EQ(w.s().message_kind, 1) << "the turn report";
    EXPECT_EQ(w.s().GMARKobj, PLAYER_BASE + 1);
    EXPECT_EQ(w.s().G_MOD_IGRE, G_MOD_IGRE_ORDERS);
    EXPECT_EQ(w.s().selection_active, 1);
    EXPECT_EQ(w.app().active_form(), &w.battle);
    // A group, a line in the log and another marked unit, then a modal window.
    w.s().group_selection.count = 1;
    // The ids of a group count from 1, so a group of one unit uses ids[1].
    w.s().group_selection.ids[1] = PLAYER_BASE + 2;
    w.s().G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
    // This differs from the PLAYER_BASE + 1 that the battle start marks, so a start repeated on
    // the return would be seen as the mark jumping back.
    w.s().GMARKobj = PLAYER_BASE + 3;
    w.battle.insert_log_line("a line of the log");
    // show_modal() does not return until the window is closed. The queue goes on meanwhile, so the
    // Enter that follows reaches the message window and the next step finds the battle active
    // again.
    w.message.show_modal();
  }).key(platform::KEY_ENTER).then([&] {
    EXPECT_EQ(w.s().GVREME, 1);
    EXPECT_EQ(w.s().group_selection.count, 1);
    EXPECT_EQ(w.s().G_MOD_GRUPNI, G_MOD_GRUPNI_SELECTED);
    EXPECT_EQ(w.s().GMARKobj, PLAYER_BASE + 3);
    EXPECT_TRUE(w.shows("a line of the log"));
  });
  w.run();
}

TEST(BattleWindow, TheViewButtonStaysDisabledOnAMap18SquaresWide) {
  BattleWindowRig w(8);  // 24 x 24; the width is cut to the smallest map's
  // The width is cut before open(), because the button's state is checked as soon as the window is
  // up.
  w.s().map_width = 18;
  w.open().then([&] {
    EXPECT_FALSE(w.app().find_control("sbtSTR")->enabled());
    // The view is 14 squares wide, so on 18 columns view_column may be 4 at most: 4 + 14 = 18.
    EXPECT_LE(w.s().view_column + 14, 18) << "the view stays on the 18 columns";
  });
  w.run();
  // The counterpart with the full 24 columns shows that the narrow width is what disables the
  // button.
  BattleWindowRig wide(8);
  wide.open().then([&] { EXPECT_TRUE(wide.app().find_control("sbtSTR")->enabled()); });
  wide.run();
}

// The marked unit's square on the screen at two moments.
platform::Bitmap square_on_screen(BattleWindowRig& w) {
  // A tactical square is 42 pixels wide, so 21 are taken on each side of the centre: a centre at
  // (63, 105) gives the square that starts at (42, 84). The marked unit is looked up at each call.
  const platform::Point c = w.centre_of_unit(w.s().GMARKobj);
  platform::Bitmap square(42, 42);
  platform::Canvas(square).copy_rect(rect_at(0, 0, 42, 42), w.app().surface(), rect_at(c.x - 21, c.y - 21, 42, 42));
  return square;
}

// The loops run over the size of a, so both bitmaps must be equally large: two 42 x 42 squares or
// two whole surfaces.
bool same(const platform::Bitmap& a, const platform::Bitmap& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.color_at(x, y) != b.color_at(x, y)) return false;
  return true;
}

TEST(BattleWindow, TheMarkedUnitBlinksButNotWithAGroupOrInTheStrategicView) {
  BattleWindowRig w;
  platform::Bitmap first, second, third;
  w.open()
      .then([&] { first = square_on_screen(w); })
      .wait(300)
      .then([&] { second = square_on_screen(w); })
      .wait(300)
      .then([&] {
        // Three samples 300 ms apart are needed: the second must differ from the first and the
        // third must equal it, which tells blinking from a single change.
        third = square_on_screen(w);
        EXPECT_FALSE(same(first, second)) << "the marker goes off";
        EXPECT_TRUE(same(first, third)) << "and on again";
        w.s().G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
        // The reference is taken anew after the group mode is set, since the comparison is with
        // the picture from this moment on.
        first = square_on_screen(w);
      })
      .wait(600)
      .then([&] {
        EXPECT_TRUE(same(first, square_on_screen(w))) << "a group is selected";
        // The group mode is cleared before the view changes, so that it cannot be the reason why
        // the strategic view stays still.
        w.s().G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
      })
      .click_on("sbtSTR")
      .then([&] { first = w.app().surface(); })
      .wait(600)
      .then([&] { EXPECT_TRUE(same(first, w.app().surface())) << "the strategic view"; });
  w.run();
}

TEST(BattleWindow, ThePointsLabelShowsThePointsInPlainDecimal) {
  BattleWindowRig w;
  // Zero is the edge case: the label must show the digit and not leave the number out. It is set
  // before open() because the caption is read right after it.
  w.s().PARE_JA = 0;
  w.open().then([&] { EXPECT_EQ(w.app().find_control("LBpare")->caption, "PP: 0"); });
  w.run();
}

TEST(BattleWindow, HQAndProductionAreDisabledWhileTheBuildLacksTheirScreens) {
  // No HQ or purchase screen is added to the rig here, in contrast to the next test, which adds
  // both and can click the buttons.
  BattleWindowRig w;
  w.open().then([&] {
    EXPECT_FALSE(w.app().find_control("btHQ")->enabled());
    EXPECT_FALSE(w.app().find_control("sbtBuy")->enabled());
  });
  w.run();
}

TEST(BattleWindow, HQOpensItsScreenModallyAndProductionItsScreenWithTheBattlesTag) {
  BattleWindowRig w;
  platform::testing::PlainForm hq(w.app(), "hq"), purchase(w.app(), "purchase");
  // Both screens are added before open(), so the battle window finds them from its first
  // activation.
  w.rig.screens.add(Screen::HQ, hq);
  w.rig.screens.add(Screen::PURCHASE, purchase);
  w.open()
      .click_on("btHQ")
      .then([&] {
        EXPECT_EQ(w.app().active_form(), &hq);
        EXPECT_TRUE(hq.is_modal());
        // The HQ form is modal and would keep the input, so it must be closed before the
        // Production button can be clicked.
        hq.close();
      })
      .click_on("sbtBuy")
      .then([&] {
        EXPECT_TRUE(purchase.visible());
        EXPECT_FALSE(purchase.is_modal());
        EXPECT_EQ(purchase.tag, 100);
      });
  w.run();
}

// A click that starts no pause is on the screen in the next frame, and no
// time passes for it.
TEST(BattleWindow, AClickThatStartsNoPauseIsDrawnAtOnce) {
  BattleWindowRig w;
  std::uint64_t before = 0;
  int frames = 0;
  // Notes the clock and the number of presented frames. It has to run right before each click that
  // is to be measured, or earlier frames would count for it.
  const auto mark = [&] {
    before = w.ui().backend().clock().monotonic_ms();
    frames = w.ui().backend().present_count();
  };
  // Passes when at least one new frame was presented while the clock stood still, so a click that
  // is drawn after a delay fails on the time and one that is not drawn fails on the frames.
  const auto drawn_at_once = [&](const char* what) {
    EXPECT_EQ(w.ui().backend().clock().monotonic_ms(), before) << what;
    EXPECT_GT(w.ui().backend().present_count(), frames) << what;
  };
  w.open().then(mark);
  w.click_unit(PLAYER_BASE + 2)
      .then([&] {
        drawn_at_once("a unit marked");
        EXPECT_EQ(w.s().GMARKobj, PLAYER_BASE + 2);
        EXPECT_TRUE(w.shows(trimmed_name(unit(w.s(), PLAYER_BASE + 2))));
        mark();
      })
      .click_on("sbtSTR")
      .then([&] {
        drawn_at_once("the strategic view");
        // Restarts the measurement for the minimap click at (702, 101), which is 82 pixels right
        // of and below SMPBox's corner at (620, 19). At 4 pixels a square that is column and row
        // offset 20.
        mark();
      })
      .click(702, 101)
      .then([&] { drawn_at_once("a click on the minimap"); });
  w.run();
}

}  // namespace
}  // namespace thalvane
