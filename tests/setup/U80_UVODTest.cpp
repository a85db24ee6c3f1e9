// The briefing as the game list opens it, modally, after a row was chosen:
// the mission built on its first activation and never again, its texts for
// a table of records, the kind of game above the flag, a campaign's medals,
// the quick-help panel, the roads to purchase, the tutorial, the picture
// screen and the battle window, a loaded game, damaged data, and every
// record's texts clear of each other.
#include "setup/U80_UVOD.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/gfx/ImageIO.h"
#include "setup/ChooseGame.h"
#include "support/ScreenFixture.h"
#include "support/TextLayoutChecks.h"
#include "support/TreeEdits.h"
#include "world/PlaceNames.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioTable.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Rect;
using platform::testing::PlainForm;
namespace colors = platform::colors;

// What the menu, the difficulty window and the game list leave behind for
// record n: the start-up state, the level and the chosen row.
void choose(Game& g, int record, int difficulty) {
  // The resets come first so that they cannot undo the level and the choice written after them.
  // This is a free function returning void because GoogleTest's ASSERT macros return from the
  // function they stand in and do not compile in a constructor. A failure therefore ends only
  // choose(), and the rig's constructor goes on.
  full_reset(g.s);
  economy_reset(g.s);
  g.s.difficulty = std::uint8_t(difficulty);
  const ScenarioFileResult file = read_scenario_file(g.base);
  ASSERT_TRUE(file.ok()) << file.error;
  const LoadResult chosen = choose_game(g, file.records, record);
  ASSERT_TRUE(chosen.ok) << chosen.message;
}

// The briefing over a plain form, with stand-ins for the windows it opens.
struct BriefingRig {
  // The briefing member already exists when the record is chosen here, so it has to take the
  // mission from the game state when it is opened, not when it is constructed.
  BriefingRig(int record, int difficulty) {
    choose(*rig.g, record, difficulty);
    rig.screens.add(Screen::BRIEFING, briefing);
  }
  // Adds a stand-in named form_name for screen.
  PlainForm& stand_in(Screen screen, const char* form_name) {
    // The reference is both returned to the test and registered with the screens, so the form must
    // never move. A deque keeps references to its elements valid when more are added at the end; a
    // vector could reallocate.
    PlainForm& form = stand_ins.emplace_back(rig.ui.app(), form_name);
    rig.screens.add(screen, form);
    return form;
  }
  platform::testing::UiDriver& open() {
    // Queues the opening. The step stays inside show_modal() until the briefing closes, while the
    // steps chained after it drive the window.
    return rig.ui.then([this] { briefing.show_modal(); });
  }
  std::string text(const char* control) { return rig.ui.app().find_control(control)->caption; }
  bool showing(const char* control) { return rig.ui.app().find_control(control)->showing(); }
  bool usable(const char* control) { return rig.ui.app().find_control(control)->usable(); }
  // Unit ids of a side run from base + 1 to base + kMaxSlots, so the base itself is not a slot.
  // Passing PLAYER_BASE or COMPUTER_BASE chooses the side.
  int units_in_play(int base) {
    int n = 0;
    for (int id = base + 1; id <= base + kMaxSlots; ++id) n += unit(rig.g->s, id).exists != 0;
    return n;
  }

  testing::ScreenRig rig;
  U80_UVOD briefing{rig.context()};
  std::deque<PlainForm> stand_ins;
};

// Counts exact matches only, so a pixel blended with the background does not count. The right and
// bottom edges are excluded.
int pixels_of(const Bitmap& surface, Rect r, platform::Color colour) {
  int n = 0;
  for (int y = r.y1; y < r.y2; ++y)
    for (int x = r.x1; x < r.x2; ++x) n += surface.color_at(x, y) == colour;
  return n;
}

// One record at one level, with the captions expected from it. The three thresholds go to lbT1 to
// lbT3 and the two restriction lines to lbREST1 and lbREST2; the colour is checked on lbT1 alone.
struct TextsCase {
  const char* what;
  int record;
  int difficulty;
  const char* objective;  // "{port}" stands for the place name of the escort's port
  std::array<const char*, 3> thresholds;
  std::array<const char*, 2> restriction;
  const char* points;
  const char* level;
  platform::Color threshold_colour;
};

void PrintTo(const TextsCase& c, std::ostream* out) { *out << c.what; }

class BriefingTexts : public ::testing::TestWithParam<TextsCase> {};

