// The way on from the mission end: the resets, a campaign moved to its next
// mission, finished at its last one or ended by a defeat or an abort, and the
// score each outcome offers the hall of fame.
#include "scores/CampaignProgression.h"

#include <gtest/gtest.h>

#include "rules/EndMission.h"
#include "rules/RecordingView.h"
#include "world/ScenarioFile.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

constexpr int kCampaignKey = 7;

// A catalogue with the campaign 7 of the missions 11 and 12.
class MissionEndRoad : public ::testing::Test {
 public:
  MissionEndRoad() : game(tree.game()), view(*game->clock) {
    ScenarioRecord campaign = scenario(1, kCampaignKey, GAME_CAMPAIGN, "RED FLEET");
    campaign.campaign_missions = {11, 12};
    const auto bytes = build_scenario_file(
        {campaign, scenario(2, 11, GAME_SINGLE_MISSION, "FIRST"), scenario(3, 12, GAME_SINGLE_MISSION, "SECOND")});
    tree.write("BAZE/SCEN/SCENARIO.FLS", std::string(bytes.begin(), bytes.end()));
    game->view = &view;
  }
  // A mission of game type in play at the campaign's position, ended with result.
  void end_mission(int type, int position, int result) {
    GameState& s = game->s;
    s.TIP_IGRE = static_cast<std::uint8_t>(type);
    s.player_nation = NATION_GERMANY;
    s.difficulty = ADMIRAL;
    s.BOD = 100;
    s.PARE_JA = 80;
    s.IDX_SCEN = 11;
    s.GVREME = 9;
    s.units[0].exists = 1;
    if (type == GAME_CAMPAIGN) {
      s.campaign.key = kCampaignKey;
      s.campaign.name.set("RED FLEET");
      s.campaign.position = static_cast<std::uint8_t>(position);
    }
    s.mission_over = 1;
    s.mission_result = static_cast<std::uint8_t>(result);
    EndMission(*game);
  }

  TempTree tree;
  std::unique_ptr<Game> game;
  RecordingView view;
};

struct RoadCase {
  const char* what;
  int type, position, result;
  int next_key;           // 0: back to the menu
  int type_after;         // the game type from then on
  bool campaign_kept;     // the campaign record, points and nation survive
};

void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.what; }

class MissionEndRoads : public MissionEndRoad, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(MissionEndRoads, ResetAndGoOn) {
  const RoadCase& c = GetParam();
  end_mission(c.type, c.position, c.result);
  const std::uint16_t score = game->s.campaign.score;
  const std::optional<NextMission> next = leave_mission(*game);
  const GameState& s = game->s;
  EXPECT_EQ(next.has_value(), c.next_key != 0);
  if (next) {
    EXPECT_EQ(next->key, c.next_key);
    EXPECT_EQ(next->name, "SECOND");
    EXPECT_EQ(s.IDX_SCEN, c.next_key) << "the briefing starts the next mission by its key";
  }
  EXPECT_EQ(s.TIP_IGRE, c.type_after);
  EXPECT_EQ(s.GVREME, 0) << "the full reset always runs";
  EXPECT_EQ(s.units[0].exists, 0);
  EXPECT_EQ(s.campaign.key != 0, c.campaign_kept);
  EXPECT_EQ(s.player_nation != 0, c.campaign_kept);
  EXPECT_EQ(s.difficulty, c.campaign_kept ? ADMIRAL : CAPTAIN);
  if (c.campaign_kept) {
    EXPECT_EQ(s.campaign.position, c.position + 1);
    EXPECT_EQ(s.campaign.score, score);
    EXPECT_GT(s.campaign.score, 0);
    EXPECT_EQ(s.campaign.carried_points, 80);
  } else {
    EXPECT_EQ(s.PARE_JA, 0);
    EXPECT_EQ(s.mission_result, 0);
  }
}

const RoadCase kRoads[] = {
    {"single mission won", GAME_SINGLE_MISSION, 0, RESULT_VICTORY, 0, GAME_SINGLE_MISSION, false},
    {"death match lost", GAME_DEATH_MATCH, 0, RESULT_DEFEAT, 0, GAME_DEATH_MATCH, false},
    {"campaign goes on", GAME_CAMPAIGN, 1, RESULT_MINOR_VICTORY, 12, GAME_CAMPAIGN, true},
    {"campaign's last mission won", GAME_CAMPAIGN, 2, RESULT_MAJOR_VICTORY, 0, GAME_CAMPAIGN, false},
    {"campaign lost", GAME_CAMPAIGN, 1, RESULT_DEFEAT, 0, GAME_SINGLE_MISSION, false},
    {"campaign given up", GAME_CAMPAIGN, 1, RESULT_ABORTED, 0, GAME_SINGLE_MISSION, false},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, MissionEndRoads, ::testing::ValuesIn(kRoads));

// The result of a campaign's mission stays for the next one: only the
// economy reset clears it.
TEST_F(MissionEndRoad, NextCampaignMissionStartsWithItsPredecessorsResult) {
  end_mission(GAME_CAMPAIGN, 1, RESULT_VICTORY);
  leave_mission(*game);
  EXPECT_EQ(game->s.mission_result, RESULT_VICTORY);
}

TEST_F(MissionEndRoad, ScoreOfferedToTheHallOfFame) {
  struct Case {
    const char* what;
    int type, position, result;
    std::optional<int> offered;  // the score, or none
  };
  // BOD 100 ends as 100 + the result's bonus + 50 for ADMIRAL.
  const Case cases[] = {
      {"a won mission, its score", GAME_SINGLE_MISSION, 0, RESULT_MINOR_VICTORY, 250},
      {"a won death match, its score", GAME_DEATH_MATCH, 0, RESULT_MAJOR_VICTORY, 650},
      {"a lost mission, nothing", GAME_SINGLE_MISSION, 0, RESULT_DEFEAT, std::nullopt},
      {"a mission given up, nothing", GAME_SINGLE_MISSION, 0, RESULT_ABORTED, std::nullopt},
      {"a campaign that goes on, nothing yet", GAME_CAMPAIGN, 1, RESULT_VICTORY, std::nullopt},
      {"a finished campaign, its score", GAME_CAMPAIGN, 2, RESULT_VICTORY, 450},
      {"a lost campaign, nothing", GAME_CAMPAIGN, 2, RESULT_DEFEAT, std::nullopt},
  };
  for (const Case& c : cases) {
    game->s = GameState{};
    end_mission(c.type, c.position, c.result);
    if (c.type == GAME_CAMPAIGN) game->s.BOD = 1;  // only the campaign's score counts
    const auto offered = score_offered(game->s);
    EXPECT_EQ(offered ? std::optional<int>(*offered) : std::nullopt, c.offered) << c.what;
  }
}

}  // namespace
}  // namespace thalvane::testing
