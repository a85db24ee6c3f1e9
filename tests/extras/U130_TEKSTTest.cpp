// The difficulty and side text window as the game opens it: tag 0 modally
// from the menu (the level buttons, the illustration from the level file,
// OK to the game list), tag 1 from the game list (each nation's text, its
// font, scrolling, OK to the briefing), and the files it cannot read.
#include "extras/U130_TEKST.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/ImageIO.h"
#include "platform/ui/Memo.h"
#include "support/ScreenFixture.h"
#include "support/TextLayoutChecks.h"
#include "support/TreeEdits.h"
#include "world/SideText.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Rect;
using platform::testing::PlainForm;
namespace colors = platform::colors;

// Steps given to the driver are only queued; they run when a test calls rig.run() at its end. The
// same window is registered for both the difficulty and the side text screen, and its tag decides
// which of the two it shows, while plain forms stand in for the screens that OK leads to.
struct TekstRig {
  TekstRig() {
    rig.screens.add(Screen::DIFFICULTY, window);
    rig.screens.add(Screen::SIDE_TEXT, window);
    rig.screens.add(Screen::GAME_LIST, game_list);
    rig.screens.add(Screen::BRIEFING, briefing);
  }
  // Shows the window with a tag, modally as NEW MISSION does, or without
  // blocking as the game list's START GAME does.
  platform::testing::UiDriver& open(int tag, bool modal) {
    // The tag and the mode are captured by value because open() has returned by the time this step
    // runs. A modal show does not return until the window closes, yet the later steps still run
    // while it is up.
    return rig.ui.then([this, tag, modal] {
      window.tag = tag;
      if (modal)
        window.show_modal();
      else
        window.show();
    });
  }
  const platform::Control& control(const char* name) { return *rig.ui.app().find_control(name); }
  int pixels_of(Rect r, platform::Color colour) {
    // The right and bottom edges are excluded, so a rectangle from 10 to 12 covers columns 10 and
    // 11.
    int n = 0;
    for (int y = r.y1; y < r.y2; ++y)
      for (int x = r.x1; x < r.x2; ++x) n += rig.ui.app().surface().color_at(x, y) == colour;
    return n;
  }
  // The opaque pixels of unit picture index stand at (x, y).
  bool unit_picture_at(int index, int x, int y) {
    const Bitmap picture = testing::generated_graphics_set().player_units.picture(index);
    for (int py = 0; py < picture.height(); ++py)
      for (int px = 0; px < picture.width(); ++px) {
        // White counts as transparent in the unit pictures, so those pixels are skipped and
        // whatever lies behind them may show. One differing opaque pixel is enough to answer no.
        const platform::Color c = picture.color_at(px, py);
        if (c != colors::white && rig.ui.app().surface().color_at(x + px, y + py) != c) return false;
      }
    return true;
  }
  int picture_row(int type) { return rig.g->types.type(type).picture_row; }

  // The rig has to be declared first: the window and both forms are built from it, and members are
  // destroyed in reverse order, so it also outlives them.
  testing::ScreenRig rig;
  U130_TEKST window{rig.context()};
  PlainForm game_list{rig.ui.app(), "TF04_SIDE"};
  PlainForm briefing{rig.ui.app(), "TF08_UVOD"};
};

TEST(DifficultyWindow, OpensAtCaptainTheChosenLevelInLargeYellow) {
  TekstRig t;
  // Starting from ADMIRAL makes the check for CAPTAIN below prove that opening the window resets
  // the level.
  t.rig.g->s.difficulty = ADMIRAL;
  const auto yellow_on = [&](const char* button) {
    return t.pixels_of(t.control(button).rect_on_surface(), colors::yellow);
  };
  const auto red_on = [&](const char* button) { return t.pixels_of(t.control(button).rect_on_surface(), colors::red); };
  t.open(TAG_DIFFICULTY, true)
      .then([&] {
        EXPECT_EQ(t.rig.g->s.difficulty, CAPTAIN);
        // The counts are loose lower bounds, enough to show that a caption is drawn in that
        // colour. For a level not chosen, yellow must be absent altogether.
        EXPECT_GT(yellow_on("btCAPTAIN"), 20);
        EXPECT_EQ(yellow_on("btCADET"), 0);
        EXPECT_GT(red_on("btCADET"), 10);
        EXPECT_GT(red_on("btADMIRAL"), 10);
        EXPECT_EQ(t.control("btCAPTAIN").font.size, 14);
        EXPECT_EQ(t.control("btCADET").font.size, 10);
        EXPECT_TRUE(t.control("lbSELECT").showing());
        EXPECT_FALSE(t.control("mmTEXT").showing());
        EXPECT_EQ(testing::overlapping_texts(t.rig.ui.app()), "");
        testing::save_screenshot(t.rig.ui.app(), "U130_TEKST difficulty");
      })
      .click_on("btADMIRAL")
      .then([&] {
        // The click on a level changes the game state at once, without waiting for OK.
        EXPECT_EQ(t.rig.g->s.difficulty, ADMIRAL);
        EXPECT_GT(yellow_on("btADMIRAL"), 20);
        EXPECT_EQ(yellow_on("btCAPTAIN"), 0);
        testing::save_screenshot(t.rig.ui.app(), "U130_TEKST admiral chosen");
      });
  t.rig.run();
}