TEST_P(BriefingTexts, ShowTheMissionAsLoadedAtItsLevel) {
  const TextsCase& c = GetParam();
  BriefingRig r(c.record, c.difficulty);
  r.open().then([&] {
    EXPECT_EQ(r.text("LbIMEsc"), scenario_table()[std::size_t(c.record - 1)].name.str());
    EXPECT_EQ(r.text("LBtextOBJ1"), "OBJECTIVE: ");
    EXPECT_EQ(r.text("LBtextOBJ2"), "");
    std::string objective = c.objective;
    // The port is read from the loaded state, not from the catalogue, so this also checks that the
    // victory conditions reached the game state. The 6 is the length of "{port}".
    if (const auto at = objective.find("{port}"); at != std::string::npos) {
      objective.replace(at, 6, place_name(r.rig.g->s, r.rig.g->s.victory[1].escort_port));
    }
    EXPECT_EQ(r.text("lbCILJ1"), objective);
    EXPECT_EQ(r.text("lbCILJ2"), "");
    // The control names count from 1 and the array from 0, so i = 0 checks lbT1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.text(("lbT" + std::to_string(i + 1)).c_str()), c.thresholds[i]);
    EXPECT_EQ(r.text("lbREST1"), c.restriction[0]);
    EXPECT_EQ(r.text("lbREST2"), c.restriction[1]);
    EXPECT_EQ(r.text("lbPP"), c.points);
    EXPECT_EQ(r.text("lbLEV"), c.level);
    EXPECT_EQ(r.text("LBvreme"), "1. TURN");
    // The colour cannot be read from the caption, so the pixels inside the label's rectangle are
    // counted. More than 5 in the exact colour shows that the line was drawn in it.
    const Rect line = r.rig.ui.app().find_control("lbT1")->rect_on_surface();
    EXPECT_GT(pixels_of(r.rig.ui.app().surface(), line, c.threshold_colour), 5) << c.what;
    EXPECT_EQ(testing::overlapping_texts(r.rig.ui.app()), "");
    testing::save_screenshot(r.rig.ui.app(), std::string("U80_UVOD ") + c.what);
  });
  r.rig.run();
}

// The cases cover thresholds given in turns, in ports, in escorted ships and as bare numbers.
// Record 1's first threshold, 10 TURNS, is also the time the game list shows for it, whereas for
// record 65 the list's 62 TURNS is the second threshold here. Each record may appear only once,
// because its number makes the test name and GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(
    Records, BriefingTexts,
    ::testing::Values(
        TextsCase{"one ship to sink, cadet", 1, CADET, "Eliminate 1 enemy Heavy Battleship",
                  {"10 TURNS", "12 TURNS", "15 TURNS"}, {"None", ""}, "150 PP", "CADET", colors::yellow},
        TextsCase{"four ships to sink", 3, CAPTAIN, "Eliminate 4 enemy Frigates", {"7 TURNS", "9 TURNS", "12 TURNS"},
                  {"None", ""}, "60 PP", "CAPTAIN", colors::red},
        TextsCase{"ports to hold, admiral", 10, ADMIRAL, "Defend your major ports for 10 turns",
                  {"6 FRIENDLY PORTS", "5 FRIENDLY PORTS", "4 FRIENDLY PORTS"}, {"None", ""}, "0 PP", "ADMIRAL",
                  colors::yellow},
        TextsCase{"convoy with bad weather", 9, CAPTAIN, "Escort your 4 Transporters to the Port {port} in 16 turns",
                  {"5 ESCORTED SHIPS", "4 ESCORTED SHIPS", "3 ESCORTED SHIPS"},
                  {"Bad weather:", "Carriers and planes can not operate"}, "80 PP", "CAPTAIN", colors::red},
        TextsCase{"transports to sink", 23, ADMIRAL, "Destroy as many as possible enemy transporters in 14 turns",
                  {"8", "6", "4"}, {"None", ""}, "100 PP", "ADMIRAL", colors::red},
        TextsCase{"free hunt", 65, CAPTAIN, "Destroy all enemy units.", {"5 TURNS", "62 TURNS", "82 TURNS"},
                  {"", "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS"}, "2300 PP", "CAPTAIN", colors::red},
        TextsCase{"not a free hunt", 74, CAPTAIN, "Destroy all enemy units.", {"20 TURNS", "40 TURNS", "55 TURNS"},
                  {"Storm ocean:", "Submarines can not operate."}, "1500 PP", "CAPTAIN", colors::red}),
    [](const auto& info) { return "record_" + std::to_string(info.param.record); });

