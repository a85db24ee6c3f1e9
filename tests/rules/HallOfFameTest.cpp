// Where a score enters the hall of fame and the entry a mission or a
// campaign leaves there: the table's edges, ties, a full table, the entry's
// fields, and a damaged table named to the player.
#include "rules/HallOfFame.h"

#include <gtest/gtest.h>

#include "world/HallOfFameFile.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

// A table of the mission game type whose places hold these scores.
HallOfFameTable table_of(std::initializer_list<int> scores) {
  HallOfFameTable t{};
  int place = 0;
  for (const int score : scores) {
    HallOfFameRecord& r = t[std::size_t(place++)];
    r.name.set("P" + std::to_string(place));
    r.nation = NATION_USA;
    r.game_type = GAME_SINGLE_MISSION;
    r.mission.set("OLD");
    r.score = static_cast<std::uint16_t>(score);
    r.victories = 1;
    r.rank = 20;
  }
  return t;
}

class HallOfFameEntry : public ::testing::Test {
 public:
  HallOfFameEntry() : game(tree.game()) {
    tree.write("BAZE/RANK/1RANK.TXT", "  16 CAPT  Captain\n  28 SMN   Seaman\n");
    GameState& s = game->s;
    s.TIP_IGRE = GAME_SINGLE_MISSION;
    s.player_nation = NATION_USA;
    s.scenario.key = 83;
    s.scenario.name.set("PRINCE OF WALES");
    s.mission_result = RESULT_VICTORY;
  }
  void write_table(int table, const HallOfFameTable& t) {
    const auto bytes = hall_of_fame_bytes(t);
    tree.write("BAZE/SK" + std::to_string(table) + ".OBJ", std::string(bytes.begin(), bytes.end()));
  }
  int save(int table, std::string_view name) {
    return SaveHallOfFameEntry(*game, table, name, [this](const std::string& m) { told += m; });
  }
  HallOfFameTable read_table(int table) {
    const HallOfFameFileResult file = read_hall_of_fame(game->base, table);
    EXPECT_TRUE(file.ok()) << file.error;
    return file.table;
  }

  TempTree tree;
  std::unique_ptr<Game> game;
  std::string told;
};

TEST_F(HallOfFameEntry, PlaceAtTheTablesEdgesAndTies) {
  struct Case {
    const char* what;
    std::vector<int> scores;  // the table's places from the first
    int score, place;
  };
  const std::vector<int> full = {900, 800, 700, 600, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 10};
  const Case cases[] = {
      {"an empty table takes any score at the top", {}, 1, 1},
      {"a score of 0 never enters, even an empty table", {}, 0, 0},
      {"above every entry", {500, 300}, 501, 1},
      {"a tie enters below the entry it ties", {900, 800, 700, 600}, 700, 4},
      {"the first empty place after the entries", {900, 800}, 5, 3},
      {"a full table: below its last entry", full, 10, 0},
      {"a full table: above its last entry", full, 11, 15},
  };
  for (const Case& c : cases) {
    HallOfFameTable t{};
    for (std::size_t i = 0; i < c.scores.size(); ++i) t[i] = table_of({c.scores[i]})[0];
    write_table(GAME_SINGLE_MISSION, t);
    EXPECT_EQ(QualifyingPlace(*game, static_cast<std::uint16_t>(c.score)), c.place) << c.what;
  }
}

TEST_F(HallOfFameEntry, TheCurrentGameTypesTableDecides) {
  write_table(GAME_SINGLE_MISSION, table_of({900, 800, 700, 600, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 40}));
  EXPECT_EQ(QualifyingPlace(*game, 30), 0);
  game->s.TIP_IGRE = GAME_DEATH_MATCH;  // no death-match table yet: an empty one
  EXPECT_EQ(QualifyingPlace(*game, 30), 1);
}

