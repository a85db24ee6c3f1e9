// The turn message window shown as the game shows it, modally over a screen,
// for a table of message kinds: its texts, their colours, the background
// picture and the flag on the surface, SAVE GAME, and closing by click or key.
#include "battle/U75_PORUKA.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/ImageIO.h"
#include "rules/MessageKinds.h"
#include "setup/SavedGame.h"
#include "world/PlaceNames.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

using platform::Color;
using platform::Rect;
namespace colors = platform::colors;

// Where the centred 346 x 240 window lies on the 800 x 600 surface.
constexpr int kLeft = (800 - 346) / 2, kTop = (600 - 240) / 2;

// The right and bottom edges are excluded, and a pixel counts only when its colour matches
// exactly, so blended edges of letters are left out.
int pixels_of(const platform::Bitmap& surface, Rect r, Color colour) {
  int n = 0;
  for (int y = r.y1; y < r.y2; ++y)
    for (int x = r.x1; x < r.x2; ++x) n += surface.color_at(x, y) == colour;
  return n;
}

// Whether picture stands whole on the surface with its top-left at (x, y).
bool shows_at(const platform::Bitmap& surface, const platform::Bitmap& picture, int x, int y) {
  // One differing pixel is enough to fail, so nothing may be drawn over the picture, and the whole
  // of it must lie on the surface.
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px)
      if (surface.color_at(x + px, y + py) != picture.color_at(px, py)) return false;
  return true;
}

// Line k (1..5) of the window on the surface.
Rect line_rect(int k) {
  constexpr int kY[] = {1, 60, 83, 107, 131};
  return {kLeft + 8, kTop + kY[k - 1], kLeft + 338, kTop + kY[k - 1] + 22};
}

struct KindCase {
  const char* what;
  int kind;
  std::function<void(GameState&)> arrange;
  std::vector<std::string> lines;  // the five lines
  Color line2_colour;
  const char* background;
  int flag_nation;
  bool save_shown;
};

// The thresholds stand in the order major victory, victory, minor victory. For type 1 they are
// turn limits themselves and turns is given as 0; for types 2 and 4 they are amounts and turns is
// the limit.
void mission(GameState& s, std::uint8_t type, std::array<std::uint8_t, 3> thresholds, std::uint8_t turns, int turn) {
  s.victory[1].mission_type = type;
  s.victory[1].thresholds = thresholds;
  s.victory[1].turns = turns;
  s.GVREME = std::uint16_t(turn);
}