// The game list's tests have a struct of the same name; the unnamed namespace keeps the two apart
// when both files are linked into one program.
struct KindCase {
  const char* what;
  int record;
  const char* above_flag;  // nullptr: nothing shown there
  bool campaign_score;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class BriefingKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BriefingKinds, ShowTheKindOfGameAboveTheFlag) {
  const KindCase& c = GetParam();
  BriefingRig r(c.record, CAPTAIN);
  r.open().then([&] {
    const GameState& s = r.rig.g->s;
    // nullptr means that the label must be hidden. The caption is compared only when there is one,
    // since a string must not be compared with a null pointer.
    EXPECT_EQ(r.showing("LbIMEkamp"), c.above_flag != nullptr);
    if (c.above_flag) {
      EXPECT_EQ(r.text("LbIMEkamp"), c.above_flag);
    }
    EXPECT_EQ(r.showing("lbKSC"), c.campaign_score);
    const Bitmap flag = testing::generated_graphics_set().flags.picture(s.player_nation - 1);
    const Bitmap& surface = r.rig.ui.app().surface();
    // A single pixel is sampled: point (26, 16) of the flag, whose corner is at (21, 40), falls on
    // (47, 56) of the window.
    EXPECT_EQ(surface.color_at(21 + 26, 40 + 16), flag.color_at(26, 16));
    testing::save_screenshot(r.rig.ui.app(), std::string("U80_UVOD ") + c.what);
  });
  r.rig.run();
}

// The campaign is the only case that expects a score line, and its name takes the place of a kind
// such as DEATH MATCH.
INSTANTIATE_TEST_SUITE_P(Kinds, BriefingKinds,
                         ::testing::Values(KindCase{"death match", 59, "DEATH MATCH", false},
                                           KindCase{"single mission", 2, nullptr, false},
                                           KindCase{"campaign", 52, "ROYAL NAVY", true}),
                         [](const auto& info) { return std::to_string(info.param.record); });

TEST(Briefing, ACampaignMissionShowsTheScoreAndAMedalForEveryMissionWon) {
  BriefingRig r(51, ADMIRAL);  // KRIEGSMARINE
  // The results are written after the rig has chosen the campaign, which would otherwise overwrite
  // them, and before the briefing opens and draws them.
  CampaignRecord& campaign = r.rig.g->s.campaign;
  campaign.score = 1234;
  campaign.missions[1].result = RESULT_MAJOR_VICTORY;
  campaign.missions[2].result = RESULT_MINOR_VICTORY;
  campaign.missions[7].result = RESULT_VICTORY;
  campaign.missions[3].result = RESULT_DEFEAT;
  r.open().then([&] {
    const GameState& s = r.rig.g->s;
    // Record 51 is the campaign, but BR_SCEN names the mission to be played, so it holds 30 here.
    EXPECT_EQ(s.BR_SCEN, 30) << "the campaign's first mission, SKAGERRAK";
    EXPECT_EQ(s.player_nation, NATION_GERMANY);
    EXPECT_EQ(r.text("LbIMEkamp"), "KRIEGSMARINE");
    EXPECT_EQ(r.text("lbKSC"), "Current Campaign Score: 1234");
    EXPECT_EQ(r.text("lbLEV"), "ADMIRAL");
    Bitmap sheet;
    std::string error;
    ASSERT_TRUE(platform::load_image(r.rig.tree.root() / "BMP/MR_MED.BMP", "", sheet, error)) << error;
    const Bitmap& surface = r.rig.ui.app().surface();
    // Entry k stands in row (k - 1) div 5, column (k - 1) mod 5 of the grid.
    const auto medal_at = [&](int k, int result) {
      // The expected medal is made with the same scaled copy, from 70 by 100 down to 22 by 31, so
      // the comparison can be exact. The result's value picks the medal: the sheet's columns are
      // 71 pixels apart, and a higher value lies further left.
      Bitmap expected(22, 31);
      platform::Canvas(expected).copy_rect({0, 0, 22, 31}, sheet, platform::rect_at(71 * (3 - result), 0, 70, 100));
      // Places are 24 pixels apart across and 33 down, 2 more than a medal's size. Entry 7 gives
      // column 6 % 5 = 1 and row 6 / 5 = 1, so its corner is at (61, 193).
      const int left = 37 + 24 * ((k - 1) % 5), top = 160 + 33 * ((k - 1) / 5);
      for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 22; ++x)
          if (surface.color_at(left + x, top + y) != expected.color_at(x, y)) return false;
      return true;
    };
    EXPECT_TRUE(medal_at(1, RESULT_MAJOR_VICTORY));
    EXPECT_TRUE(medal_at(2, RESULT_MINOR_VICTORY));
    EXPECT_TRUE(medal_at(7, RESULT_VICTORY));
    // Every medal is tried at both places, because an unwanted one could be of any kind.
    for (int result : {RESULT_MAJOR_VICTORY, RESULT_VICTORY, RESULT_MINOR_VICTORY}) {
      EXPECT_FALSE(medal_at(3, result)) << "a defeat leaves its place empty";
      EXPECT_FALSE(medal_at(4, result)) << "a mission not played leaves its place empty";
    }
    testing::save_screenshot(r.rig.ui.app(), "U80_UVOD campaign medals");
  });
  r.rig.run();
}

