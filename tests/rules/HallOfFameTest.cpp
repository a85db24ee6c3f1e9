// The hall of fame from a finished mission: the place of a score in the
// current game type's table, the entry of a mission and of a campaign, and
// entering it into the table's file.
#include "rules/HallOfFame.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/Ranks.h"

#include "world/HallOfFameFile.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

namespace fs = std::filesystem;

// A tree with a rank file for Great Britain and a game in it of game type,
// having played PRINCE OF WALES (key 83) as Great Britain.
struct Finished {
  // The game is made before the rank file is written, so the ranks have to be read from the file
  // when they are asked for and not when the game starts.
  explicit Finished(int game_type) : g(tree.game()) {
    tree.write("BAZE/RANK/3RANK.TXT", "16 CPT   Captain\r\n20 CDR   Commander\r\n28 MID   Midshipman\r\n1 AoF   Admiral of the Fleet\r\n");
    g->s.TIP_IGRE = static_cast<std::uint8_t>(game_type);
    g->s.player_nation = NATION_BRITAIN;
    g->s.scenario.key = 83;
    g->s.scenario.name.set("PRINCE OF WALES");
  }
  // Writes table t with the given scores in its first places.
  void table(int t, const std::vector<int>& scores) {
    HallOfFameTable entries{};
    for (std::size_t k = 0; k < scores.size(); ++k) {
      HallOfFameRecord& r = entries[k];
      r.name.set("OLD " + std::to_string(k + 1));
      r.nation = NATION_USA, r.game_type = static_cast<std::uint8_t>(t), r.rank = 20;
      r.score = static_cast<std::uint16_t>(scores[k]);
    }
    std::string error;
    // ASSERT_TRUE works only in a function that returns void, and it leaves just this helper: the
    // test that called it goes on. The reader below returns a table and so has to use EXPECT_TRUE.
    ASSERT_TRUE(write_hall_of_fame(g->base, t, entries, error)) << error;
  }
  HallOfFameTable read(int t) const {
    const auto r = read_hall_of_fame(g->base, t);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.table;
  }

  // The tree must stay above the game: the game is made from it, and in reverse order the game is
  // destroyed first, while its folder is still there.
  TempTree tree;
  std::unique_ptr<Game> g;
};

TEST(QualifyingPlaceOfTheGame, ReadsTheTableOfTheCurrentGameType) {
  Finished f(GAME_SINGLE_MISSION);
  f.table(GAME_SINGLE_MISSION, {900, 800, 800, 700});
  f.table(GAME_DEATH_MATCH, {5000});
  // A new score goes below equal ones: 900 and the two 800s stay above, which makes place 4.
  // Places count from 1, and 0 means that the score does not enter, as for a score of 0.
  EXPECT_EQ(QualifyingPlace(*f.g, 800), 4);
  EXPECT_EQ(QualifyingPlace(*f.g, 0), 0);
  f.g->s.TIP_IGRE = GAME_DEATH_MATCH;
  // The same score gets another place here, since only the 5000 of the death match table is above
  // it.
  EXPECT_EQ(QualifyingPlace(*f.g, 800), 2);
  f.g->s.TIP_IGRE = GAME_CAMPAIGN;
  EXPECT_EQ(QualifyingPlace(*f.g, 1), 1) << "no campaign table yet: an empty one";
  f.tree.write("BAZE/SK3.OBJ", "damaged");
  EXPECT_EQ(QualifyingPlace(*f.g, 1), 1) << "a damaged table counts as empty";
  f.g->s.TIP_IGRE = 0;
  EXPECT_EQ(QualifyingPlace(*f.g, 900), 0) << "no game: no table";
}

