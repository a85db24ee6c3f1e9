// The hall of fame as the player meets it: opened on a table over another
// screen, switched between its three tables, showing a score the mission end
// screen has just entered, telling a damaged table, and its buttons.
#include "scores/U88_SKOR.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "extras/U_SUBMIT.h"
#include "platform/gfx/ImageIO.h"
#include "rules/HallOfFame.h"
#include "rules/Ranks.h"
#include "support/ScreenFixture.h"
#include "world/HallOfFameFile.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Rect;
namespace colors = platform::colors;

// One place of a table in plain ints. write_table narrows them, so a score must fit in 16 bits and
// the nation, rank and victory counts in 8.
struct Entry {
  const char* name;
  int nation;
  const char* mission;
  int score, rank;
  int major, victory, minor;
};

// Writes the entries in the order given, without sorting, so the caller lists them from the best
// score down and gives no more than the table's 15 places. Places after the last entry stay
// zeroed, which the screen shows as empty. A failed write is reported here, but the ASSERT leaves
// just this helper and the calling test goes on.
void write_table(const testing::ScreenRig& rig, int table, const std::vector<Entry>& entries) {
  HallOfFameTable t{};
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    HallOfFameRecord& r = t[k];
    r.name.set(e.name), r.mission.set(e.mission);
    r.nation = std::uint8_t(e.nation), r.game_type = std::uint8_t(table), r.key = 1;
    r.score = std::uint16_t(e.score), r.rank = std::uint8_t(e.rank);
    r.major_victories = std::uint8_t(e.major), r.victories = std::uint8_t(e.victory), r.minor_victories = std::uint8_t(e.minor);
  }
  std::string error;
  ASSERT_TRUE(write_hall_of_fame(rig.g->base, table, t, error)) << error;
}

// The rectangle of picture stretched as the screen stretches it, compared
// with the surface there.
bool shows_stretched(const Bitmap& surface, const Bitmap& source, Rect from, Rect at) {
  // The expected pixels come from the platform's own copy_rect, so the scaling is the same and the
  // comparison can be exact; one differing pixel is enough to fail.
  Bitmap expected(at.width(), at.height());
  platform::Canvas(expected).copy_rect({0, 0, at.width(), at.height()}, source, from);
  for (int y = 0; y < at.height(); ++y)
    for (int x = 0; x < at.width(); ++x)
      if (surface.color_at(at.x1 + x, at.y1 + y) != expected.color_at(x, y)) return false;
  return true;
}

// A picture that cannot be loaded fails the test but is still returned, so the checks that use it
// run on.
Bitmap picture_of(const testing::ScreenRig& rig, const char* file) {
  Bitmap picture;
  std::string error;
  EXPECT_TRUE(platform::load_image(rig.tree.root() / file, file, picture, error)) << error;
  return picture;
}

// How many medals place n shows, medal column column of nation's row each.
int medals_shown(const testing::ScreenRig& rig, const Bitmap& surface, int place, const std::vector<int>& entries) {
  const Bitmap sheet = picture_of(rig, "BMP/MR_MED.BMP");
  int k = 0;
  for (const int entry : entries) {
    // An entry is 3 * row + column on the sheet, whose 70 by 100 pictures start 71 and 101 pixels
    // apart: entry 4 is row 1, column 1, and is cut out at (71, 101).
    const Rect from = platform::rect_at(71 * (entry % 3), 101 * (entry / 3), 70, 100);
    // For place 1 the first medal covers x 284 to 306 and y 95 to 126; each further medal is 24
    // pixels to the right and each further place 34 pixels down.
    const Rect at{24 * (k + 1) + 260, 34 * place + 61, 24 * (k + 1) + 282, 34 * place + 92};
    // Counting stops at the first medal that is not there, so the result is the length of the
    // unbroken run from the left.
    if (!shows_stretched(surface, sheet, from, at)) break;
    ++k;
  }
  return k;
}

// The scores fall from place to place because write_table stores the entries as they stand. The
// last three numbers are major victories, victories and minor victories, from which the expected
// medals follow.
const std::vector<Entry> kDeathMatches = {{"Hipper", 2, "NORTH CAPE", 950, 16, 1, 0, 0},
                                          {"Spee", 2, "RIVER PLATE", 400, 22, 0, 0, 1}};
