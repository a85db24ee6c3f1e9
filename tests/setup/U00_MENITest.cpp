// The main menu as the program runs it, the main form of the run: the
// start-up state, the first activation that shows the loading screen once,
// the buttons enabled by the screens the build has, every button's road
// (the screens it opens stand in as plain forms), LOAD GAME of good and
// damaged saves, HELP on desktops that open the page or not, EXIT GAME;
// and its painting.
#include "setup/U00_MENI.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/MessageKinds.h"
#include "setup/AutosaveLabels.h"
#include "setup/Autosaves.h"
#include "setup/LoadGameDialog.h"
#include "setup/SavedGame.h"
#include "setup/StartUp.h"
#include "support/ScreenFixture.h"
#include "validate/TreeCopy.h"

namespace thalvane {
namespace {

using platform::testing::PlainForm;

TEST(StartUp, LeavesNoGameOpen) {
  testing::ScreenRig rig(1);
  GameState& s = rig.g->s;
  // These values all differ from the ones checked after start_up, so a field it left alone would
  // show.
  s.difficulty = ADMIRAL;
  s.PARE_JA = 120;
  s.PARE_PC = 80;
  s.GVREME = 9;
  s.help_panel_flag = s.fog_flag = 0;
  s.loading_screen_shown = s.graphics_loaded = 1;
  start_up(*rig.g);
  EXPECT_EQ(s.difficulty, CAPTAIN);
  EXPECT_EQ(s.PARE_JA, 0);
  EXPECT_EQ(s.PARE_PC, 0);
  EXPECT_EQ(s.GVREME, 0);
  EXPECT_EQ(s.BrBROD, 0);
  EXPECT_EQ(s.help_panel_flag, 1);
  EXPECT_EQ(s.fog_flag, 1);
  EXPECT_EQ(s.GFINALE, 1);
  EXPECT_EQ(s.loading_screen_shown, 0);
  EXPECT_EQ(s.graphics_loaded, 0);
  EXPECT_NE(rig.g->run_opponent_phase, nullptr) << "the computer plays every game of the run";
}

// A screen the menu opens, standing in for the real one: it notes how it was
// shown and closes when asked.
struct StandIn : PlainForm {
  // Each activation adds an entry, so a vector of one entry proves that the screen was activated
  // once. The handler holds this, so a StandIn must stay where it was built; Menu keeps each
  // behind a unique_ptr.
  StandIn(platform::Application& app, const char* form_name) : PlainForm(app, form_name) {
    on_activate = [this] { shown.push_back({is_modal(), tag}); };
  }
  struct Showing {
    bool modal;
    int tag;
    friend bool operator==(const Showing&, const Showing&) = default;
  };
  std::vector<Showing> shown;
};

// The menu on a rig whose graphics set is loaded, with stand-ins for the
// screens named; it runs as the main form.
struct Menu {
  // The order matters: start_up clears graphics_loaded, so setting the flag first would be undone
  // and the menu would try to load its graphics.
  explicit Menu(std::vector<Screen> present = {}, int record = 0) : rig(record) {
    start_up(*rig.g);
    rig.g->s.graphics_loaded = 1;  // as if the loading screen had run
    for (Screen s : present) add(s);
  }
  StandIn& add(Screen s) {
    // emplace keeps the form already there when a screen is added twice, so references handed out
    // earlier stay valid.
    auto& form = *stand_ins.emplace(s, std::make_unique<StandIn>(rig.ui.app(), "stand_in")).first->second;
    rig.screens.add(s, form);
    return form;
  }
  // at() throws for a screen that was not added, where operator[] would put in a null form.
  StandIn& stand_in(Screen s) { return *stand_ins.at(s); }
  platform::Application& app() { return rig.ui.app(); }
  // Counts the sounds asked of the recording audio, which is how the tests see that a button
  // clicked once.
  int clicks() { return int(rig.ui.backend().recording_audio().requests().size()); }
  void run() {
    U00_MENI menu(rig.context());
    rig.ui.run(menu);
  }