TEST(DifficultyWindow, OkOpensTheGameListModallyAndASecondOpeningIsAtCaptainAgain) {
  TekstRig t;
  bool listed = false;
  // The list is opened modally from the OK click, so it must close itself here or that click would
  // never finish. Checking the level inside the handler shows that CADET is already stored when
  // the list appears.
  t.game_list.on_activate = [&] {
    listed = t.game_list.is_modal() && t.rig.g->s.difficulty == CADET;
    t.game_list.close();
  };
  t.open(TAG_DIFFICULTY, true).click_on("btCADET").click_on("btOK").then([&] {
    EXPECT_TRUE(listed);
    EXPECT_FALSE(t.window.visible());
  });
  // This opening is queued after the first has closed, on the same game, so the level it finds is
  // the CADET chosen before.
  t.open(TAG_DIFFICULTY, true).then([&] { EXPECT_EQ(t.rig.g->s.difficulty, CAPTAIN); });
  t.rig.run();
}

TEST(DifficultyWindow, DrawsTheLevelPicturesFramesAndInsignia) {
  TekstRig t;
  t.open(TAG_DIFFICULTY, true).then([&] {
    const Bitmap& surface = t.rig.ui.app().surface();
    int panel = 0;
    for (const char* file : {"BMP/1/KIM.JPG", "BMP/1/SPR.JPG", "BMP/1/NIM.JPG"}) {
      Bitmap picture;
      std::string error;
      ASSERT_TRUE(platform::load_image(t.rig.tree.root() / file, "", picture, error)) << error;
      // The index is taken before it is incremented, so KIM.JPG uses 23. Its sample point (100,
      // 30) is then expected at (123, 102) on the screen.
      const int x = std::array{23, 271, 521}[std::size_t(panel++)];
      EXPECT_EQ(surface.color_at(x + 100, 72 + 30), picture.color_at(100, 30)) << file;
    }
    for (int left : {42, 294, 546}) EXPECT_EQ(surface.color_at(left - 3, 200), colors::blue) << "the frame of " << left;
  });
  t.rig.run();
}

// A level file of one ship of each size and one insignia: a ship of types
// 50 to 79 stands on two squares, its stern below it.
TEST(DifficultyWindow, AShipOfTwoSquaresDrawsTwoStackedIcons) {
  TekstRig t;
  // The file is replaced before the window opens, because the window reads it when it is shown.
  testing::replace_in_tree(t.rig.tree.root(), "BAZE/LEVEL.TXT", "1 4 3 53\n2 4 3 43\n10 14 205 3\n20 14 205 10\n");
  t.open(TAG_DIFFICULTY, true).then([&] {
    // Unit pictures are numbered eight to a row and these ships use the seventh, offset 6. A
    // picture row of 5 would give 8 * 5 + 6 = 46, and adding 8 for the stern gives 54, the same
    // place one row down.
    const int cruiser = 8 * t.picture_row(53) + 6, destroyer = 8 * t.picture_row(43) + 6;
    // Squares are 42 pixels apart, so 126 is three squares across and 84 two squares down. The
    // stern's 126 is the third square down, directly below the bow.
    EXPECT_TRUE(t.unit_picture_at(cruiser, 42 + 126, 88 + 84));
    EXPECT_TRUE(t.unit_picture_at(cruiser + 8, 42 + 126, 88 + 126)) << "the cruiser's stern one square lower";
    EXPECT_TRUE(t.unit_picture_at(destroyer, 294 + 126, 88 + 84));
    EXPECT_FALSE(t.unit_picture_at(destroyer + 8, 294 + 126, 88 + 126)) << "a destroyer takes one square";
    Bitmap sheet;
    std::string error;
    ASSERT_TRUE(platform::load_image(t.rig.tree.root() / "BMP/MR_CIN.BMP", "", sheet, error)) << error;
    const Bitmap& surface = t.rig.ui.app().surface();
    // Insignia rows in the sheet are 17 pixels high, so insignia 3 starts at row 51. The sample at
    // (25, 58) in the sheet must appear at (81, 226) on the screen.
    EXPECT_EQ(surface.color_at(42 + 14 + 25, 219 + 7), sheet.color_at(25, 3 * 17 + 7)) << "insignia 3";
    EXPECT_EQ(surface.color_at(294 + 14, 219 + 7), colors::grey) << "an empty frame";
    testing::save_screenshot(t.rig.ui.app(), "U130_TEKST two-square ship");
  });
  t.rig.run();
}

