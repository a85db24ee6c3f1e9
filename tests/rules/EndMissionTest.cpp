// The end of a mission: the score, the campaign record and the hand-over.
#include "rules/EndMission.h"
#include "rules/RulesFixture.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

// A game over a data tree whose catalogue has campaign 7 twice; the second
// record, the one that counts, lists the missions 11 and 12.
class EndOfMission : public ::testing::Test {
 public:
  // Members are initialised in the order of their declaration, so tree exists by the time the
  // catalogue is written into it, and game exists before view takes its clock. Declaring game
  // above tree would write through an object that is not built yet.
  EndOfMission() : game(tree_with_catalogue().game()), view(*game->clock) {
    game->view = &view;
    GameState& s = game->s;
    s.TIP_IGRE = GAME_CAMPAIGN;
    s.campaign.key = 7;
    s.campaign.position = 1;
    s.victory[1].mission_type = MISSION_DESTROY_ALL;
    s.victory[1].thresholds = {10, 12, 15};
    // The turn equals the second threshold, so a victory has 12 - 12 = 0 turns left to be paid
    // for, and the score is 40 + 300 = 340.
    s.GVREME = 12;
    s.BOD = 40;
    s.PARE_JA = 55;
  }

  TempTree& tree_with_catalogue() {
    ScenarioRecord old = scenario(1, 7, GAME_CAMPAIGN, "Old");
    // The older record has other missions on purpose: a search that stopped at the first record
    // with key 7 would return 22 for position 2 instead of 12.
    old.campaign_missions = {21, 22, 23};
    ScenarioRecord current = scenario(2, 7, GAME_CAMPAIGN, "Current");
    current.campaign_missions = {11, 12};
    const auto bytes = build_scenario_file({old, current});
    tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()));
    return tree;
  }

  TempTree tree;
  std::unique_ptr<Game> game;
  RecordingView view;
};

TEST_F(EndOfMission, WonCampaignMissionIsRecordedAndTheCampaignGoesOn) {
  game->s.mission_result = RESULT_VICTORY;
  EndMission(*game);
  const CampaignRecord& c = game->s.campaign;
  EXPECT_EQ(game->s.BOD, 40 + 300 + 0);  // turns left: byte 2 minus the turn
  EXPECT_EQ(c.finished, 0);
  EXPECT_EQ(c.carried_points, 55);
  EXPECT_EQ(c.score, 340);
  EXPECT_EQ(c.missions[1].result, RESULT_VICTORY);
  EXPECT_EQ(c.missions[1].score, 340);
  EXPECT_EQ(c.missions[1].value, 550);
  EXPECT_TRUE(view.saw_in_order({"points PP:55 BOD:340", "clear log", "end battle"}));
}

TEST_F(EndOfMission, CampaignFinishesAfterItsLastMissionOrADefeat) {
  struct Case {
    int position, result;
    bool recorded;
  };
  // Position 2 is the last of two missions, so the minor victory is recorded and closes the
  // campaign. The defeat closes it at position 1, with a mission still to come, and leaves no
  // result in the record.
  for (const Case c : {Case{2, RESULT_MINOR_VICTORY, true}, {1, RESULT_DEFEAT, false}}) {
    game->s.campaign = CampaignRecord{};
    game->s.campaign.key = 7;
    game->s.campaign.position = static_cast<std::uint8_t>(c.position);
    game->s.mission_result = static_cast<std::uint8_t>(c.result);
    EndMission(*game);
    EXPECT_EQ(game->s.campaign.finished, 1) << c.position;
    EXPECT_EQ(game->s.campaign.missions[c.position].result != 0, c.recorded) << c.position;
  }
}

TEST_F(EndOfMission, NextMissionComesFromTheLastCampaignRecordWithTheKey) {
  EXPECT_EQ(NextCampaignMission(*game, 2), 12);
  EXPECT_EQ(game->s.campaign.finished, 0);
  // Asking for a position past the last mission is not a plain query: it returns 0 and also marks
  // the campaign as finished.
  EXPECT_EQ(NextCampaignMission(*game, 3), 0);
  EXPECT_EQ(game->s.campaign.finished, 1);
}

TEST_F(EndOfMission, DebtIsNotCarriedOn) {
  game->s.PARE_JA = -20;
  game->s.mission_result = RESULT_VICTORY;
  RecordCampaignMission(*game);
  // The -20 becomes 0, whereas a positive balance goes on unchanged, like the 55 in the first
  // test.
  EXPECT_EQ(game->s.campaign.carried_points, 0);
}

TEST_F(EndOfMission, QuittingAbortsTheMission) {
  QuitMission(*game);
  EXPECT_EQ(game->s.mission_over, 1);
  EXPECT_EQ(game->s.mission_result, RESULT_ABORTED);
  EXPECT_EQ(game->s.campaign.finished, 1);
  // The aborted mission is not entered in the campaign record, although the campaign itself is
  // closed.
  EXPECT_EQ(game->s.campaign.missions[1].result, 0);
  EXPECT_EQ(view.count("end battle"), 1);
}

TEST(EndOfMissionWithoutCatalogue, FinishesTheCampaign) {
  TempTree tree;
  const auto game = tree.game();
  RecordingView view(*game->clock);
  game->view = &view;
  game->s.TIP_IGRE = GAME_CAMPAIGN;
  game->s.mission_result = RESULT_VICTORY;
  // Even a victory ends the campaign here, because without a catalogue there is no next mission to
  // be found.
  EndMission(*game);
  EXPECT_EQ(game->s.campaign.finished, 1);
}

}  // namespace
}  // namespace thalvane::testing