TEST(Briefing, TheFirstActivationBuildsTheMissionAndReturningFromPurchaseBuildsNothing) {
  BriefingRig r(22, CAPTAIN);  // SINGAPORE: one port gun a computer port
  PlainForm& purchase = r.stand_in(Screen::PURCHASE, "TF05_KUPI");
  // Holds a full copy of the state taken after the first activation, against which the state after
  // the purchase is compared.
  GameState built;
  r.open()
      .then([&] {
        const GameState& s = r.rig.g->s;
        EXPECT_EQ(s.mission_prepared, 1);
        // A unit that stands on the map has an X other than 0.
        EXPECT_NE(unit(s, kFirstUnitId).X, 0) << "the player's fleet is on the map";
        EXPECT_GT(r.units_in_play(COMPUTER_BASE), 0);
        // Br_PC_BROD is the number of computer units, and the guns are counted among them.
        // Building the mission twice would add guns and raise that number, which is what the later
        // comparison looks for.
        int guns = 0;
        for (int id = COMPUTER_BASE + 1; id <= COMPUTER_BASE + s.Br_PC_BROD; ++id)
          guns += is_port_artillery(unit(s, id).TIP);
        EXPECT_GT(guns, 0) << "the port guns are placed";
        EXPECT_NE(r.rig.g->run_opponent_phase, nullptr) << "the computer will play its phase";
        built = s;
        EXPECT_TRUE(r.usable("SBTproduct"));
      })
      .click_on("SBTproduct")
      .then([&] {
        EXPECT_FALSE(r.briefing.visible()) << "the briefing closes for the purchase screen";
        EXPECT_TRUE(purchase.visible());
        // The purchase screen spends points and goes on to the briefing.
        r.rig.g->s.PARE_JA -= 40;
        purchase.close();
        r.briefing.show();
      })
      .then([&] {
        const GameState& s = r.rig.g->s;
        EXPECT_EQ(s.Br_PC_BROD, built.Br_PC_BROD) << "no more port guns";
        EXPECT_EQ(s.BrBROD, built.BrBROD);
        // Compares the position of every unit of both sides, so a second placement of the fleets
        // would show even if the counts agreed.
        for (int id = kFirstUnitId; id <= kLastUnitId; ++id) {
          EXPECT_EQ(unit(s, id).X, unit(built, id).X) << id;
          EXPECT_EQ(unit(s, id).Y, unit(built, id).Y) << id;
        }
        EXPECT_EQ(r.text("lbPP"), std::to_string(built.PARE_JA - 40) + " PP") << "the points as the purchase left them";
      });
  r.rig.run();
}

TEST(Briefing, PurchaseAndTutorialAreDisabledWhileTheBuildLacksThem) {
  BriefingRig r(2, CAPTAIN);
  r.open().then([&] {
    EXPECT_TRUE(r.showing("SBTproduct"));
    EXPECT_FALSE(r.usable("SBTproduct"));
    EXPECT_FALSE(r.usable("sbtTUTOR"));
    EXPECT_TRUE(r.usable("SBTok"));
  });
  r.rig.run();
}

TEST(Briefing, TheTutorialOpensModallyAndReturnsToTheBriefing) {
  BriefingRig r(2, CAPTAIN);
  PlainForm& tutorial = r.stand_in(Screen::TUTORIAL, "TF_TUTOR");
  bool shown = false;
  // The tutorial closes itself so that the modal call returns to the briefing. The flag becomes
  // true only if the window was activated and was modal at that moment.
  tutorial.on_activate = [&] {
    shown = tutorial.is_modal();
    tutorial.close();
  };
  r.open().click_on("sbtTUTOR").then([&] {
    EXPECT_TRUE(shown);
    EXPECT_TRUE(r.briefing.is_active());
  });
  r.rig.run();
}