const std::vector<Entry> kMissions = {{"Nelson", 3, "PRINCE OF WALES", 800, 18, 0, 1, 0},
                                      {"Yamamoto", 4, "MIDWAY", 760, 19, 1, 0, 0},
                                      {"Halsey", 1, "GUADALCANAL", 640, 21, 0, 0, 1}};
const std::vector<Entry> kCampaigns = {{"Cunningham", 3, "MEDITERRANEAN", 3200, 3, 4, 2, 1}};

struct TableCase {
  const char* button;  // clicked after the screen opened on table 1; "" for none
  int table;
  const char* caption;
  const std::vector<Entry>* entries;
  // In drawing order from the left, major victories first: Cunningham's 4, 2 and 1 for nation 3
  // give four of entry 0, two of entry 1 and one of entry 2. Hipper's major victory for nation 2
  // is entry 3, on the sheet's second row.
  std::vector<int> medals_of_place_1;  // medal list entries
};

// The last case clicks the button of the table already open, which must leave that table showing.
const TableCase kTables[] = {
    {"", 1, "DEATH MATCH", &kDeathMatches, {3}},
    {"btMISSION", 2, "MISSION", &kMissions, {1}},
    {"btCAMPAIGN", 3, "CAMPAIGN", &kCampaigns, {0, 0, 0, 0, 1, 1, 2}},
    {"btDEATHMATCH", 1, "DEATH MATCH", &kDeathMatches, {3}},
};

// GoogleTest finds this overload by argument type and prints the caption and button for a failing
// case instead of its raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.caption << " " << c.button; }

class HallOfFameTables : public ::testing::TestWithParam<TableCase> {};

// The three tables are written before the window exists, then the steps are queued on rig.ui and
// carried out by rig.run(). The lambdas hold references to locals of the test, so these must live
// until run() returns.
TEST_P(HallOfFameTables, ShowEveryPlaceWithItsFlagMedalsScoreAndRank) {
  const TableCase& c = GetParam();
  testing::ScreenRig rig(1);  // PRINCE OF WALES, played as Japan
  write_table(rig, 1, kDeathMatches);
  write_table(rig, 2, kMissions);
  write_table(rig, 3, kCampaigns);
  U88_SKOR window(rig.context());
  window.tag = GAME_DEATH_MATCH;  // as the main menu opens it
  // show_modal does not return until the window closes, so the click and the checks queued after
  // it happen while the window is open.
  rig.ui.then([&] { window.show_modal(); });
  if (*c.button) rig.ui.click_on(c.button);
  rig.ui.then([&] {
    const std::string texts = testing::shown_texts(rig.ui.app());
    const Bitmap& surface = rig.ui.app().surface();
    testing::save_screenshot(rig.ui.app(), std::string("U88_SKOR ") + c.caption + (*c.button ? " after a click" : ""));
    EXPECT_EQ(window.table(), c.table);
    EXPECT_EQ(rig.ui.app().find_control("lbTABLE")->caption, c.caption);
    for (const char* header : {"HALL OF FAME", "NAME", "MISSION", "MEDAILS", "SCORE", "RANK", "15"}) {
      EXPECT_NE(texts.find(header), std::string::npos) << header;
    }
    for (std::size_t k = 0; k < c.entries->size(); ++k) {
      const Entry& e = (*c.entries)[k];
      for (const std::string& shown : {std::string(e.name), std::string(e.mission), std::to_string(e.score),
                                       RankName(*rig.g, e.nation, e.rank)}) {
        EXPECT_NE(texts.find(shown), std::string::npos) << c.caption << ": " << shown;
      }
      const int place = int(k) + 1;
      // Nations count from 1 and the flag pictures from 0.
      const Bitmap flag = testing::generated_graphics_set().flags.picture(e.nation - 1);
      // The 52 by 33 flag is shrunk to 26 by 17; for place 1 it covers (120, 99) to (146, 116).
      EXPECT_TRUE(shows_stretched(surface, flag, {0, 0, 52, 33}, {120, 34 * place + 65, 146, 34 * place + 82}))
          << c.caption << ": the flag of place " << place;
    }
    // rows() counts from 0, so the index equal to the number of entries is the first place without
    // one.
    EXPECT_FALSE(window.rows()[c.entries->size()].filled) << "the places below are empty";
    // One medal more than expected is asked for, so that a surplus medal on the screen would be
    // counted too: {3} becomes {3, 3} and must still give 1.
    std::vector<int> more = c.medals_of_place_1;
    more.push_back(more.back());
    EXPECT_EQ(medals_shown(rig, surface, 1, more), int(c.medals_of_place_1.size())) << c.caption;
    EXPECT_EQ(surface.color_at(560, 34 * 1 + 66), colors::silver) << "the band of place 1";
    EXPECT_EQ(surface.color_at(797, 67), colors::silver) << "the header's band";
    const Bitmap background = picture_of(rig, "BMP/MENI/GOTOVJAPAN.JPG");
    EXPECT_EQ(surface.color_at(50, 125), background.color_at(48, 121)) << "the player's nation's picture, at (2, 4)";
  });
  rig.run();
}

