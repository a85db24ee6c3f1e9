// The game selection window as the difficulty window opens it, modally over
// the menu: the records of each kind, what choosing a row writes and shows
// (texts, flags, the map or campaign picture), START GAME's two roads, BACK
// TO MENU, damaged data told to the player, and every record's texts clear
// of each other and of the picture.
#include "setup/U04_SIDE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/ImageIO.h"
#include "platform/ui/DrawGrid.h"
#include "setup/MapPicture.h"
#include "support/ScreenFixture.h"
#include "support/TextLayoutChecks.h"
#include "support/TreeEdits.h"
#include "world/MapLoad.h"
#include "world/PlaceNames.h"
#include "world/ScenarioTable.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Rect;
using platform::testing::PlainForm;
namespace colors = platform::colors;

// The area is 300 pixels square and a map is centred in it: 24 cells at scale 5 take 120 pixels,
// which leaves (300 - 120) / 2 = 90 on each side, the offsets expected for record 8.
constexpr Rect kMapPicture = {446, 19, 746, 319};
constexpr Rect kCampaignPicture = {360, 50, 760, 450};

// The list over a plain form, with stand-ins for the windows it opens.
struct ListRig {
  // The members are already built when this body runs, so the kind of game is set after the list
  // is constructed but before open() shows it.
  explicit ListRig(int game_type) {
    rig.g->s.TIP_IGRE = std::uint8_t(game_type);
    rig.screens.add(Screen::GAME_LIST, list);
    rig.screens.add(Screen::BRIEFING, briefing);
    rig.screens.add(Screen::SIDE_TEXT, side_text);
  }
  // Opens the list modally, as the difficulty window's OK does.
  platform::testing::UiDriver& open() {
    // Only queues the step; rig.run() performs it. show_modal() holds that step until the list
    // closes, and the steps chained after it run meanwhile.
    return rig.ui.then([this] { list.show_modal(); });
  }
  // Row 0 of the grid is the header, so the first record is row 1. The cast result is dereferenced
  // at once, which requires "dg1" to exist and to be a DrawGrid.
  platform::DrawGrid& grid() { return *dynamic_cast<platform::DrawGrid*>(rig.ui.app().find_control("dg1")); }
  // Chooses row, as a click on it does.
  void choose(int row) { grid().select_cell(3, row); }
  std::string text(const char* control) { return rig.ui.app().find_control(control)->caption; }
  bool showing(const char* control) { return rig.ui.app().find_control(control)->showing(); }
  bool start_enabled() { return rig.ui.app().find_control("SBtNEXT")->usable(); }
  const Bitmap& surface() { return rig.ui.app().surface(); }

  testing::ScreenRig rig;
  U04_SIDE list{rig.context()};
  PlainForm briefing{rig.ui.app(), "TF08_UVOD"};
  PlainForm side_text{rig.ui.app(), "TF130_TEKST"};
};

// Keeps the table's order, so entry i of the result belongs to grid row i + 1.
std::vector<std::string> names_of_kind(int kind) {
  std::vector<std::string> names;
  for (const ScenarioRecord& r : scenario_table()) {
    if (r.kind == kind) names.push_back(r.name.str());
  }
  return names;
}

// The position of a record in the list of its kind.
int row_of(int record) {
  // Record numbers start at 1 and the table's index at 0. The loop below counts the records of the
  // same kind up to and including this one, so a record found in the table gives at least 1;
  // record 56, for example, is row 3 of the death matches.
  const ScenarioRecord& r = scenario_table()[std::size_t(record - 1)];
  int row = 0;
  for (const ScenarioRecord& other : scenario_table()) {
    if (other.kind == r.kind) ++row;
    if (other.number == r.number) return row;
  }
  return 0;
}

// Demands an exact match of every pixel, so the picture must have been drawn unscaled with its top
// left corner at x, y.
bool shows_at(const Bitmap& surface, const Bitmap& picture, int x, int y) {
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px)
      if (surface.color_at(x + px, y + py) != picture.color_at(px, py)) return false;
  return true;
}