  // Declared before stand_ins, so it is destroyed after them: the forms were built on this rig's
  // application.
  testing::ScreenRig rig;
  std::map<Screen, std::unique_ptr<StandIn>> stand_ins;
};

TEST(MainMenu, FirstActivationShowsTheLoadingScreenOnce) {
  Menu m;
  StandIn& loading = m.add(Screen::LOADING);
  // Undoes what the constructor of Menu set, so the menu meets the state of a fresh start.
  m.rig.g->s.graphics_loaded = 0;
  // Does the loading screen's part. Both flags are set while it is being shown, so the menu finds
  // them set when it becomes active again.
  loading.on_show = [&] { m.rig.g->s.loading_screen_shown = m.rig.g->s.graphics_loaded = 1; };
  m.rig.ui.then([&] { EXPECT_EQ(loading.shown, (std::vector<StandIn::Showing>{{true, 0}})); loading.close(); })
      .wait(10)
      .then([&] { EXPECT_EQ(m.app().active_form()->name, "TF2_MENI"); })
      .click_on("sbtHELP")  // a button's message and back: no second loading screen
      .then([&] { EXPECT_EQ(loading.shown.size(), 1u); });
  m.run();
}

// Without a loading screen the menu loads the graphics set itself.
TEST(MainMenu, LoadsTheGraphicsItselfInABuildWithoutALoadingScreen) {
  Menu m;
  m.rig.g->s.graphics_loaded = 0;
  GraphicsSet set;
  // A context of its own, so that the test can look into the set the menu fills. No LOADING screen
  // was added to the rig, which leaves the loading to the menu.
  ScreenContext context{m.app(), *m.rig.g, set, m.rig.screens};
  U00_MENI menu(context);
  m.rig.ui.then([&] {
    EXPECT_EQ(m.rig.g->s.graphics_loaded, 1);
    EXPECT_EQ(set.flags.count(), 4);
  });
  // Not m.run(), which would build another menu on the rig's own context and leave set empty.
  m.rig.ui.run(menu);
}

TEST(MainMenu, AGraphicsSetThatCannotBeLoadedIsToldAndEndsTheProgram) {
  Menu m;
  m.rig.g->s.graphics_loaded = 0;
  const validate::testing::TreeCopy copy(THALVANE_DATA_DIR);
  copy.remove("BMP/ZASTAVE.BMP");
  // Points the game at the copy before the menu is built, so the loading looks for the picture
  // where it is missing.
  m.rig.g->base = platform::BaseDirectory(copy.root());
  GraphicsSet set;
  ScreenContext context{m.app(), *m.rig.g, set, m.rig.screens};
  U00_MENI menu(context);
  std::string told;
  // The text is taken down while the message is up and checked after the run. Enter closes the
  // message, and the menu must then end the program itself with status 1.
  m.rig.ui.then([&] { told = testing::shown_texts(m.app()); }).key(platform::KEY_ENTER);
  m.rig.ui.run(menu);
  EXPECT_NE(told.find("ZASTAVE.BMP"), std::string::npos) << told;
  EXPECT_EQ(m.app().exit_status(), 1);
}

// The enabled names are collected in this order and compared as a vector, so the lists in
// kEnableCases must follow it too.
const char* const kButtons[] = {"sbtMISSION", "sbtCAMPAIGN", "sbtDEATHMATCH", "sbtLOAD", "sbtHALL",
                                "sbtTUTOR",   "sbtHELP",     "sbtABOUT",      "sbtEXIT"};

struct EnableCase {
  const char* what;
  std::vector<Screen> present;
  std::vector<std::string> enabled;
};

// HELP and EXIT need no other screen. One window serves all three new-game buttons, LOAD is
// satisfied by either the briefing or the battle window, and ABOUT depends on the turn message
// screen.
const EnableCase kEnableCases[] = {
    {"no other screen", {}, {"sbtHELP", "sbtEXIT"}},
    {"the difficulty window", {Screen::DIFFICULTY}, {"sbtMISSION", "sbtCAMPAIGN", "sbtDEATHMATCH", "sbtHELP", "sbtEXIT"}},
    {"the battle window but no briefing", {Screen::BATTLE}, {"sbtLOAD", "sbtHELP", "sbtEXIT"}},
    {"the briefing", {Screen::BRIEFING}, {"sbtLOAD", "sbtHELP", "sbtEXIT"}},
    {"the others",
     {Screen::HALL_OF_FAME, Screen::TUTORIAL, Screen::TURN_MESSAGE},
     {"sbtHALL", "sbtTUTOR", "sbtHELP", "sbtABOUT", "sbtEXIT"}},
};

// gtest finds this by the argument's type, so it has to stand in the same namespace as EnableCase.
// A failing case is then reported by its description.
void PrintTo(const EnableCase& c, std::ostream* out) { *out << c.what; }

class MenuButtons : public ::testing::TestWithParam<EnableCase> {};

TEST_P(MenuButtons, AreEnabledOnlyForTheScreensTheBuildHas) {
  Menu m(GetParam().present);
  m.rig.ui.then([&] {
    std::vector<std::string> enabled;
    for (const char* name : kButtons) {
      if (m.app().find_control(name)->usable()) enabled.push_back(name);
    }
    EXPECT_EQ(enabled, GetParam().enabled);
  });
  m.run();
}

INSTANTIATE_TEST_SUITE_P(Builds, MenuButtons, ::testing::ValuesIn(kEnableCases));

struct GameCase {
  const char* button;
  int game_type;
  bool modal;
};

class NewGameButtons : public ::testing::TestWithParam<GameCase> {};

// The difficulty window opens at tag 0, modally but for a campaign.
TEST_P(NewGameButtons, SetTheGameTypeAndOpenTheDifficultyWindow) {
  const GameCase& c = GetParam();
  Menu m({Screen::DIFFICULTY});
  // Left over from an earlier game: the click must clear the flag, and must put BR_SCEN back to 1
  // except for a campaign, which keeps the 7.
  m.rig.g->s.mission_over = 1;
  m.rig.g->s.BR_SCEN = 7;
  m.stand_in(Screen::DIFFICULTY).tag = 1;  // as the side text leaves it
  m.rig.ui.click_on(c.button).then([&] {
    EXPECT_EQ(m.stand_in(Screen::DIFFICULTY).shown, (std::vector<StandIn::Showing>{{c.modal, 0}}));
    EXPECT_EQ(m.rig.g->s.TIP_IGRE, c.game_type);
    EXPECT_EQ(m.rig.g->s.BR_SCEN, c.game_type == GAME_CAMPAIGN ? 7 : 1);
    EXPECT_EQ(m.rig.g->s.mission_over, 0);
    EXPECT_EQ(m.clicks(), 1);
    m.stand_in(Screen::DIFFICULTY).close();
  });
  m.run();
}

// The last argument names each case after its button. gtest takes letters, digits and underscores
// in such names, which the button names keep to.
INSTANTIATE_TEST_SUITE_P(Kinds, NewGameButtons,
                         ::testing::Values(GameCase{"sbtMISSION", GAME_SINGLE_MISSION, true},
                                           GameCase{"sbtDEATHMATCH", GAME_DEATH_MATCH, true},
                                           GameCase{"sbtCAMPAIGN", GAME_CAMPAIGN, false}),
                         [](const auto& info) { return std::string(info.param.button); });

// A save of record `record` at `turn` in the rig's saves folder, written `minutes_ago`.
std::string write_save(const testing::ScreenRig& rig, int record, int turn, const char* name, int minutes_ago) {
  // A game apart from the rig's, so writing a save does not change the state that the menu is
  // later seen to load into.
  auto game = testing::game_on(rig.tree, record);
  std::string error;
  const auto file = saves_folder(game->base) / name;
  EXPECT_TRUE(save_game(game->s, turn, file, error)) << error;
  // Set after the save, which stamps the file with the present. Times minutes apart make the
  // newest-first order certain, where two quick saves could share a time.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                             std::chrono::minutes(minutes_ago));
  return file.filename().string();
}

// NEW CAMPAIGN first: the loaded game's own type wins (a single mission, 2).
TEST(MainMenuLoadGame, ListsTheSavesNewestFirstAndResumesTheChosenOneAtItsBriefing) {
  Menu m({Screen::BRIEFING, Screen::DIFFICULTY});
  // Written first and also the older one, 20 minutes against 5, so it must be listed second.
  write_save(m.rig, 1, 3, "prince of wales t3.sav", 20);
  write_save(m.rig, 2, 5, "second t5.sav", 5);
  m.rig.ui.click_on("sbtCAMPAIGN").then([&] { m.stand_in(Screen::DIFFICULTY).close(); }).click_on("sbtLOAD").then([&] {
    EXPECT_EQ(m.app().active_form()->caption, "Thalvane  load game");
    EXPECT_EQ(m.app().find_control("files")->shown_text(), "second t5.sav\nprince of wales t3.sav");
    testing::save_screenshot(m.app(), "U00_MENI load dialog");
  }).type("prince of wales t3.sav").key(platform::KEY_ENTER).then([&] {
    const GameState& s = m.rig.g->s;
    EXPECT_EQ(m.stand_in(Screen::BRIEFING).shown, (std::vector<StandIn::Showing>{{true, 0}}));
    EXPECT_EQ(s.TIP_IGRE, GAME_SINGLE_MISSION);
    EXPECT_EQ(s.GVREME, 3);
    EXPECT_EQ(s.game_loaded, 1);
    EXPECT_EQ(s.reload_flag, 1);
    EXPECT_EQ(s.scenario.name.str(), "PRINCE OF WALES");
    m.stand_in(Screen::BRIEFING).close();
  });
  m.run();
}

// The autosaves stand apart, by game, turn and time, above the player's own.
TEST(MainMenuLoadGame, ListsTheAutosavesApartAndResumesOneByItsLabel) {
  Menu m({Screen::BRIEFING});
  write_save(m.rig, 2, 5, "second t5.sav", 5);
  auto game = testing::game_on(m.rig.tree, 1);
  std::string error;
  const auto folder = autosave_folder(game->base);
  // Labels show the turn one higher than the number stored: 2 is listed as turn 3 and 6 as turn 7.
  ASSERT_TRUE(write_autosave(game->s, 2, folder, error)) << error;
  ASSERT_TRUE(write_autosave(game->s, 6, folder, error)) << error;
  const auto listed = labelled_autosaves(game->base);
  ASSERT_EQ(listed.size(), 2u);
  // Just the start is compared, since the time the autosave was written follows it.
  ASSERT_TRUE(listed[0].label.starts_with("PRINCE OF WALES, turn 7, ")) << listed[0].label;
  ASSERT_TRUE(listed[1].label.starts_with("PRINCE OF WALES, turn 3, ")) << listed[1].label;
  m.rig.ui.click_on("sbtLOAD").then([&] {
    // Both headings are lines of the same list: the autosaves stand under the first, the player's
    // saves under the second, shown by file name.
    EXPECT_EQ(m.app().find_control("files")->shown_text(), std::string(kAutosavesHeading) + "\n" + listed[0].label +
                                                               "\n" + listed[1].label + "\n" + kSavedGamesHeading +
                                                               "\nsecond t5.sav");
    testing::save_screenshot(m.app(), "U00_MENI load dialog with autosaves");
  }).type(listed[1].label).key(platform::KEY_ENTER).then([&] {
    EXPECT_EQ(m.rig.g->s.GVREME, 2) << "the older autosave";
    EXPECT_EQ(m.stand_in(Screen::BRIEFING).shown, (std::vector<StandIn::Showing>{{true, 0}}));
    m.stand_in(Screen::BRIEFING).close();
  });
  m.run();
}

TEST(MainMenuLoadGame, ResumesAtTheBattleWindowInABuildWithoutABriefing) {
  Menu m({Screen::BATTLE});
  write_save(m.rig, 1, 2, "game.sav", 1);
  m.rig.ui.click_on("sbtLOAD").type("game.sav").key(platform::KEY_ENTER).then([&] {
    // Unlike the briefing, the battle window is opened non-modally.
    EXPECT_EQ(m.stand_in(Screen::BATTLE).shown, (std::vector<StandIn::Showing>{{false, 0}}));
    m.stand_in(Screen::BATTLE).close();
  });
  m.run();
}

// A file the loader refuses is told with its message; the menu and the game
// stay as they were.
TEST(MainMenuLoadGame, ADamagedSaveIsRefusedAndTheGameStaysAsItWas) {
  Menu m({Screen::BRIEFING});
  const std::string name = write_save(m.rig, 1, 3, "damaged.sav", 1);
  // 4493 bytes: 80 whole records of 56 and 13 bytes of the next, so the file starts like a good
  // save and breaks off in the middle of a record.
  std::filesystem::resize_file(m.rig.tree.saves() / name, 56 * 80 + 13);
  GameState& s = m.rig.g->s;
  // start_up left CAPTAIN, so this is a value of the test's own that a half-done load could
  // overwrite.
  s.difficulty = ADMIRAL;
  // A copy, while s refers to the live state, so the two can be compared once the run is over.
  const GameState before = s;
  std::string told;
  // The first Enter confirms the name in the dialog and the second, further down, closes the
  // message, which brings the menu back to the front.
  m.rig.ui.click_on("sbtLOAD").type(name).key(platform::KEY_ENTER).then([&] {
    told = testing::shown_texts(m.app());
    testing::save_screenshot(m.app(), "U00_MENI damaged save");
  }).key(platform::KEY_ENTER).then([&] {
    EXPECT_EQ(m.app().active_form()->name, "TF2_MENI");
    EXPECT_TRUE(m.stand_in(Screen::BRIEFING).shown.empty());
  });
  m.run();
  EXPECT_NE(told.find("damaged.sav"), std::string::npos) << told;
  EXPECT_NE(told.find(kNotASavedGame.substr(0, 20)), std::string::npos) << told;
  EXPECT_EQ(s.difficulty, ADMIRAL);
  EXPECT_EQ(s.game_loaded, before.game_loaded);
  EXPECT_EQ(s.TIP_IGRE, before.TIP_IGRE);
  EXPECT_EQ(s.scenario.name.str(), before.scenario.name.str());
}

TEST(MainMenu, HelpOpensThePageOrSaysWhereItIs) {
  for (const bool opens : {true, false}) {
    Menu m;
    m.rig.ui.backend().recording_desktop().set_opens(opens);
    std::string told;
    // When the page opens there is no message, so told holds the menu's own texts, in which
    // help.htm does not occur.
    m.rig.ui.click_on("sbtHELP").then([&] { told = testing::shown_texts(m.app()); });
    // A message is up in this case alone, and it has to be closed for the run to go on.
    if (!opens) m.rig.ui.key(platform::KEY_ENTER);
    m.run();
    const auto& asked = m.rig.ui.backend().recording_desktop().requests();
    // The desktop is asked once in both cases; the message comes after the failed request, not in
    // place of it.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].target.find("help.htm"), std::string::npos);
    // An equality of two truths: the page's name is shown exactly when the desktop did not open
    // it, so a needless message fails as well as a missing one.
    EXPECT_EQ(told.find("help.htm") != std::string::npos, !opens) << told;
    EXPECT_EQ(m.clicks(), 1);
  }
}

// ABOUT, HALL OF FAME and TUTORIAL open their screens modally.
TEST(MainMenu, AboutHallOfFameAndTutorialOpenTheirScreens) {
  struct Case {
    const char* button;
    Screen screen;
    int tag;
  };
  // The hall of fame is opened with tag 1, the other two with 0.
  for (const Case& c : {Case{"sbtABOUT", Screen::TURN_MESSAGE, 0}, Case{"sbtHALL", Screen::HALL_OF_FAME, 1},
                        Case{"sbtTUTOR", Screen::TUTORIAL, 0}}) {
    Menu m({c.screen});
    m.rig.ui.click_on(c.button).then([&] {
      EXPECT_EQ(m.stand_in(c.screen).shown, (std::vector<StandIn::Showing>{{true, c.tag}})) << c.button;
      if (c.screen == Screen::TURN_MESSAGE) {
        // ABOUT shares its screen with the turn messages, so the kind must be set by the time the
        // screen is shown.
        EXPECT_EQ(m.rig.g->s.message_kind, MESSAGE_ABOUT);
      }
      m.stand_in(c.screen).close();
    });
    m.run();
    EXPECT_EQ(m.clicks(), 1) << c.button;
  }
}

TEST(MainMenu, ExitGameClosesTheBattleWindowAndEndsTheRun) {
  Menu m({Screen::BATTLE});
  bool battle_closed = false;
  StandIn& battle = m.stand_in(Screen::BATTLE);
  battle.placement = platform::FormPlacement::centered;  // beside the menu's buttons
  // Small enough to leave EXIT GAME uncovered; a window over the button would take the click.
  battle.set_client_size(200, 100);
  battle.on_close = [&] { battle_closed = true; };
  // Shown with show(), not modally, so the menu behind it still takes clicks. The step after the
  // click must not be reached, as the run has to end with it.
  m.rig.ui.then([&] { m.stand_in(Screen::BATTLE).show(); }).click_on("sbtEXIT").then([&] {
    ADD_FAILURE() << "the run goes on after EXIT GAME";
  });
  m.run();
  EXPECT_TRUE(battle_closed);
  EXPECT_EQ(m.app().exit_status(), 0);
}

TEST(MainMenu, PaintsItsPictureEmblemLogoAndVersion) {
  Menu m;
  m.rig.ui.then([&] {
    const auto& surface = m.app().surface();
    testing::save_screenshot(m.app(), "U00_MENI");
    const auto background = testing::generated_picture("BMP/MENI/uvod.bmp");
    // The same coordinates on both sides: the background is drawn from the top left corner at its
    // own size. The point lies away from the emblem and the logo, which start at (580, 85) and
    // (607, 215).
    EXPECT_EQ(surface.color_at(500, 560), background.color_at(500, 560));
    EXPECT_TRUE(testing::shows_picture_at(surface, testing::generated_picture("BMP/MENI/ZNAK.BMP"), 580, 85,
                                          platform::colors::white));
    EXPECT_TRUE(testing::shows_picture_at(surface, testing::generated_picture("BMP/MENI/LOGO.BMP"), 607, 215,
                                          platform::colors::white));
    const std::string texts = testing::shown_texts(m.app());
    for (const char* text : {"THALVANE", "Ver 2.22", "NEW MISSION", "NEW CAMPAIGN", "DEATH MATCH", "LOAD GAME",
                             "HALL OF FAME", "TUTORIAL", "HELP", "ABOUT", "EXIT GAME"}) {
      EXPECT_NE(texts.find(text), std::string::npos) << text;
    }
  });
  m.run();
}

}  // namespace
}  // namespace thalvane