struct OkCase {
  const char* what;
  bool has_picture, has_battle;
  std::vector<std::string> shown;  // the windows shown, in order
};

void PrintTo(const OkCase& c, std::ostream* out) { *out << c.what; }

class BriefingOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(BriefingOk, LeadsANewMissionOnToThePictureScreenAndTheBattle) {
  const OkCase& c = GetParam();
  BriefingRig r(2, CAPTAIN);
  std::vector<std::string> shown;
  if (c.has_picture) {
    PlainForm& picture = r.stand_in(Screen::PICTURE, "TF44_JPG");
    picture.on_activate = [&] {
      shown.push_back(picture.is_modal() ? "picture, modal" : "picture");
      picture.close();
    };
  }
  if (c.has_battle) {
    PlainForm& battle = r.stand_in(Screen::BATTLE, "TF1_GLAVNI");
    battle.on_show = [&] { shown.push_back(battle.is_modal() ? "battle, modal" : "battle"); };
  }
  r.open().click_on("SBTok").then([&] {
    // Comparing the whole list checks the order as well as which windows appeared. With neither
    // window registered it stays empty, and the briefing must still close.
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(r.briefing.visible());
  });
  r.rig.run();
}

INSTANTIATE_TEST_SUITE_P(Builds, BriefingOk,
                         ::testing::Values(OkCase{"both", true, true, {"picture, modal", "battle"}},
                                           OkCase{"no picture screen", false, true, {"battle"}},
                                           OkCase{"neither", false, false, {}}),
                         [](const auto& info) { return std::to_string(info.index); });

// All three windows are registered, so the missing purchase button and the skipped picture screen
// come from game_loaded and not from a lack of windows. OK clears that flag on its way to the
// battle.
TEST(Briefing, ALoadedGameShowsItsTurnOffersNoPurchaseAndResumes) {
  testing::ScreenRig rig(7, CAPTAIN);  // a game set up and then saved at turn 7
  // GVREME holds the turn. It is set apart from the rig's first argument, which only happens to be
  // 7 too: the next test passes 2 and sets turn 5.
  rig.g->s.GVREME = 7;
  rig.g->s.game_loaded = 1;
  U80_UVOD briefing(rig.context());
  PlainForm battle(rig.ui.app(), "TF1_GLAVNI"), picture(rig.ui.app(), "TF44_JPG"), purchase(rig.ui.app(), "TF05_KUPI");
  // The pairs hold pointers so that the forms themselves are not copied into the list.
  for (auto [screen, form] :
       {std::pair{Screen::BATTLE, &battle}, {Screen::PICTURE, &picture}, {Screen::PURCHASE, &purchase}}) {
    rig.screens.add(screen, *form);
  }
  rig.ui.then([&] { briefing.show_modal(); })
      .then([&] {
        EXPECT_EQ(rig.ui.app().find_control("LBvreme")->caption, "7. TURN");
        EXPECT_FALSE(rig.ui.app().find_control("SBTproduct")->showing());
        testing::save_screenshot(rig.ui.app(), "U80_UVOD loaded game");
      })
      .click_on("SBTok")
      .then([&] {
        EXPECT_EQ(rig.g->s.game_loaded, 0);
        EXPECT_TRUE(battle.visible());
        EXPECT_FALSE(picture.visible());
      });
  rig.run();
}

// Here game_loaded is not set and the battle window is already open beneath. The briefing is shown
// without being modal, and OK must uncover the battle, not start it again.
TEST(Briefing, DuringAGameOkOnlyClosesOverTheBattleWindow) {
  testing::ScreenRig rig(2, CAPTAIN);
  rig.g->s.GVREME = 5;
  U80_UVOD briefing(rig.context());
  PlainForm battle(rig.ui.app(), "TF1_GLAVNI");
  rig.screens.add(Screen::BATTLE, battle);
  rig.ui.then([&] { battle.show(); })
      .then([&] { briefing.show(); })
      .then([&] { EXPECT_EQ(rig.ui.app().find_control("LBvreme")->caption, "5. TURN"); })
      .click_on("SBTok")
      .then([&] {
        EXPECT_FALSE(briefing.visible());
        EXPECT_TRUE(battle.is_active());
      });
  rig.run();
}