TEST_F(HallOfFameEntry, EntryMovesThePlacesBelowAndDropsTheLast) {
  struct Case {
    int score, place;
  };
  for (const Case c : {Case{1000, 1}, {5, 15}, {700, 4}}) {
    const HallOfFameTable before =
        table_of({900, 800, 700, 600, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 4});
    write_table(GAME_SINGLE_MISSION, before);
    game->s.BOD = static_cast<std::uint16_t>(c.score);
    ASSERT_EQ(save(GAME_SINGLE_MISSION, "Admiral Nobody"), c.place);
    const HallOfFameTable after = read_table(GAME_SINGLE_MISSION);
    for (int p = 1; p < c.place; ++p) EXPECT_EQ(after[p - 1].score, before[p - 1].score) << "place " << p;
    EXPECT_EQ(after[c.place - 1].name.str(), "Admiral Nobody");
    EXPECT_EQ(after[c.place - 1].score, c.score);
    for (int p = c.place + 1; p <= 15; ++p) EXPECT_EQ(after[p - 1].score, before[p - 2].score) << "place " << p;
  }
}

TEST_F(HallOfFameEntry, MissionEntryHoldsItsMedalKeyAndRank) {
  struct Case {
    int result, major, victories, minor;
  };
  for (const Case c : {Case{RESULT_MAJOR_VICTORY, 1, 0, 0}, {RESULT_VICTORY, 0, 1, 0}, {RESULT_MINOR_VICTORY, 0, 0, 1}}) {
    write_table(GAME_SINGLE_MISSION, {});
    game->s.mission_result = static_cast<std::uint8_t>(c.result);
    game->s.BOD = 600;  // above 12/13 of the mission value 550: the best rank of a mission
    ASSERT_EQ(save(GAME_SINGLE_MISSION, "Fifteen chars.."), 1);
    const HallOfFameRecord r = read_table(GAME_SINGLE_MISSION)[0];
    EXPECT_EQ(r.name.str(), "Fifteen chars..") << "a name of exactly 15 characters is stored whole";
    EXPECT_EQ(r.key, 83);
    EXPECT_EQ(r.mission.str(), "PRINCE OF WALES");
    EXPECT_EQ(r.game_type, GAME_SINGLE_MISSION);
    EXPECT_EQ(r.nation, NATION_USA);
    EXPECT_EQ(r.rank, 16);
    EXPECT_EQ(std::tuple(int(r.major_victories), int(r.victories), int(r.minor_victories)),
              std::tuple(c.major, c.victories, c.minor));
  }
}

TEST_F(HallOfFameEntry, CampaignEntryCountsTheMedalsOfItsMissions) {
  GameState& s = game->s;
  s.TIP_IGRE = GAME_CAMPAIGN;
  s.campaign.key = 209;
  s.campaign.name.set("IMPERIAL NAVY");
  s.campaign.score = 1200;
  s.BOD = 1;  // the campaign's score counts, not the last mission's
  s.mission_result = RESULT_MAJOR_VICTORY;
  const int results[] = {3, 3, 2, 1, 2, 3};
  for (int m = 1; m <= 6; ++m) s.campaign.missions[m] = {std::uint8_t(results[m - 1]), 200, 550};
  ASSERT_EQ(save(GAME_CAMPAIGN, "Togo"), 1);
  const HallOfFameRecord r = read_table(GAME_CAMPAIGN)[0];
  EXPECT_EQ(r.score, 1200);
  EXPECT_EQ(r.key, 209);
  EXPECT_EQ(r.mission.str(), "IMPERIAL NAVY");
  EXPECT_EQ(std::tuple(int(r.major_victories), int(r.victories), int(r.minor_victories)), std::tuple(3, 2, 1));
}

TEST_F(HallOfFameEntry, DamagedTableIsNamedToThePlayer) {
  tree.write("BAZE/SK2.OBJ", "short");
  game->s.BOD = 500;
  EXPECT_EQ(QualifyingPlace(*game, 500), 1) << "a table that cannot be used counts as empty";
  save(GAME_SINGLE_MISSION, "x");
  EXPECT_NE(told.find("SK2.OBJ"), std::string::npos) << told;
}

}  // namespace
}  // namespace thalvane::testing
