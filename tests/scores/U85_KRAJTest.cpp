// The mission end screen as the game shows it, opened by the end of the
// battle: each outcome's picture, texts, medal and losses table; the name for
// the hall of fame; back to the menu or on to a campaign's next briefing.
#include "scores/U85_KRAJ.h"

#include <gtest/gtest.h>

#include "battle/U75_PORUKA.h"
#include "rules/EndMission.h"
#include "rules/Ranks.h"
#include "scores/ScoresScreens.h"
#include "setup/PrepareMission.h"
#include "world/HallOfFameFile.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioQueries.h"

namespace thalvane::testing {
namespace {

namespace colors = platform::colors;

// The mission end screen of a game started from record, with the turn
// message window and stand-ins for the hall of fame and the briefing (both
// close at once; the briefing builds its mission first, as on its first
// activation).
struct MissionEndRig {
  explicit MissionEndRig(int record)
      : rig(record),
        end(rig.context()),
        message(rig.context()),
        view(*rig.g->clock, rig.screens),
        hall(rig.ui.app(), "hall"),
        briefing(rig.ui.app(), "briefing") {
    rig.g->view = &view;
    rig.screens.add(Screen::MISSION_END, end);
    rig.screens.add(Screen::TURN_MESSAGE, message);
    rig.screens.add(Screen::HALL_OF_FAME, hall);
    rig.screens.add(Screen::BRIEFING, briefing);
    hall.act = [this](StandIn& f) {
      hall_table = f.tag;
      f.close();
    };
    briefing.act = [this](StandIn& f) {
      built = build_mission(*rig.g);
      f.close();
    };
  }
  GameState& s() { return rig.g->s; }
  platform::Application& app() { return rig.ui.app(); }
  // Ends the mission with result, as the rules do, once the steps before have run.
  platform::testing::UiDriver& end_with(int result) {
    return rig.ui.then([this, result] {
      s().mission_over = 1;
      s().mission_result = static_cast<std::uint8_t>(result);
      EndMission(*rig.g);
    });
  }
  bool showing(const char* control) { return testing::showing(app(), control); }