struct KindCase {
  const char* what;
  int game_type;
  std::size_t count;
  const char* kind_caption;
  bool mission_elements;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class GameListKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(GameListKinds, ListsTheRecordsOfTheKindInCatalogueOrderWithNothingChosen) {
  const KindCase& c = GetParam();
  ListRig r(c.game_type);
  r.open().then([&] {
    std::vector<std::string> listed;
    for (const ScenarioRecord& e : r.list.entries()) listed.push_back(e.name.str());
    EXPECT_EQ(listed.size(), c.count);
    EXPECT_EQ(listed, names_of_kind(c.game_type));
    EXPECT_EQ(r.grid().row_count, int(c.count) + 1);
    EXPECT_EQ(r.text("LBtipIGRE"), c.kind_caption);
    const std::string shown = testing::shown_texts(r.rig.ui.app());
    // Only the first 18 characters are looked for, so a longer name need not be shown whole in its
    // column; a shorter one is compared in full.
    EXPECT_NE(shown.find(listed.front().substr(0, 18)), std::string::npos) << "the first row is shown";
    EXPECT_NE(shown.find("Name"), std::string::npos) << "the header";
    EXPECT_FALSE(r.start_enabled()) << "before any row is chosen";
    // These controls belong to a mission's two sides, objective and time. They must be hidden for
    // campaigns, while IM1zastava shows for every kind.
    for (const char* element : {"lbOBJ1", "lbTIME", "Label1", "LbVS", "lbHUMAN", "lbPC", "IM2zastava"}) {
      EXPECT_EQ(r.showing(element), c.mission_elements) << element;
    }
    EXPECT_TRUE(r.showing("IM1zastava"));
    testing::save_screenshot(r.rig.ui.app(), std::string("U04_SIDE ") + c.what);
  });
  r.rig.run();
}

// The test name comes from the game type because GoogleTest allows only letters, digits and
// underscores there, and the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, GameListKinds,
                         ::testing::Values(KindCase{"missions", GAME_SINGLE_MISSION, 49, "MISSION:", true},
                                           KindCase{"death matches", GAME_DEATH_MATCH, 23, "DEATH MATCH:", true},
                                           KindCase{"campaigns", GAME_CAMPAIGN, 4, "CAMPAIGN:", false}),
                         [](const auto& info) { return std::to_string(info.param.game_type); });

struct ChoiceCase {
  const char* what;
  int record;
  const char* objective;  // "{port}" stands for the place name of the escort's port
  const char* time;
  const char* points;
  int scale, left, top;  // the map picture
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.what; }

class GameListChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GameListChoices, ChoosingARowLoadsTheMissionAndShowsIt) {
  const ChoiceCase& c = GetParam();
  const ScenarioRecord& record = scenario_table()[std::size_t(c.record - 1)];
  ListRig r(record.kind);
  // Choosing is one step and checking the next. Both capture locals by reference, which holds
  // because run() performs them before this function returns.
  r.open().then([&] { r.choose(row_of(c.record)); }).then([&] {
    const GameState& s = r.rig.g->s;
    EXPECT_EQ(s.IDX_SCEN, record.key);
    EXPECT_EQ(s.BR_SCEN, c.record);
    EXPECT_EQ(s.BB_MAPE, record.map_number);
    EXPECT_EQ(s.player_nation, record.player_nation);
    EXPECT_EQ(s.computer_nation, record.computer_nation);
    EXPECT_EQ(s.scenario.name.str(), record.name.str());
    std::string objective = c.objective;
    // The name is looked up inside the step because place_name() reads the game state, which the
    // choice has just filled. The 6 is the length of "{port}".
    if (const auto at = objective.find("{port}"); at != std::string::npos) {
      objective.replace(at, 6, place_name(s, record.victory1.escort_port));
    }
    EXPECT_EQ(r.text("lbCILJ1"), objective);
    EXPECT_EQ(r.text("lbCILJ2"), "");
    EXPECT_EQ(r.text("lbVREME"), c.time);
    EXPECT_EQ(r.text("lbPARE"), c.points);
    EXPECT_TRUE(r.start_enabled());
    const auto& flags = testing::generated_graphics_set().flags;
    // Nations count from 1 and flag pictures from 0, hence the - 1. The player's flag stands on
    // the left, the computer's on the right.
    EXPECT_TRUE(shows_at(r.surface(), flags.picture(record.player_nation - 1), 58, 216));
    EXPECT_TRUE(shows_at(r.surface(), flags.picture(record.computer_nation - 1), 205, 216));
    // The map starts at its offsets: black before, the blue sea or a coast on them.
    const int x = kMapPicture.x1 + c.left, y = kMapPicture.y1 + c.top;
    EXPECT_EQ(r.surface().color_at(x - 1, y + 20), colors::black);
    EXPECT_EQ(r.surface().color_at(x + 20, y - 1), colors::black);
    EXPECT_NE(r.surface().color_at(x, y + 20), colors::black);
    EXPECT_EQ(map_picture_geometry(s.map_width, s.map_height).scale, c.scale);
    const std::string size = std::to_string(s.map_width) + "x" + std::to_string(s.map_height);
    EXPECT_NE(testing::shown_texts(r.rig.ui.app()).find(size), std::string::npos) << size;
    testing::save_screenshot(r.rig.ui.app(), std::string("U04_SIDE ") + c.what);
  });
  r.rig.run();
}