TEST(HallOfFameEntryOfAMission, HoldsOneMedalOfItsResultAndItsRank) {
  const struct {
    int result;
    int major, victory, minor;
  } cases[] = {{RESULT_MAJOR_VICTORY, 1, 0, 0}, {RESULT_VICTORY, 0, 1, 0}, {RESULT_MINOR_VICTORY, 0, 0, 1}};
  for (const auto& c : cases) {
    Finished f(GAME_SINGLE_MISSION);
    f.g->s.mission_result = static_cast<std::uint8_t>(c.result);
    // 12/13 of 550 is 507.7, so 508 is the lowest whole score that reaches this share.
    f.g->s.BOD = 508;  // 12/13 of the plain value 550: rank 16
    const HallOfFameRecord r = hall_of_fame_entry(*f.g, "Nelson");
    EXPECT_EQ(r.name.str(), "Nelson");
    EXPECT_EQ(r.nation, NATION_BRITAIN);
    EXPECT_EQ(r.key, 83);
    EXPECT_EQ(r.mission.str(), "PRINCE OF WALES");
    EXPECT_EQ(r.game_type, GAME_SINGLE_MISSION);
    EXPECT_EQ(r.score, 508);
    EXPECT_EQ(r.rank, 16);
    // The three counts are compared as one list, so a medal in the wrong field fails the test just
    // as a missing one does.
    EXPECT_EQ(std::vector<int>({r.major_victories, r.victories, r.minor_victories}),
              std::vector<int>({c.major, c.victory, c.minor}))
        << "result " << c.result;
  }
}

TEST(HallOfFameEntryOfACampaign, CountsTheMedalsOfItsMissions) {
  Finished f(GAME_CAMPAIGN);
  CampaignRecord& c = f.g->s.campaign;
  c.key = 201;
  c.name.set("ROYAL NAVY");
  c.score = 2400;
  // The three 3s become the major victories, the 2 and the 1 give one medal each, and the 0 of a
  // mission without a result gives none. Missions are numbered from 1, hence the m - 1.
  const int results[] = {3, 2, 3, 1, 0, 3};
  for (int m = 1; m <= 6; ++m) c.missions[m] = CampaignMission{std::uint8_t(results[m - 1]), 400, 600};
  c.missions[16] = CampaignMission{RESULT_MAJOR_VICTORY, 400, 600};  // the medals come from missions 1..15
  // This score of the last mission is there only to be ignored; the entry must take the campaign's
  // 2400.
  f.g->s.BOD = 77;
  const HallOfFameRecord r = hall_of_fame_entry(*f.g, "Cunningham");
  EXPECT_EQ(r.key, 201);
  EXPECT_EQ(r.mission.str(), "ROYAL NAVY");
  EXPECT_EQ(r.score, 2400) << "the campaign's score, not the last mission's";
  EXPECT_EQ(r.major_victories, 3);
  EXPECT_EQ(r.victories, 1);
  EXPECT_EQ(r.minor_victories, 1);
  EXPECT_EQ(r.rank, CampaignRank(*f.g));
  EXPECT_EQ(r.game_type, GAME_CAMPAIGN);
}

// The limit counts bytes, not characters. "Admiral Müllers" has 15 characters but 16 bytes, so it
// loses its last letter. In "Kapitän Ölmxüll" the second 'ü' would take bytes 15 and 16, so the
// cut moves back to 14 bytes; half a character would leave invalid UTF-8.
TEST(HallOfFameEntryName, IsCutToFifteenBytesNeverInsideACharacter) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"EXACTLY15CHARS!", "EXACTLY15CHARS!"},
      {"SIXTEEN CHARS...", "SIXTEEN CHARS.."},
      {"", ""},
      {"Grand Müller", "Grand Müller"},
      {"Admiral Müllers", "Admiral Müller"},  // 'ü' takes two bytes
      {"Kapitän Ölmxüll", "Kapitän Ölmx"},    // the cut would split the second 'ü'
  };
  for (const auto& c : cases) {
    Finished f(GAME_SINGLE_MISSION);
    EXPECT_EQ(hall_of_fame_entry(*f.g, c.typed).name.str(), c.stored) << c.typed;
  }
}

TEST(SaveHallOfFameEntry, EntersAtTheQualifyingPlaceAndRewritesTheFile) {
  Finished f(GAME_SINGLE_MISSION);
  f.table(GAME_SINGLE_MISSION, {900, 800, 800, 700});
  f.g->s.mission_result = RESULT_VICTORY;
  f.g->s.BOD = 800;
  std::vector<std::string> told;
  // The callback collects what the player would be told; an entry that goes well must leave the
  // list empty.
  const TellPlayer tell = [&](const std::string& m) { told.push_back(m); };
  EXPECT_EQ(SaveHallOfFameEntry(*f.g, GAME_SINGLE_MISSION, "Nelson", tell), 4);
  const HallOfFameTable t = f.read(GAME_SINGLE_MISSION);
  EXPECT_EQ(t[2].name.str(), "OLD 3") << "the earlier 800 stays above";
  // The returned place 4 is index 3 of the table, and the entries from there on move down by one,
  // so the old fourth is now at index 4.
  EXPECT_EQ(t[3].name.str(), "Nelson");
  EXPECT_EQ(t[3].victories, 1);
  EXPECT_EQ(t[4].name.str(), "OLD 4");
  EXPECT_TRUE(told.empty());
  f.g->s.BOD = 0;
  EXPECT_EQ(SaveHallOfFameEntry(*f.g, GAME_SINGLE_MISSION, "Nobody", tell), 0) << "0 never enters";
  // A score that does not enter must leave the table as it was, so the whole of it is compared
  // byte for byte with the earlier reading.
  EXPECT_EQ(hall_of_fame_bytes(f.read(GAME_SINGLE_MISSION)), hall_of_fame_bytes(t));
}

