// Mission values, ranks and the rank names read from the rank files.
#include "GeneratedTree.h"
#include "rules/Ranks.h"
#include "rules/RulesFixture.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

using Ranks = RulesTest;

// Only a port of holder 2 that is also minor adds to the value. Of the four ports two qualify and
// add 8 each, so the sum is 70 for the fleet of 1000, 16 for the ports and 550 that remains
// without either.
TEST_F(Ranks, MissionValueCountsFleetAndTheComputersMinorPorts) {
  g.s.computer_fleet_value = 1000;
  add_port(3, 3, 2, false);
  add_port(5, 3, 2, false);
  add_port(7, 3, 2, true);
  add_port(9, 3, 1, false);
  EXPECT_EQ(MissionValue(g), 70 + 16 + 550);
  g.s.victory[1].mission_type = MISSION_DESTROY_ALL;
  EXPECT_EQ(MissionValue(g), 16 + 550);
  // MissionValue is more than a read of the state: the fleet value set to 1000 above stands at 0
  // after the two calls.
  EXPECT_EQ(g.s.computer_fleet_value, 0);
}

struct RankCase {
  int score, rank;
};

// The rank starts at 28 and drops by one for each threshold the score has reached, a score equal
// to the threshold included. Twelve thresholds give 13 bands, so the rank stops at 16 however high
// the score goes.
TEST_F(Ranks, MissionRankBandsAreThirteenthsOfTheValue) {
  // Value 550: the first threshold is round(550 / 13) = 42, the last round(6600 / 13) = 508.
  for (const RankCase c : {RankCase{0, 28}, {41, 28}, {42, 27}, {507, 17}, {508, 16}, {60000, 16}}) {
    g.s.BOD = static_cast<std::uint16_t>(c.score);
    EXPECT_EQ(MissionRank(g), c.rank) << c.score;
  }
}

// A mission whose first field is 0 adds nothing to the sum. With the 900 of mission 3 included the
// sum would be 2100 and the first threshold 75, so a score of 43 would still give rank 28.
TEST_F(Ranks, CampaignRankCountsOnlyWonMissions) {
  g.s.campaign.missions[1] = CampaignMission{2, 0, 600};
  g.s.campaign.missions[2] = CampaignMission{1, 0, 600};
  g.s.campaign.missions[3] = CampaignMission{0, 0, 900};
  // Sum 1200: thresholds round(1200 i / 28), from 43 to 1157.
  for (const RankCase c : {RankCase{0, 28}, {43, 27}, {1156, 2}, {1157, 1}}) {
    g.s.campaign.score = static_cast<std::uint16_t>(c.score);
    EXPECT_EQ(CampaignRank(g), c.rank) << c.score;
  }
}

struct NameCase {
  int nation, rank;
  std::string name;
};

// A line is found by its leading number, not by its place in the file. The short code after the
// number is skipped, and trailing blanks and the line end are dropped from the name. A missing
// file, nation or rank gives an empty string.
TEST(RankNames, ComeFromTheNationsRankFile) {
  TempTree tree;
  tree.write("BAZE/RANK/2RANK.TXT",
             "28 SEA   Matrose\r\n"
             "16 KZS   Kapitaen zur See        \r\n"
             "1 GA   Grossadmiral mit Eichenlaub und Schwertern\r\n");
  const auto game = tree.game();
  const NameCase cases[] = {
      {2, 16, "Kapitaen zur See"},
      {2, 28, "Matrose"},
      {2, 1, "Grossadmiral mit Eichen"},  // 23 characters at most
      {2, 5, ""},                         // no such rank: the file ends first
      {3, 16, ""},                        // no file for the nation
      {5, 16, ""},                        // no such nation
  };
  for (const NameCase& c : cases) EXPECT_EQ(RankName(*game, c.nation, c.rank), c.name) << c.nation << " " << c.rank;
}

// RankName reports a missing file or rank only by an empty name, so asking for all 28 ranks of
// each nation finds a gap in any of the files.
TEST(RankNames, EveryRankOfTheDataTreeHasAName) {
  const std::filesystem::path& data = generated_data_tree();
  Game game(platform::BaseDirectory(data, data), std::make_unique<platform::VirtualClock>());
  for (int nation = NATION_USA; nation <= NATION_JAPAN; ++nation) {
    for (int rank = 1; rank <= 28; ++rank) EXPECT_FALSE(RankName(game, nation, rank).empty()) << nation << " " << rank;
  }
  // The generated files number the ranks independently of the small file above, where this name
  // belongs to rank 16.
  EXPECT_EQ(RankName(game, NATION_GERMANY, 7), "Kapitaen zur See");
}

}  // namespace
}  // namespace thalvane::testing