// The offsets follow from map size and scale: 96 cells at scale 3 take 288 of the 300 pixels,
// leaving 6 on each side, whereas scale 4 would need 384. The smaller maps here all use scale 5.
INSTANTIATE_TEST_SUITE_P(
    Records, GameListChoices,
    ::testing::Values(ChoiceCase{"eliminate one ship", 1, "Eliminate 1 enemy Heavy Battleship", "10 TURNS", "150 PP", 5,
                                 60, 45},
                      ChoiceCase{"escort", 7, "Escort your 3 Transporters to the Port {port} in 11 turns", "11 TURNS",
                                 "0 PP", 5, 60, 60},
                      ChoiceCase{"24 x 24 map", 8, "Conquer all enemy major ports", "8 TURNS", "40 PP", 5, 90, 90},
                      ChoiceCase{"sink transports", 23, "Destroy as many as possible enemy transporters in 14 turns",
                                 "14 TURNS", "100 PP", 5, 15, 15},
                      ChoiceCase{"96 x 96 map", 65, "Destroy all enemy units.", "62 TURNS", "2300 PP", 3, 6, 6}),
    [](const auto& info) { return "record_" + std::to_string(info.param.record); });

TEST(GameList, AClickOnTheFirstRowChoosesIt) {
  ListRig r(GAME_SINGLE_MISSION);
  // The sum is y = 85, the point that StartGameIsDisabledWhileTheBuildLacksTheNextWindow clicks as
  // a plain number; if the grid moves, both must follow.
  r.open().click(150, 46 + 2 + 25 + 12).then([&] {
    EXPECT_EQ(r.rig.g->s.BR_SCEN, 1);
    EXPECT_TRUE(r.start_enabled());
  });
  r.rig.run();
}

TEST(GameList, ACampaignShowsItsNationAndPicturePiece) {
  ListRig r(GAME_CAMPAIGN);
  r.open().then([&] { r.choose(2); }).then([&] {
    const GameState& s = r.rig.g->s;
    // For a campaign IDX_SCEN is not the campaign's own key: it holds 150 while campaign.key holds
    // 205. For a mission it equals the record's key.
    EXPECT_EQ(s.IDX_SCEN, 150);
    EXPECT_EQ(s.player_nation, NATION_GERMANY);
    EXPECT_EQ(s.campaign.name.str(), "KRIEGSMARINE");
    EXPECT_EQ(s.campaign.position, 1);
    EXPECT_EQ(s.campaign.number, 51);
    EXPECT_EQ(s.campaign.key, 205);
    EXPECT_TRUE(r.start_enabled());
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(platform::load_image(r.rig.tree.root() / "BMP/MENI/GOTOVSCHAR.JPG", "", picture, error)) << error;
    // The four corners and the centre of the 400 pixel square. The campaign in row 2 shows the
    // second piece of the sheet, which starts at (2 - 1) * 400 = 400.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {399, 0}, {0, 399}, {399, 399}, {200, 200}}) {
      EXPECT_EQ(r.surface().color_at(kCampaignPicture.x1 + dx, kCampaignPicture.y1 + dy),
                picture.color_at(400 + dx, dy))
          << dx << ", " << dy;
    }
    EXPECT_TRUE(shows_at(r.surface(), testing::generated_graphics_set().flags.picture(1), 58, 216));
    EXPECT_EQ(testing::overlapping_texts(r.rig.ui.app()), "");
    testing::save_screenshot(r.rig.ui.app(), "U04_SIDE campaign chosen");
  });
  r.rig.run();
}

TEST(GameList, StartGameOpensTheBriefingModallyForAMission) {
  ListRig r(GAME_DEATH_MATCH);
  bool opened = false;
  r.briefing.on_activate = [&] {
    opened = true;
    EXPECT_TRUE(r.briefing.is_modal());
    EXPECT_EQ(r.list.modal_result(), platform::ModalResult::cancel) << "the list has closed";
    r.briefing.close();
  };
  r.open().then([&] { r.choose(3); }).click_on("SBtNEXT").then([&] {
    EXPECT_TRUE(opened);
    EXPECT_FALSE(r.list.visible());
    EXPECT_EQ(r.rig.g->s.BR_SCEN, 56);
  });
  r.rig.run();
}

TEST(GameList, StartGameShowsTheSideTextForACampaign) {
  ListRig r(GAME_CAMPAIGN);
  r.open().then([&] { r.choose(4); }).click_on("SBtNEXT").then([&] {
    EXPECT_FALSE(r.list.visible());
    EXPECT_TRUE(r.side_text.visible());
    EXPECT_FALSE(r.side_text.is_modal());
    EXPECT_EQ(r.side_text.tag, 1);
    EXPECT_EQ(r.rig.g->s.player_nation, NATION_JAPAN);
  });
  r.rig.run();
}