// The time left includes the current turn. In the first row, at turn 12, the limit 10 has passed
// and gives a dash, 12 is the last turn, and 15 leaves 15 - 12 + 1 = 4 turns. In the convoy row,
// 20 - 18 + 1 = 3.
const KindCase kKinds[] = {
    {"turn report, turn limits", 1, [](GameState& s) { mission(s, 1, {10, 12, 15}, 0, 12); },
     {"TURN 12", "MAJOR VICTORY: -", "VICTORY: LAST TURN", "MINOR VICTORY: 4 TURNS", ""}, colors::navy,
     "PORUKA.JPG", 4, true},
    {"turn report, convoy", 1, [](GameState& s) { mission(s, 4, {5, 4, 3}, 20, 18); },
     {"TURN 18", "Time left: 3 TURNS", "Major victory: 5 escorted ships", "Victory: 4 escorted ships",
      "Minor victory: 3 escorted ships"},
     colors::navy, "PORUKA.JPG", 4, true},
    {"turn report, ports to hold", 1, [](GameState& s) { mission(s, 2, {3, 2, 1}, 14, 14); },
     {"TURN 14", "Time left: LAST TURN", "Major victory: 3 friendly Major Ports",
      "Victory: 2 friendly Major Ports", "Minor victory: 1 friendly Major Ports"},
     colors::navy, "PORUKA.JPG", 4, true},
    {"turn report after the end", 1, [](GameState& s) { s.mission_over = 1; }, {"", "", "", "", ""}, colors::navy,
     "PORUKA.JPG", 4, false},
    {"aircraft placed wrongly", 54, [](GameState&) {},
     {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares",
      "around friendly controlled port", ""},
     colors::red, "AVIO.JPG", 4, false},
    {"out of resources", 57, [](GameState&) {}, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, colors::navy,
     "PORUKA.JPG", 4, false},
    {"port lost", 133, [](GameState& s) { s.GVREME = 9; },
     {"9. TURN", "Enemy has conquered", "", "", ""}, colors::red, "LUKA.JPG", 3, false},
    {"port liberated", 101, [](GameState& s) { s.GVREME = 4; },
     {"4. TURN", "You have liberated", "", "", ""}, colors::navy, "LUKAPC.JPG", 4, false},
    {"no planes", 253, [](GameState&) {},
     {"WARNING", "Bad airfields on islands.", "You cant have planes in this mission.", "", ""}, colors::navy,
     "PORUKA.JPG", 4, false},
    {"unknown kind", 77, [](GameState&) {}, {"INFORMATION", "", "", "", ""}, colors::navy, "PORUKA.JPG", 4, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class TurnMessageKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TurnMessageKinds, ShowsItsLinesBackgroundAndFlag) {
  const KindCase& c = GetParam();
  testing::ScreenRig rig(1);  // PRINCE OF WALES: Japan against Great Britain
  auto& g = rig.g;
  auto& ui = rig.ui;
  auto& tree = rig.tree;
  // The state is arranged and the kind set before the window is shown, since its message is made
  // from them.
  c.arrange(g->s);
  U75_PORUKA window(rig.context());
  g->s.message_kind = std::uint8_t(c.kind);
  bool closed = false;
  // The first step stays inside show_modal() while the later ones run, so they see the open
  // window. closed turns true only once the modal call has returned.
  ui.then([&] { window.show_modal(); closed = true; }).then([&] {
    const TurnMessage& m = window.message();
    for (int k = 1; k <= 5; ++k) {
      std::string expected = c.lines[std::size_t(k - 1)];
      // Port kinds carry the port's number: 101 to 130 give kind - 100 and 131 to 160 give kind -
      // 130, so 101 is port 1 and 133 is port 3.
      if (c.kind >= 101 && c.kind <= 160 && k == 3) expected = port_name(g->s, c.kind > 130 ? c.kind - 130 : c.kind - 100);
      EXPECT_EQ(m.lines[std::size_t(k - 1)].text, expected) << c.what << ", line " << k;
      if (!expected.empty()) {
        EXPECT_NE(testing::shown_texts(ui.app()).find(expected), std::string::npos) << expected;
      }
    }
    const platform::Bitmap& surface = ui.app().surface();
    testing::save_screenshot(ui.app(), "U75_PORUKA " + std::string(c.what));
    // The colour is checked on the drawn pixels and not in the message, and a few matching pixels
    // are enough to prove it.
    if (!c.lines[1].empty()) {
      EXPECT_GT(pixels_of(surface, line_rect(2), c.line2_colour), 5) << c.what;
    }
    const platform::Control* save = ui.app().find_control("btSAVE");
    // A button that does not exist and one that is hidden both count as not shown.
    EXPECT_EQ(save && save->showing(), c.save_shown) << c.what;
    // The background at a corner no text reaches, the flag at its middle.
    platform::Bitmap picture;
    std::string error;
    ASSERT_TRUE(platform::load_image(tree.root() / "BMP/MENI" / c.background, "", picture, error)) << error;
    // The picture is drawn unscaled from the window's corner, so its pixel (340, 200) must appear
    // at (567, 380) on the surface.
    EXPECT_EQ(surface.color_at(kLeft + 340, kTop + 200), picture.color_at(340, 200)) << c.background;
    // Nations count from 1 and pictures from 0, so nation 4 has picture 3.
    const platform::Bitmap flag = testing::generated_graphics_set().flags.picture(c.flag_nation - 1);
    EXPECT_TRUE(shows_at(surface, flag, kLeft + 145, kTop + 20)) << c.what << ": flag of nation " << c.flag_nation;
  }).click(kLeft + 300, kTop + 180).then([&] { EXPECT_TRUE(closed) << "a click closes it"; });
  rig.run();
}

// Test names must be unique and may hold only letters, digits and underscores. Several rows share
// kind 1, so the index is added: kind_1_0, kind_1_1 and so on.
INSTANTIATE_TEST_SUITE_P(Kinds, TurnMessageKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return "kind_" + std::to_string(info.param.kind) + "_" + std::to_string(info.index); });

TEST(TurnMessage, TimeTextCountsTheTurnsToTheLimit) {
  // The first argument is the limit and the second the current turn, which is itself counted: 10 -
  // 7 + 1 = 4. On the limit the words replace the number, and beyond it a dash does.
  EXPECT_EQ(turns_left_text(10, 7), "4 TURNS");
  EXPECT_EQ(turns_left_text(10, 10), "LAST TURN");
  EXPECT_EQ(turns_left_text(10, 11), "-");
}

// The mission end screen puts the next mission's name into the caption.
TEST(TurnMessage, NextMissionNoticeShowsTheCaption) {
  GameState s;
  const TurnMessage m = compose_turn_message(s, 55, "SKAGERRAK");
  EXPECT_EQ(m.lines[2].text, "YOUR NEXT MISSION:");
  EXPECT_EQ(m.lines[4].text, "SKAGERRAK");
  // The picture's index is the nation less one, so a nation of 0 must not come through.
  EXPECT_EQ(m.flag_nation, 1) << "no nation yet: the first flag";
}