  ScreenRig rig;
  U85_KRAJ end;
  U75_PORUKA message;
  BattleEndView view;
  StandIn hall, briefing;
  int hall_table = 0;
  SetupResult built;
};

struct OutcomeCase {
  const char* what;
  int record, result;
  const char* background;
  const char* outcome;
  bool rank;
  platform::Color color;
  int medal_column;  // -1: none
  bool asks_name;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.what; }

const OutcomeCase kOutcomes[] = {
    {"victory, Japan", 1, RESULT_VICTORY, "POBjap.JPG", "VICTORY", true, colors::yellow, 1, true},
    {"major victory, Germany", 12, RESULT_MAJOR_VICTORY, "POBnem.JPG", "MAJOR VICTORY", true, colors::navy, 0, true},
    {"minor victory, United States", 7, RESULT_MINOR_VICTORY, "POBusa.JPG", "MINOR VICTORY", true, colors::yellow, 2,
     true},
    {"defeat, Great Britain", 9, RESULT_DEFEAT, "PORAZ.JPG", "DEFEAT", true, colors::navy, -1, false},
    {"aborted, Germany", 6, RESULT_ABORTED, "GOTOVSCHAR.JPG", "MISSION ABORTED", false, colors::navy, -1, false},
};

class MissionEndOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(MissionEndOutcome, PictureTextsMedalAndLosses) {
  const OutcomeCase& c = GetParam();
  MissionEndRig r(c.record);
  r.s().BOD = 180;
  r.s().losses.entries[0] = {43, 1};
  r.s().losses.entries[1] = {56, 2};
  r.s().losses.count = 2;
  const int nation = r.s().player_nation;
  r.end_with(c.result).then([&] {
    const platform::Bitmap& surface = r.app().surface();
    testing::save_screenshot(r.app(), std::string("U85_KRAJ ") + c.what);
    EXPECT_TRUE(r.end.is_active());
    EXPECT_TRUE(shown(r.app(), c.outcome)) << c.what;
    EXPECT_EQ(shown(r.app(), "RANK: "), c.rank) << c.what;
    EXPECT_EQ(shown(r.app(), "SCORE: "), c.rank) << c.what;
    EXPECT_EQ(shown(r.app(), "DESTROYED UNITS"), c.result != RESULT_ABORTED) << "the losses table";
    EXPECT_EQ(shown(r.app(), "DE:1") && shown(r.app(), "CH:1"), c.result != RESULT_ABORTED) << c.what;
    const platform::Bitmap background = tree_picture(r.rig.tree, std::string("BMP/MENI/") + c.background);
    EXPECT_EQ(surface.color_at(600, 200), background.color_at(597, 197)) << c.background;
    const platform::Bitmap flag = generated_graphics_set().flags.picture(nation - 1);
    EXPECT_TRUE(shows_at(surface, flag, 370, 5)) << "the player's flag";
    const platform::Control* text = r.app().find_control("lbTEXT");
    EXPECT_EQ(text->font.color, c.color) << c.what;
    if (c.medal_column >= 0) {
      const platform::Bitmap sheet = tree_picture(r.rig.tree, "BMP/MR_MED.BMP");
      const int row = nation == NATION_GERMANY || nation == NATION_JAPAN ? 1 : 0;
      EXPECT_EQ(surface.color_at(362 + 35, 190 + 60), sheet.color_at(71 * c.medal_column + 35, 101 * row + 60));
    }
  }).click_on("SBtOK").then([&] {
    EXPECT_EQ(r.showing("edIME"), c.asks_name) << c.what;
    EXPECT_EQ(r.end.visible(), c.asks_name) << "without a name to ask, OK leaves the screen";
  });
  r.rig.run();
  EXPECT_EQ(r.view.ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MissionEndOutcome, ::testing::ValuesIn(kOutcomes));

// A won mission's score enters the mission table under the name typed; the
// hall of fame opens on that table; the second OK (Enter) goes back to the menu.
TEST(MissionEnd, NameEnteredIntoTheHallOfFame) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  for (const Case c : {Case{"Fifteen chars..", true}, {"Sixteen chars...", false}}) {
    MissionEndRig r(1);
    r.s().BOD = 300;
    std::uint16_t score = 0;
    r.end_with(RESULT_VICTORY).then([&] { score = r.s().BOD; }).click_on("SBtOK").then([&] {
      EXPECT_TRUE(r.showing("edIME"));
      EXPECT_FALSE(r.showing("SBtOK"));
      EXPECT_TRUE(r.app().find_control("edIME")->focused());
      EXPECT_EQ(r.app().find_control("edIME")->caption, "") << "the edit is shown empty";
      EXPECT_TRUE(shown(r.app(), "Enter your name:"));
    }).type(c.typed).key(platform::KEY_ENTER).then([&] {
      testing::save_screenshot(r.app(), std::string("U85_KRAJ name ") + (c.accepted ? "accepted" : "too long"));
      EXPECT_EQ(shown(r.app(), "Maximum 15 characters"), !c.accepted);
    });
    if (!c.accepted) r.rig.ui.key(platform::KEY_ENTER);  // the message's OK
    r.rig.ui.then([&] {
      EXPECT_EQ(r.showing("edIME"), !c.accepted) << "a name too long keeps the edit open";
      EXPECT_EQ(r.showing("SBttOK2"), c.accepted);
      EXPECT_EQ(r.hall_table, c.accepted ? GAME_SINGLE_MISSION : 0) << "the hall of fame on the mission table";
    });
    // The second OK, by Enter as by a click.
    if (c.accepted) r.rig.ui.key(platform::KEY_ENTER).then([&] { EXPECT_FALSE(r.end.visible()); });
    r.rig.run();
    const HallOfFameFileResult table = read_hall_of_fame(r.rig.g->base, GAME_SINGLE_MISSION);
    ASSERT_TRUE(table.ok()) << table.error;
    EXPECT_EQ(table.table[0].name.str(), c.accepted ? c.typed : "") << c.typed;
    EXPECT_EQ(table.table[0].score, c.accepted ? score : 0);
    if (c.accepted) {
      EXPECT_EQ(r.s().player_nation, 0) << "the economy reset after a single mission";
      EXPECT_EQ(r.s().PARE_JA, 0);
    }
  }
}

TEST(MissionEnd, ScoreBelowTheTableAsksNoName) {
  MissionEndRig r(1);
  HallOfFameTable full{};
  for (HallOfFameRecord& e : full) {
    e = {};
    e.name.set("Best");
    e.nation = NATION_USA;
    e.game_type = GAME_SINGLE_MISSION;
    e.score = 60000;
    e.victories = 1;
    e.rank = 16;
  }
  std::string error;
  ASSERT_TRUE(write_hall_of_fame(r.rig.g->base, GAME_SINGLE_MISSION, full, error)) << error;
  r.end_with(RESULT_MAJOR_VICTORY).click_on("SBtOK").then([&] {
    EXPECT_FALSE(r.end.visible());
    EXPECT_EQ(r.hall.activations, 0);
  });
  r.rig.run();
}

// After a defeat a click anywhere on the screen goes back to the menu.
TEST(MissionEnd, DefeatEndsWithAClickAnywhere) {
  MissionEndRig r(1);
  r.end_with(RESULT_DEFEAT).click(600, 200).then([&] {
    EXPECT_FALSE(r.end.visible());
    EXPECT_EQ(r.s().TIP_IGRE, GAME_SINGLE_MISSION);
    EXPECT_EQ(r.s().player_nation, 0);
  });
  r.rig.run();
}

// A won mission of a campaign moves it on: no name yet, the next mission
// announced by name, its briefing with the points carried over.
TEST(MissionEnd, CampaignGoesOnToItsSecondMission) {
  MissionEndRig r(53);  // IMPERIAL NAVY: its first mission, then PRINCE OF WALES
  r.s().BOD = 200;
  r.s().PARE_JA = 123;
  std::uint16_t score = 0;
  r.end_with(RESULT_VICTORY).then([&] {
    score = r.s().BOD;
    testing::save_screenshot(r.app(), "U85_KRAJ campaign goes on");
    EXPECT_TRUE(shown(r.app(), "MISSION SCORE: " + std::to_string(score)));
    EXPECT_TRUE(shown(r.app(), "CURRENT CAMPAIGN SCORE: " + std::to_string(score)));
    EXPECT_FALSE(shown(r.app(), "RANK: "));
  }).click_on("SBtOK").then([&] {
    testing::save_screenshot(r.app(), "U85_KRAJ campaign next mission");
    EXPECT_TRUE(r.message.is_active()) << "no name asked in a campaign that goes on";
    EXPECT_TRUE(shown(r.app(), "YOUR NEXT MISSION:"));
    EXPECT_TRUE(shown(r.app(), "PRINCE OF WALES"));
  }).click(400, 300).then([&] {
    EXPECT_EQ(r.briefing.activations, 1);
    EXPECT_FALSE(r.end.visible());
  });
  r.rig.run();
  const GameState& s = r.s();
  EXPECT_TRUE(r.built.ok) << r.built.message;
  EXPECT_EQ(s.TIP_IGRE, GAME_CAMPAIGN);
  EXPECT_EQ(s.campaign.position, 2);
  EXPECT_EQ(s.IDX_SCEN, 83);
  EXPECT_EQ(s.scenario.name.str(), "PRINCE OF WALES");
  EXPECT_EQ(s.campaign.carried_points, 123);
  EXPECT_EQ(s.PARE_JA, 150 + 123) << "the second mission's points and the ones carried";
  EXPECT_EQ(s.campaign.score, score);
  EXPECT_EQ(s.campaign.missions[1].result, RESULT_VICTORY);
  EXPECT_EQ(s.player_nation, NATION_JAPAN);
}

// The screen shows again for the campaign's second mission, as it was at
// first, and moves the campaign on to its third.
TEST(MissionEnd, CampaignMovesOnAgainAfterItsSecondMission) {
  MissionEndRig r(53);
  std::uint16_t first = 0, second = 0;
  r.end_with(RESULT_VICTORY).then([&] { first = r.s().BOD; }).click_on("SBtOK").click(400, 300);
  r.end_with(RESULT_MINOR_VICTORY).then([&] {
    second = r.s().BOD;
    EXPECT_TRUE(r.end.is_active());
    EXPECT_TRUE(r.showing("SBtOK"));
    EXPECT_FALSE(r.showing("SBttOK2"));
    EXPECT_FALSE(r.showing("edIME"));
    EXPECT_TRUE(shown(r.app(), "MINOR VICTORY"));
    EXPECT_TRUE(shown(r.app(), "CURRENT CAMPAIGN SCORE: " + std::to_string(first + second)));
  }).click_on("SBtOK").then([&] {
    const ScenarioFileResult catalogue = read_scenario_file(r.rig.g->base);
    const int third = number_of_key(catalogue.records, 172);  // the campaign's third mission
    ASSERT_GT(third, 0);
    EXPECT_TRUE(shown(r.app(), catalogue.records[std::size_t(third - 1)].name.str()));
  }).click(400, 300);
  r.rig.run();
  const CampaignRecord& c = r.s().campaign;
  EXPECT_EQ(r.briefing.activations, 2);
  EXPECT_EQ(c.position, 3);
  EXPECT_EQ(r.s().IDX_SCEN, 172);
  EXPECT_EQ(c.missions[1].result, RESULT_VICTORY);
  EXPECT_EQ(c.missions[2].result, RESULT_MINOR_VICTORY);
  EXPECT_EQ(c.missions[2].score, second);
  EXPECT_EQ(c.score, first + second);
}

// The last mission won: the final rank, the campaign score offered to the
// campaign table, then the menu.
TEST(MissionEnd, FinishedCampaignOffersItsScore) {
  MissionEndRig r(53);
  r.s().campaign.position = 9;  // the campaign's last mission
  r.s().campaign.score = 2000;
  r.s().BOD = 100;
  std::uint16_t score = 0;
  r.end_with(RESULT_MAJOR_VICTORY).then([&] {
    score = r.s().campaign.score;
    const std::string final_rank = "FINAL RANK: " + RankName(*r.rig.g, NATION_JAPAN, CampaignRank(*r.rig.g));
    testing::save_screenshot(r.app(), "U85_KRAJ campaign finished");
    EXPECT_TRUE(shown(r.app(), final_rank)) << final_rank;
    EXPECT_TRUE(shown(r.app(), "CURRENT CAMPAIGN SCORE: " + std::to_string(score)));
    EXPECT_EQ(score, 2000 + r.s().BOD);
  }).click_on("SBtOK").type("Togo").key(platform::KEY_ENTER).click_on("SBttOK2").then([&] {
    EXPECT_FALSE(r.end.visible());
    EXPECT_FALSE(r.message.visible());
    EXPECT_EQ(r.briefing.activations, 0);
  });
  r.rig.run();
  EXPECT_EQ(r.hall_table, GAME_CAMPAIGN);
  const HallOfFameFileResult table = read_hall_of_fame(r.rig.g->base, GAME_CAMPAIGN);
  ASSERT_TRUE(table.ok()) << table.error;
  EXPECT_EQ(table.table[0].name.str(), "Togo");
  EXPECT_EQ(table.table[0].score, score);
  EXPECT_EQ(table.table[0].mission.str(), "IMPERIAL NAVY");
  EXPECT_EQ(table.table[0].major_victories, 1);
  EXPECT_EQ(r.s().campaign.key, 0) << "the finished campaign is emptied";
  EXPECT_EQ(r.s().player_nation, 0);
}

}  // namespace
}  // namespace thalvane::testing