TEST(GameList, StartGameIsDisabledWhileTheBuildLacksTheNextWindow) {
  // ListRig is not used here because it registers the briefing. BR_SCEN of 1 shows that a row was
  // chosen, so the missing window alone accounts for the disabled button.
  testing::ScreenRig rig;
  rig.g->s.TIP_IGRE = GAME_SINGLE_MISSION;
  U04_SIDE list(rig.context());
  rig.ui.then([&] { list.show_modal(); }).click(150, 85).then([&] {
    EXPECT_EQ(rig.g->s.BR_SCEN, 1);
    EXPECT_FALSE(rig.ui.app().find_control("SBtNEXT")->usable());
  });
  rig.run();
}

TEST(GameList, BackToMenuClosesAndTheNextVisitStartsAfresh) {
  ListRig r(GAME_SINGLE_MISSION);
  r.open().then([&] { r.choose(3); }).click_on("SBtBACK").then([&] {
    EXPECT_FALSE(r.list.visible());
    // Changing the kind between visits shows that the list is read again on each opening, not kept
    // from the first.
    r.rig.g->s.TIP_IGRE = GAME_DEATH_MATCH;
  });
  r.open().then([&] {
    // The grid's cursor rests on row 1 although nothing is chosen, so the cursor alone must not
    // enable START GAME.
    EXPECT_EQ(r.grid().row(), 1);
    EXPECT_FALSE(r.start_enabled());
    EXPECT_EQ(r.text("lbCILJ1"), "");
    EXPECT_EQ(r.list.entries().size(), 23u);
  });
  r.rig.run();
}

TEST(GameList, AMissionWhoseMapCannotBeReadIsToldAndNotChosen) {
  ListRig r(GAME_SINGLE_MISSION);
  // Index 1 is record 2, the one in row 2. The first character of the map's file name is dropped
  // because the tree helpers take paths relative to the root, as in "BAZE/SCEN/SCENARIO.FLS".
  testing::remove_from_tree(r.rig.tree.root(), map_file_name(scenario_table()[1].map_number).substr(1));
  bool told = false;
  r.open()
      .then([&] { r.choose(2); })
      .then([&] {
        EXPECT_EQ(r.rig.ui.app().active_form()->name, "dialog");
        told = testing::shown_texts(r.rig.ui.app()).find("FATAL ERROR LOADING FILE") != std::string::npos;
      })
      .key(platform::KEY_ENTER)
      .then([&] {
        EXPECT_TRUE(told);
        EXPECT_EQ(r.rig.ui.app().active_form(), &r.list);
        EXPECT_FALSE(r.start_enabled());
      });
  r.rig.run();
}

TEST(GameList, ADamagedCatalogueIsToldAndListsNothing) {
  ListRig r(GAME_SINGLE_MISSION);
  testing::replace_in_tree(r.rig.tree.root(), "BAZE/SCEN/SCENARIO.FLS", "not a catalogue");
  r.open()
      .then([&] {
        EXPECT_EQ(r.rig.ui.app().active_form()->name, "dialog");
        EXPECT_NE(testing::shown_texts(r.rig.ui.app()).find("SCENARIO.FLS"), std::string::npos);
      })
      .key(platform::KEY_ENTER)
      .then([&] {
        EXPECT_TRUE(r.list.entries().empty());
        // The header row remains even when there are no records.
        EXPECT_EQ(r.grid().row_count, 1);
        EXPECT_FALSE(r.start_enabled());
      });
  r.rig.run();
}

// Every record of the catalogue, chosen in its list: its texts overlap
// neither each other nor the picture beside them.
TEST(GameList, EveryRecordsTextsFitBesideThePicture) {
  for (int kind : {GAME_DEATH_MATCH, GAME_SINGLE_MISSION, GAME_CAMPAIGN}) {
    // One list serves all rows of a kind, so texts left over from the row chosen before would also
    // be caught.
    ListRig r(kind);
    r.open();
    for (int row = 1; row <= int(names_of_kind(kind).size()); ++row) {
      // row is captured by value because the loop has moved on by the time run() performs the
      // step.
      r.rig.ui.then([&r, row] { r.choose(row); }).then([&r, kind, row] {
        const std::string name = r.list.entries()[std::size_t(row - 1)].name.str();
        const Rect picture = kind == GAME_CAMPAIGN ? kCampaignPicture : kMapPicture;
        EXPECT_EQ(testing::overlapping_texts(r.rig.ui.app()), "") << name;
        EXPECT_EQ(testing::texts_crossing(r.rig.ui.app(), picture), "") << name;
      });
    }
    r.rig.run();
  }
}

}  // namespace
}  // namespace thalvane