// Two cases show table 1, so the index is added to keep the test names unique: table_1_0 and
// table_1_3.
INSTANTIATE_TEST_SUITE_P(Tables, HallOfFameTables, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return "table_" + std::to_string(info.param.table) + "_" + std::to_string(info.index); });

// The mission end screen enters the name and opens the hall of fame on the
// table of the game type: the new entry stands at its place with its medal.
TEST(HallOfFame, ShowsTheScoreTheMissionEndScreenHasJustEntered) {
  testing::ScreenRig rig(1);
  write_table(rig, 2, {{"Nelson", 3, "TRAFALGAR", 900, 16, 0, 1, 0}, {"Drake", 3, "ARMADA", 500, 22, 0, 0, 1}});
  Game& g = *rig.g;
  // The game type is also the number of the table the entry goes into, so it must match the table
  // 2 written above.
  ASSERT_EQ(g.s.TIP_IGRE, GAME_SINGLE_MISSION);
  g.s.mission_result = RESULT_MAJOR_VICTORY;
  // The score has to fall between Nelson's 900 and Drake's 500: Togo then takes place 2,
  // rows()[1], and Drake moves down to rows()[2].
  g.s.BOD = 600;
  U88_SKOR window(rig.context());
  rig.screens.add(Screen::HALL_OF_FAME, window);
  int place = 0;
  rig.ui.then([&] {
    place = SaveHallOfFameEntry(g, g.s.TIP_IGRE, "Togo", [](const std::string& m) { ADD_FAILURE() << m; });
    // The tag picks the table, so it is set before the window is shown.
    rig.screens.form(Screen::HALL_OF_FAME).tag = g.s.TIP_IGRE;
    rig.screens.form(Screen::HALL_OF_FAME).show_modal();
  });
  rig.ui.then([&] {
    testing::save_screenshot(rig.ui.app(), "U88_SKOR a score just entered");
    EXPECT_EQ(place, 2);
    const HallOfFameRow& row = window.rows()[1];
    EXPECT_EQ(row.name, "Togo");
    EXPECT_EQ(row.mission, g.s.scenario.name.str());
    EXPECT_EQ(row.nation, NATION_JAPAN);
    EXPECT_EQ(row.medals, std::vector<int>{medal_entry(NATION_JAPAN, 0)});
    EXPECT_EQ(window.rows()[2].name, "Drake");
    EXPECT_NE(testing::shown_texts(rig.ui.app()).find("Togo"), std::string::npos);
    EXPECT_EQ(medals_shown(rig, rig.ui.app().surface(), 2, {3, 3}), 1) << "one medal for a mission";
  });
  rig.run();
}