// Every line of the warnings and the about message shows whole in the
// window's 330-pixel line, a long one drawn smaller.
TEST(TurnMessage, LongLinesAreDrawnSmallerToFit) {
  for (const int kind : {53, 251, 252, 253, 254, 255}) {
    testing::ScreenRig rig(1);
    U75_PORUKA window(rig.context());
    rig.g->s.message_kind = std::uint8_t(kind);
    rig.ui.then([&] { window.show_modal(); }).then([&] {
      // This bitmap is never drawn on: the canvas is there to measure with the application's own
      // fonts.
      platform::Bitmap scratch;
      platform::Canvas measure(scratch, &rig.ui.app().fonts());
      for (int k = 1; k <= 5; ++k) {
        const platform::Control* line = rig.ui.app().find_control("lbLINE" + std::to_string(k));
        // A failure here leaves the lambda, and the key queued after it still closes the window,
        // so run() can end.
        ASSERT_NE(line, nullptr);
        // The font is taken from the control as shown, so a size already reduced for a long text
        // is the one measured.
        measure.font = line->font;
        EXPECT_LE(measure.text_width(line->caption), 330) << kind << ": " << line->caption;
        if (kind == 251 && k == 3) {
          // This line proves that the text was shrunk: the width check alone would also pass if it
          // had simply been short enough.
          EXPECT_LT(line->font.size, 11) << "the longest warning is smaller";
        }
      }
      if (kind == 251) testing::save_screenshot(rig.ui.app(), "U75_PORUKA kind 251 fitted");
    }).key('x');
    rig.run();
  }
}

TEST(TurnMessage, AboutMessageLinksItsSecondLine) {
  GameState s;
  const TurnMessage m = compose_turn_message(s, 53);
  EXPECT_NE(m.lines[0].text.find("Ver 2.22"), std::string::npos);
  // The link is flagged apart from the text, and its colour is found in lines[1], as lines count
  // from 0.
  EXPECT_TRUE(m.line2_is_link);
  EXPECT_EQ(m.lines[1].color, colors::red);
}

// The link of the about message opens the help page, or says where it is.
TEST(TurnMessage, AboutLinkOpensTheHelpPageOrSaysWhereItIs) {
  for (const bool opens : {true, false}) {
    testing::ScreenRig rig;
    auto& ui = rig.ui;
    // The recording desktop notes what it is asked to open and answers as set here, so both
    // outcomes can be played without a browser. It must be set before the click.
    ui.backend().recording_desktop().set_opens(opens);
    U75_PORUKA window(rig.context());
    rig.g->s.message_kind = MESSAGE_ABOUT;
    bool told = false;
    ui.then([&] { window.show_modal(); }).click_on("lbLINE2").then([&] {
      told = testing::shown_texts(ui.app()).find("help.htm") != std::string::npos;
    }).key(platform::KEY_ENTER);
    rig.run();
    const auto& asked = ui.backend().recording_desktop().requests();
    // The click must ask exactly once, whether or not the page opens.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].target.find("help.htm"), std::string::npos);
    // The file name may be on the screen only after a failed attempt, so the about message itself
    // must not contain it.
    EXPECT_EQ(told, !opens) << "a page that cannot be opened is named to the player";
  }
}

TEST(TurnMessage, AnyKeyClosesItLikeAClick) {
  testing::ScreenRig rig(1);
  U75_PORUKA window(rig.context());
  rig.g->s.message_kind = MESSAGE_OUT_OF_RESOURCES;
  bool closed = false;
  // The key has no meaning of its own in the window; closed proves that show_modal() returned
  // because of it.
  rig.ui.then([&] { window.show_modal(); closed = true; }).key('x').then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

// Saving from the report of turn 7 stores turn 6, so that the loaded game's
// next player phase reports turn 7 again; the proposed name carries that turn.
TEST(TurnMessage, SaveGameStoresTheTurnBeforeTheReportedOne) {
  testing::ScreenRig rig(1);
  auto& g = rig.g;
  g->s.GVREME = 7;
  g->s.message_kind = MESSAGE_TURN_REPORT;
  U75_PORUKA window(rig.context());
  bool closed = false;
  rig.ui.then([&] { window.show_modal(); closed = true; })
      .click_on("btSAVE")
      .key(platform::KEY_ENTER)  // the save dialog: take the proposed name
      .then([&] { EXPECT_TRUE(closed) << "saving closes the window"; });
  rig.run();
  // The running game must still be at turn 7: the lower number belongs in the file alone.
  EXPECT_EQ(g->s.GVREME, 7);
  const auto file = rig.tree.saves() / "prince of wales t6.sav";
  // This stands in the test body, so a missing file ends the test before anything is loaded.
  ASSERT_TRUE(std::filesystem::exists(file));
  // A second game on the same tree reads the file, so the 6 can come only from what was saved and
  // not from the running game.
  auto loaded = testing::game_on(rig.tree);
  ASSERT_TRUE(load_game(*loaded, file).ok);
  EXPECT_EQ(loaded->s.GVREME, 6);
}

}  // namespace
}  // namespace thalvane