TEST(SaveHallOfFameEntry, AFullTableLosesItsLastPlace) {
  Finished f(GAME_DEATH_MATCH);
  std::vector<int> scores;
  // From 1500 down to 100 in steps of 100 there are 15 scores, one for each place of the table.
  for (int s = 1500; s >= 100; s -= 100) scores.push_back(s);
  f.table(GAME_DEATH_MATCH, scores);
  f.g->s.mission_result = RESULT_MAJOR_VICTORY;
  f.g->s.BOD = 2000;
  EXPECT_EQ(SaveHallOfFameEntry(*f.g, GAME_DEATH_MATCH, "Top", {}), 1);
  const HallOfFameTable t = f.read(GAME_DEATH_MATCH);
  EXPECT_EQ(t[0].name.str(), "Top");
  // The new first place pushes the others down by one: index 14 now holds the old fourteenth, and
  // the old fifteenth, with 100 points, drops out.
  EXPECT_EQ(t[14].name.str(), "OLD 14") << "the old place 15 is gone";
  f.g->s.BOD = 100;
  EXPECT_EQ(SaveHallOfFameEntry(*f.g, GAME_DEATH_MATCH, "Low", {}), 0) << "equal to the last of a full table";
}

// The player reads why the table is damaged while the file is still there;
// the entry then opens a new table.
TEST(SaveHallOfFameEntry, ADamagedTableIsToldBeforeTheEntryReplacesIt) {
  Finished f(GAME_SINGLE_MISSION);
  f.tree.write("BAZE/SK2.OBJ", "not a table");
  f.g->s.mission_result = RESULT_MINOR_VICTORY;
  f.g->s.BOD = 120;
  const fs::path file = f.tree.root() / "BAZE" / "SK2.OBJ";
  std::vector<std::string> told;
  const int place = SaveHallOfFameEntry(*f.g, GAME_SINGLE_MISSION, "Nelson", [&](const std::string& m) {
    told.push_back(m);
    // The size is checked inside the callback because the order matters: by the time the call
    // returns, the new table has replaced the 11 bytes of "not a table".
    EXPECT_EQ(fs::file_size(file), 11u) << "the damaged file is still in place";
  });
  EXPECT_EQ(place, 1);
  ASSERT_EQ(told.size(), 1u);
  // The message has to name the size that was found, so the player can tell what is wrong with the
  // file.
  EXPECT_NE(told[0].find("11 bytes"), std::string::npos) << told[0];
  EXPECT_EQ(f.read(GAME_SINGLE_MISSION)[0].name.str(), "Nelson");
}

TEST(SaveHallOfFameEntry, ATableThatCannotBeWrittenIsTold) {
  Finished f(GAME_SINGLE_MISSION);
  f.g->s.mission_result = RESULT_VICTORY;
  f.g->s.BOD = 500;
  // The folder has to go before a plain file can take its name. With BAZE a file, no table can be
  // created below it, whatever rights the test runs with.
  fs::remove_all(f.tree.root() / "BAZE");
  f.tree.write("BAZE", "a file where the folder should be");
  std::vector<std::string> told;
  EXPECT_EQ(SaveHallOfFameEntry(*f.g, GAME_SINGLE_MISSION, "Nelson", [&](const std::string& m) { told.push_back(m); }),
            0);
  ASSERT_FALSE(told.empty());
  // Only the last message is checked, so an earlier one about reading the table would not fail the
  // test. The returned 0 says that no place was taken, although 500 would have qualified.
  EXPECT_NE(told.back().find("could not be entered"), std::string::npos) << told.back();
}

}  // namespace
}  // namespace thalvane::testing