TEST(DifficultyWindow, AMissingLevelFileIsToldAndTheWindowStaysOpen) {
  TekstRig t;
  testing::remove_from_tree(t.rig.tree.root(), "BAZE/LEVEL.TXT");
  t.open(TAG_DIFFICULTY, true)
      .then([&] {
        // The message is a form of its own on top of the window. Enter dismisses it, after which
        // the window must be active again with a working OK.
        EXPECT_EQ(t.rig.ui.app().active_form()->name, "dialog");
        EXPECT_NE(testing::shown_texts(t.rig.ui.app()).find("LEVEL.TXT"), std::string::npos);
      })
      .key(platform::KEY_ENTER)
      .then([&] {
        EXPECT_TRUE(t.window.is_active());
        EXPECT_TRUE(t.control("btOK").usable());
      });
  t.rig.run();
}

// The points are the font size expected for that nation's text.
struct SideCase {
  int nation;
  int points;
};

class SideTexts : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideTexts, ShowTheNationsPageScrollingAndKeepTheLevel) {
  const SideCase& c = GetParam();
  TekstRig t;
  t.rig.g->s.player_nation = std::uint8_t(c.nation);
  // A level other than the CAPTAIN that the difficulty tag sets, so a reset made under the wrong
  // tag would show.
  t.rig.g->s.difficulty = ADMIRAL;
  // The expected text comes from the same data tree the window reads, so the test holds whatever
  // the file says. A failed read ends the test before any step is run.
  const SideTextResult side = read_side_text(t.rig.g->base, c.nation);
  ASSERT_TRUE(side.ok()) << side.error;
  // The return type is spelled out so that the lambda hands back a reference to the live memo and
  // not a copy. The cast throws if the control is not a memo.
  const auto memo_of = [&]() -> const platform::Memo& {
    return dynamic_cast<const platform::Memo&>(t.control("mmTEXT"));
  };
  bool briefed = false;
  // The window itself is shown without blocking here, but the briefing it opens must still be
  // modal. Closing it at once lets the OK click complete.
  t.briefing.on_activate = [&] {
    briefed = t.briefing.is_modal();
    t.briefing.close();
  };
  t.open(TAG_SIDE_TEXT, false)
      .then([&] {
        const platform::Memo& memo = memo_of();
        EXPECT_EQ(t.rig.g->s.difficulty, ADMIRAL) << "the level chosen before the campaign stays";
        EXPECT_TRUE(memo.showing());
        EXPECT_EQ(memo.lines().front(), side.text.substr(0, side.text.find('\n')));
        EXPECT_EQ(memo.font.size, c.points);
        // Every line shows whole: none is broken again to fit the box.
        const Rect box = memo.rect_on_surface();
        // The added newline lets the first line be matched like the others, between two newlines.
        // If "A B" were broken into "A" and "B", neither "\nA\n" nor "\nB\n" would be found in
        // "\nA B\n".
        const std::string lines = "\n" + side.text;
        for (const auto& shown : t.rig.ui.app().screen_texts()) {
          // Texts outside the memo, such as button captions, and blank ones are not lines of the
          // file and are passed over.
          if (box.intersect(shown.area).empty() || testing::blank(shown)) continue;
          EXPECT_NE(lines.find("\n" + shown.text + "\n"), std::string::npos) << "broken line: " << shown.text;
        }
        for (const char* hidden : {"lbSELECT", "btCADET", "btCAPTAIN", "btADMIRAL"})
          EXPECT_FALSE(t.control(hidden).showing()) << hidden;
        testing::save_screenshot(t.rig.ui.app(), "U130_TEKST side text " + std::to_string(c.nation));
      })
      .wheel(400, 300, -2)
      .then([&] { EXPECT_GT(memo_of().top_line(), 0) << "the text scrolls"; })
      .click_on("btOK")
      .then([&] {
        EXPECT_TRUE(briefed);
        EXPECT_FALSE(t.window.visible());
      });
  t.rig.run();
}

// The generated names use the nation's number because test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Nations, SideTexts,
                         ::testing::Values(SideCase{NATION_USA, 12}, SideCase{NATION_GERMANY, 10},
                                           SideCase{NATION_BRITAIN, 12}, SideCase{NATION_JAPAN, 12}),
                         [](const auto& info) { return "nation_" + std::to_string(info.param.nation); });

TEST(SideTexts, AMissingTextIsToldAndOkStillLeadsOn) {
  TekstRig t;
  t.rig.g->s.player_nation = NATION_BRITAIN;
  testing::remove_from_tree(t.rig.tree.root(), "BAZE/TXT/GB.TXT");
  // Even without a text to show, OK opens the briefing, which has to close itself for the click to
  // finish.
  t.briefing.on_activate = [&] { t.briefing.close(); };
  t.open(TAG_SIDE_TEXT, false)
      .then([&] {
        EXPECT_EQ(t.rig.ui.app().active_form()->name, "dialog");
        EXPECT_NE(testing::shown_texts(t.rig.ui.app()).find("GB.TXT"), std::string::npos);
      })
      .key(platform::KEY_ENTER)
      .then([&] { EXPECT_TRUE(t.window.is_active()); })
      .click_on("btOK")
      .then([&] { EXPECT_FALSE(t.window.visible()); });
  t.rig.run();
}

}  // namespace
}  // namespace thalvane