// A damaged table is told when it comes on show; once the player has read
// it the table is empty and the damaged file kept beside it.
TEST(HallOfFame, TellsADamagedTableAndThenShowsItEmpty) {
  testing::ScreenRig rig(1);
  write_table(rig, 1, kDeathMatches);
  // Replaces the table's file with 9 bytes where 15 * 52 = 780 are needed. The temporary stream
  // closes at the end of the statement, so the bytes are on disk before the window opens.
  std::ofstream(rig.tree.root() / "BAZE" / "SK2.OBJ", std::ios::binary) << "cut short";
  U88_SKOR window(rig.context());
  bool closed = false;
  // closed turns true once show_modal has returned, which makes it the proof at the end that btOK
  // closed the window.
  rig.ui.then([&] { window.show_modal(); closed = true; })
      .click_on("btMISSION")
      .then([&] {
        testing::save_screenshot(rig.ui.app(), "U88_SKOR a damaged table told");
        // The next line reads through this pointer, so a missing form must end the step here.
        ASSERT_NE(rig.ui.app().active_form(), nullptr);
        EXPECT_EQ(rig.ui.app().active_form()->name, "dialog");
        const std::string texts = testing::shown_texts(rig.ui.app());
        EXPECT_NE(texts.find("table of missions cannot be used"), std::string::npos) << texts;
        EXPECT_NE(texts.find("9 bytes, and a hall of fame table is 15 places of 52"), std::string::npos) << texts;
        EXPECT_TRUE(fs::exists(rig.tree.root() / "BAZE" / "SK2.OBJ")) << "not yet replaced";
      })
      .key(platform::KEY_ENTER)
      .then([&] {
        EXPECT_EQ(rig.ui.app().active_form(), &window);
        EXPECT_EQ(window.table(), GAME_SINGLE_MISSION);
        for (const HallOfFameRow& row : window.rows()) EXPECT_FALSE(row.filled);
        int kept = 0;
        // Adds 1 for each file name with the prefix, so exactly one copy may have been set aside.
        for (const auto& e : fs::directory_iterator(rig.tree.root() / "BAZE"))
          kept += e.path().filename().string().starts_with("SK2.OBJ.damaged-");
        EXPECT_EQ(kept, 1);
        // 15 places of 52 bytes: a whole table now stands where the 9 bytes were.
        EXPECT_EQ(fs::file_size(rig.tree.root() / "BAZE" / "SK2.OBJ"), 780u);
      })
      .click_on("btDEATHMATCH")
      .then([&] { EXPECT_EQ(window.rows()[0].name, "Hipper") << "the other tables are untouched"; })
      .click_on("btOK")
      .then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

// Before any game there is no nation: the background is one of the four
// nations' pictures, drawn anew on every paint.
TEST(HallOfFame, WithoutANationTheBackgroundChangesFromPaintToPaint) {
  testing::ScreenRig rig;
  ASSERT_EQ(rig.g->s.player_nation, 0);
  std::vector<std::uint32_t> corners;
  for (const char* file : {"BMP/MENI/GOTOVUSA.JPG", "BMP/MENI/GOTOVSCHAR.JPG", "BMP/MENI/GOTOVENG.JPG", "BMP/MENI/GOTOVJAPAN.JPG"}) {
    // The picture is drawn at (2, 4), so its pixel (48, 121) is the one read from the surface at
    // (50, 125) below.
    corners.push_back(picture_of(rig, file).at(48, 121));
  }
  // The colour at this point serves to tell the pictures apart, which works just as long as the
  // four differ there.
  ASSERT_EQ(std::set<std::uint32_t>(corners.begin(), corners.end()).size(), 4u) << "the four pictures differ there";
  U88_SKOR window(rig.context());
  std::set<std::uint32_t> seen;
  rig.ui.then([&] { window.show_modal(); }).then([&] {
    for (int paint = 0; paint < 12; ++paint) {
      window.invalidate_paint();
      // Paints within this step, so that the pixel read next belongs to the new paint.
      rig.ui.app().repaint_now();
      const std::uint32_t shown = rig.ui.app().surface().at(50, 125);
      EXPECT_NE(std::find(corners.begin(), corners.end(), shown), corners.end()) << "paint " << paint;
      seen.insert(shown);
    }
    testing::save_screenshot(rig.ui.app(), "U88_SKOR before any game");
  });
  rig.run();
  // Two different pictures are enough; twelve paints need not bring up all four. With an equal
  // chance for each, twelve the same would come about once in four million runs.
  EXPECT_GT(seen.size(), 1u);
}

// USN OPERATIONS has fifteen missions: all its medals stand left of the score.
TEST(HallOfFame, FifteenMedalsLeaveTheScoreUncovered) {
  testing::ScreenRig rig;
  // 9, 4 and 2 victories make the fifteen medals. At the 24 pixel step used in medals_shown the
  // fifteenth would start at 24 * 15 + 260 = 620, inside the range that must stay free of white,
  // so a row this long has to stand closer together.
  write_table(rig, 3, {{"Halsey", 1, "USN OPERATIONS", 9000, 1, 9, 4, 2}});
  U88_SKOR window(rig.context());
  window.tag = GAME_CAMPAIGN;
  rig.ui.then([&] { window.show_modal(); }).then([&] {
    testing::save_screenshot(rig.ui.app(), "U88_SKOR fifteen medals");
    const Bitmap& surface = rig.ui.app().surface();
    int white_right = 0, white_left = 0;
    for (int y = 34 + 61; y < 34 + 92; ++y) {
      for (int x = 284; x < 620; ++x) white_left += surface.color_at(x, y) == colors::white;
      for (int x = 620; x < 680; ++x) white_right += surface.color_at(x, y) == colors::white;
    }
    // Asks for more than 50 white pixels per medal on average, so that an empty row cannot pass
    // the check on the right.
    EXPECT_GT(white_left, 15 * 50) << "fifteen medals on white";
    EXPECT_EQ(white_right, 0) << "no medal reaches the score";
  });
  rig.run();
}

// The widest names the game can hold, the longest mission name of the
// catalogue and the longest rank titles stay inside their columns.
TEST(HallOfFame, TheLongestTextsStayInTheirColumns) {
  testing::ScreenRig rig;
  write_table(rig, 3, {{"WWWWWWWWWWWWWWW", 1, "FREE HUNT GERMANY2", 900, 20, 0, 1, 0},   // Senior Chief Petty Off.
                       {"MMMMMMMMMMMMMMM", 2, "WWWWWWWWWWWWWWWWWWWWWWWWW", 800, 23, 0, 1, 0},  // Matrosenstabsobergefr.
                       {"Nelson", 3, "PRINCE OF WALES", 700, 12, 0, 1, 0}});                   // Acting Sub-Lieutenant
  U88_SKOR window(rig.context());
  window.tag = GAME_CAMPAIGN;
  rig.ui.then([&] { window.show_modal(); }).then([&] {
    testing::save_screenshot(rig.ui.app(), "U88_SKOR the longest texts");
    const struct {
      int from, to;  // the column's left and right edges
    } columns[] = {{17, 118}, {150, 282}, {680, 798}};
    int checked = 0;
    for (const auto& t : rig.ui.app().screen_texts()) {
      for (const auto& c : columns) {
        // A text belongs to a column when its left edge matches exactly; those starting above y
        // 100 are passed over, which keeps the headers out.
        if (t.area.x1 != c.from || t.area.y1 < 100) continue;
        EXPECT_LE(t.area.x2, c.to) << t.text;
        ++checked;
      }
    }
    // Three entries with a name, a mission and a rank each. Without this count the loop would pass
    // even if no text had matched a column.
    EXPECT_EQ(checked, 9);
    for (const HallOfFameRow& row : window.rows()) EXPECT_TRUE(!row.filled || !row.rank_title.empty());
  });
  rig.run();
}

// The submission screen opens over the hall of fame and btBACK returns to the same window, still
// open; Escape then ends its show_modal, which sets closed.
TEST(HallOfFame, SubmitOpensTheScoreSubmissionAndEscapeCloses) {
  testing::ScreenRig rig;
  U88_SKOR window(rig.context());
  U_SUBMIT submission(rig.context());
  rig.screens.add(Screen::SCORE_SUBMISSION, submission);
  bool closed = false;
  rig.ui.then([&] { window.show_modal(); closed = true; })
      .click_on("btSUBMIT")
      .then([&] { EXPECT_EQ(rig.ui.app().active_form(), &submission); })
      .click_on("btBACK")
      .then([&] { EXPECT_EQ(rig.ui.app().active_form(), &window); })
      .key(platform::KEY_ESCAPE)
      .then([&] { EXPECT_TRUE(closed); });
  rig.run();
}

// Nothing is added to rig.screens for SCORE_SUBMISSION here, unlike in the test above. btMISSION
// is checked as well, to show that the window's other buttons are not disabled along with
// btSUBMIT.
TEST(HallOfFame, WithoutTheSubmissionScreenItsButtonIsDisabled) {
  testing::ScreenRig rig;
  U88_SKOR window(rig.context());
  rig.ui.then([&] { window.show_modal(); }).then([&] {
    EXPECT_FALSE(rig.ui.app().find_control("btSUBMIT")->usable());
    EXPECT_TRUE(rig.ui.app().find_control("btMISSION")->usable());
  });
  rig.run();
}

}  // namespace
}  // namespace thalvane