TEST(Briefing, TheQuickHelpClosesForTheRestOfTheRun) {
  BriefingRig r(2, CAPTAIN);
  r.open()
      .then([&] {
        EXPECT_TRUE(r.showing("pnHELP"));
        testing::save_screenshot(r.rig.ui.app(), "U80_UVOD quick help");
      })
      .click_on("lbCLOSEHELP")
      .then([&] {
        EXPECT_FALSE(r.showing("pnHELP"));
        EXPECT_EQ(r.rig.g->s.help_panel_flag, 0);
        // Closing lets the first show_modal() return, so that the second opening, queued below,
        // can take place. The panel stays away then because help_panel_flag is kept in the game
        // state, not in the window.
        r.briefing.close();
      });
  r.open().then([&] { EXPECT_FALSE(r.showing("pnHELP")); });
  r.rig.run();
}

struct DamageCase {
  const char* what;
  const char* file;      // below the base directory
  const char* contents;  // nullptr: the file is taken away
  const char* told;      // a piece of the message
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.what; }

class BriefingDamage : public ::testing::TestWithParam<DamageCase> {};

// The files are damaged after the rig's constructor has chosen the record, so the choice succeeds
// and the failure arises when the briefing builds the mission.
TEST_P(BriefingDamage, AMissionThatCannotBeBuiltIsToldAndLeftForTheMenu) {
  const DamageCase& c = GetParam();
  BriefingRig r(2, CAPTAIN);  // HEAVY CRUISER, a British mission on map 181
  if (c.contents)
    testing::replace_in_tree(r.rig.tree.root(), c.file, c.contents);
  else
    testing::remove_from_tree(r.rig.tree.root(), c.file);
  bool returned = false;
  r.rig.ui
      .then([&] {
        r.briefing.show_modal();
        // Reached only when show_modal() has returned. This is why the test queues its own step in
        // place of open(): it proves that the briefing closed by itself once the message was
        // dismissed.
        returned = true;
      })
      .then([&] {
        EXPECT_EQ(r.rig.ui.app().active_form()->name, "dialog");
        EXPECT_NE(testing::shown_texts(r.rig.ui.app()).find(c.told), std::string::npos) << c.told;
      })
      .key(platform::KEY_ENTER)
      .then([&] {
        EXPECT_TRUE(returned) << "the briefing has closed";
        const GameState& s = r.rig.g->s;
        // The flag must stay 0, since a value of 1 would make a later activation take the mission
        // as built. Units and points must be gone as well, so that nothing of the attempt is left
        // behind.
        EXPECT_EQ(s.mission_prepared, 0);
        EXPECT_EQ(r.units_in_play(PLAYER_BASE) + r.units_in_play(COMPUTER_BASE), 0) << "no half-built mission";
        EXPECT_EQ(s.PARE_JA, 0);
      });
  r.rig.run();
}

// Each case breaks a different input of the mission: two files keep their place with unusable
// contents, and two are taken away. The text sought is the file's name, except for the map, where
// it is the general loading message.
INSTANTIATE_TEST_SUITE_P(
    Files, BriefingDamage,
    ::testing::Values(DamageCase{"fleets", "BAZE/TAKT.TXT", "83 damaged\n1 2 3\n", "TAKT.TXT"},
                      DamageCase{"map", "BAZE/ZEM/F181_OST.TXT", nullptr, "FATAL ERROR LOADING FILE"},
                      DamageCase{"ship names", "BAZE/IME/F30_NBRI.TXT", nullptr, "F30_NBRI.TXT"},
                      DamageCase{"terrain textures", "BMP/MR_TEX.BMP", "not a picture", "MR_TEX.BMP"}),
    [](const auto& info) { return std::to_string(info.index); });

// Every mission and death match of the catalogue (their scenarios are also
// the campaigns' missions), and the four campaigns: the texts stand clear
// of each other and inside the window.
TEST(Briefing, EveryRecordsTextsFit) {
  for (const ScenarioRecord& record : scenario_table()) {
    BriefingRig r(record.number, CADET);
    // Marks the mission as already built, so that the first activation skips placing the fleets.
    // Campaign records go through the full activation.
    if (record.kind != GAME_CAMPAIGN) r.rig.g->s.mission_prepared = 1;  // the texts need no fleets
    r.open().then([&] {
      EXPECT_EQ(testing::overlapping_texts(r.rig.ui.app()), "") << record.name.str();
      // The empty rectangle stands for no picture to avoid, which leaves the window's own edges as
      // the limit.
      EXPECT_EQ(testing::texts_crossing(r.rig.ui.app(), {}), "") << record.name.str();
    });
    r.rig.run();
  }
}

}  // namespace
}  // namespace thalvane
