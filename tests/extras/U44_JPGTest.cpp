// The picture screen as the briefing shows it, modally: the picture of the
// scenario key centred in its area, the title by game type, "CLICK TO
// CONTINUE", a click or a key closing it; a missing picture told once, the
// screen black and still closed by a click.
#include "extras/U44_JPG.h"

#include <gtest/gtest.h>

#include <string>

#include "extras/MissionPicture.h"
#include "support/ScreenFixture.h"
#include "validate/TreeCopy.h"

namespace thalvane {
namespace {

// Different keys may share a code: 100 and 137 both give G105, while 0, 1 and 255 all give U110.
// The file name adds the picture folder and the extension to the code, with backslashes and a
// leading one.
TEST(MissionPicture, CodeOfEachKind) {
  struct Case {
    int key;
    const char* code;
  };
  for (const Case& c : {Case{0, "U110"}, Case{1, "U110"}, Case{255, "U110"}, Case{100, "G105"}, Case{137, "G105"},
                        Case{140, "U100"}, Case{202, "G106"}, Case{83, "E104"}, Case{226, "J112"}, Case{13, "U119"}}) {
    EXPECT_EQ(mission_picture_code(c.key), c.code) << "key " << c.key;
  }
  EXPECT_EQ(mission_picture_file(137), "\\BMP\\1\\G105.JPG");
  EXPECT_EQ(mission_picture_codes().size(), 54u) << "every code once";
}

// The game type chooses the title and the key chooses the picture, so each case varies both. The
// title here is only the part before the scenario's name.
struct ShowCase {
  const char* what;
  int game_type;
  int key;
  const char* title;
};

const ShowCase kShows[] = {
    {"a death match", GAME_DEATH_MATCH, 100, "DEATH-MATCH: "},
    {"a mission", GAME_SINGLE_MISSION, 83, "MISSION: "},
    {"a campaign mission", GAME_CAMPAIGN, 0, "CAMPAIGN MISSION: "},
};

// The test library finds this overload by the argument's namespace and prints the case by its
// description instead of its raw bytes.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.what; }

class PictureScreen : public ::testing::TestWithParam<ShowCase> {};

// The 640 x 440 pictures stand at ((800 - 640) / 2, (595 - 440) / 2).
TEST_P(PictureScreen, ShowsThePictureOfTheKeyUnderItsTitleAndAClickCloses) {
  const ShowCase& c = GetParam();
  testing::ScreenRig rig(1);  // PRINCE OF WALES
  rig.g->s.TIP_IGRE = std::uint8_t(c.game_type);
  rig.g->s.IDX_SCEN = std::uint8_t(c.key);
  U44_JPG window(rig.context());
  bool closed = false;
  // The flag is set only once show_modal() has returned, so it tells whether the screen has
  // closed. The step after it runs while the screen is still open.
  rig.ui.then([&] { window.show_modal(); closed = true; }).then([&] {
    const auto& app = rig.ui.app();
    testing::save_screenshot(app, std::string("U44_JPG ") + c.what);
    const std::string texts = testing::shown_texts(app);
    EXPECT_NE(texts.find(std::string(c.title) + "PRINCE OF WALES"), std::string::npos) << texts;
    EXPECT_NE(texts.find("CLICK TO CONTINUE"), std::string::npos);
    const auto picture = testing::generated_picture(std::string("BMP/1/") + std::string(mission_picture_code(c.key)) + ".JPG");
    // The vertical margin of 155 is odd, and integer division turns 77.5 into 77. Column 79 is the
    // last one left of the picture, so it must still be black.
    EXPECT_TRUE(testing::shows_picture_at(app.surface(), picture, 80, 77)) << mission_picture_code(c.key);
    EXPECT_EQ(app.surface().color_at(79, 300), platform::colors::black) << "black around it";
  }).click(400, 300).then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureScreen, ::testing::ValuesIn(kShows),
                         [](const auto& info) { return "game_type_" + std::to_string(info.param.game_type); });

// The default scenario key is enough here, since only the closing is tested.
TEST(PictureScreen, AKeyClosesItToo) {
  testing::ScreenRig rig(1);
  U44_JPG window(rig.context());
  bool closed = false;
  rig.ui.then([&] { window.show_modal(); closed = true; }).key(platform::KEY_ENTER).then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

TEST(PictureScreen, AMissingPictureIsToldOnceAndAClickStillCloses) {
  testing::ScreenRig rig(1);
  const validate::testing::TreeCopy copy(THALVANE_DATA_DIR);
  copy.remove("BMP/1/E104.JPG");
  // The rig's own game reads another data tree, so a second game is built on the copy that lacks
  // the picture. It borrows the application's clock, which keeps both on the same time.
  Game g(platform::BaseDirectory(copy.root()), std::make_unique<platform::BorrowedClock>(rig.ui.app().clock()));
  // Copying the state brings the loaded scenario along. The key is set afterwards, since the copy
  // would overwrite it, and 83 leads to the removed E104.JPG.
  g.s = rig.g->s;
  g.s.IDX_SCEN = 83;
  // The context is put together by hand to join the second game to the rig's application and
  // screens.
  ScreenContext context{rig.ui.app(), g, testing::generated_graphics_set(), rig.screens};
  U44_JPG window(context);
  bool closed = false;
  rig.ui.then([&] { window.show_modal(); closed = true; }).then([&] {
    EXPECT_EQ(rig.ui.app().active_form()->name, "dialog");
    EXPECT_NE(testing::shown_texts(rig.ui.app()).find("E104.JPG"), std::string::npos);
  }).key(platform::KEY_ENTER).then([&] {
    // If the picture were reported again on a redraw, a dialog would be the active form here
    // instead of the screen.
    EXPECT_EQ(rig.ui.app().active_form()->name, "TF44_JPG") << "told once";
    EXPECT_EQ(rig.ui.app().surface().color_at(400, 300), platform::colors::black);
    testing::save_screenshot(rig.ui.app(), "U44_JPG missing picture");
  }).click(400, 300).then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

}  // namespace
}  // namespace thalvane
