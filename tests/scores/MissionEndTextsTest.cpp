// What the mission end screen says for each outcome, and the name it takes
// for the hall of fame.
#include "scores/MissionEndTexts.h"

#include <gtest/gtest.h>

#include "world/WorldTestSupport.h"

namespace thalvane::testing {
namespace {

namespace colors = platform::colors;

// Checks the texts, picture, color and medal that compose_mission_end chooses from the game type,
// nation and result, and the name that hall_of_fame_name makes of what was typed. Each case sets
// up a fresh game with the same scores and rank files, so differences between the outcomes come
// from the fields of the case alone. The second part needs no game.
struct Case {
  const char* what;
  int type, nation, result;
  bool finished;
  std::string outcome, rank;
  bool rank_shown;
  std::string mission_score;
  bool mission_score_shown;
  std::string campaign_score;  // empty: hidden
  platform::Color color;
  std::string background;
  int medal;
  bool losses;
};

// GoogleTest finds this by the type of its argument and names a failing case by its text instead
// of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// The color follows nation and result together: a win is yellow for the United States and Japan
// but navy for Germany, and a defeat is navy even for Japan. A medal of -1 means none. While a
// campaign goes on the rank is shown but empty, as a rank is named only once it is finished.
const Case kCases[] = {
    {"mission won, United States", GAME_SINGLE_MISSION, 1, RESULT_VICTORY, false, "VICTORY", "RANK: Seaman", true,
     "SCORE: 40", true, "", colors::yellow, "POBusa.JPG", 1, true},
    {"death match, major victory, Germany", GAME_DEATH_MATCH, 2, RESULT_MAJOR_VICTORY, false, "MAJOR VICTORY",
     "RANK: Matrose", true, "SCORE: 40", true, "", colors::navy, "POBnem.JPG", 3, true},
    {"minor victory, Japan", GAME_SINGLE_MISSION, 4, RESULT_MINOR_VICTORY, false, "MINOR VICTORY", "RANK: ", true,
     "SCORE: 40", true, "", colors::yellow, "POBjap.JPG", 5, true},
    {"defeat, Japan: navy", GAME_SINGLE_MISSION, 4, RESULT_DEFEAT, false, "DEFEAT", "RANK: ", true, "SCORE: 40", true,
     "", colors::navy, "PORAZ.JPG", -1, true},
    {"aborted, Great Britain", GAME_SINGLE_MISSION, 3, RESULT_ABORTED, false, "MISSION ABORTED", "RANK: ", false,
     "SCORE: 40", false, "", colors::navy, "GOTOVENG.JPG", -1, false},
    {"campaign goes on", GAME_CAMPAIGN, 1, RESULT_VICTORY, false, "VICTORY", "", true, "MISSION SCORE: 40", true,
     "CURRENT CAMPAIGN SCORE: 900", colors::yellow, "POBusa.JPG", 1, true},
    {"campaign finished", GAME_CAMPAIGN, 1, RESULT_VICTORY, true, "VICTORY", "FINAL RANK: Fleet Admiral", true,
     "MISSION SCORE: 40", true, "CURRENT CAMPAIGN SCORE: 900", colors::yellow, "POBusa.JPG", 1, true},
};

class MissionEndOutcomes : public ::testing::TestWithParam<Case> {};

TEST_P(MissionEndOutcomes, TextsPictureAndMedal) {
  const Case& c = GetParam();
  TempTree tree;
  // Only nations 1 and 2 get a rank file, which is why the rows for Great Britain and Japan expect
  // "RANK: " with nothing after it.
  tree.write("BAZE/RANK/1RANK.TXT", "   1 FADM Fleet Admiral\n  28 SMN  Seaman\n");
  tree.write("BAZE/RANK/2RANK.TXT", "  28 MAT  Matrose\n");
  auto game = tree.game();
  GameState& s = game->s;
  s.TIP_IGRE = std::uint8_t(c.type);
  s.player_nation = std::uint8_t(c.nation);
  s.mission_result = std::uint8_t(c.result);
  // The mission's 40 and the campaign's 900 differ, so a text that took the wrong score would
  // fail.
  s.BOD = 40;
  s.campaign.score = 900;
  s.campaign.missions[1] = {RESULT_VICTORY, 900, 550};
  s.campaign.finished = c.finished;
  const MissionEndTexts t = compose_mission_end(*game);
  EXPECT_EQ(t.outcome, c.outcome);
  EXPECT_EQ(t.rank, c.rank);
  EXPECT_EQ(t.rank_shown, c.rank_shown);
  EXPECT_EQ(t.mission_score, c.mission_score);
  EXPECT_EQ(t.mission_score_shown, c.mission_score_shown);
  EXPECT_EQ(t.campaign_score, c.campaign_score);
  // The expected text doubles as the flag: rows outside a campaign leave it empty and so expect
  // the line to be hidden.
  EXPECT_EQ(t.campaign_score_shown, !c.campaign_score.empty());
  EXPECT_EQ(t.color, c.color);
  EXPECT_EQ(t.background, "\\BMP\\MENI\\" + c.background);
  EXPECT_EQ(t.medal, c.medal);
  EXPECT_EQ(t.shows_losses, c.losses);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MissionEndOutcomes, ::testing::ValuesIn(kCases));

// The limit applies to characters after conversion to one byte each, not to the bytes typed: 30
// bytes that make 15 characters pass, while 16 plain letters give no name at all instead of a
// shortened one. An empty entry is replaced by a default name, and a character without a one-byte
// form becomes a question mark.
TEST(HallOfFameName, FifteenCharactersAtMost) {
  struct NameCase {
    std::string typed;
    std::optional<std::string> stored;
  };
  const NameCase cases[] = {
      {"Fifteen chars..", "Fifteen chars.."},
      {"Sixteen chars...", std::nullopt},
      {"", "Player 1"},
      {"Jos\xC3\xA9", "Jos\xE9"},                   // one byte a character, as the table keeps names
      {"\xE6\x9D\xB1\xE9\x83\xB7", "??"},           // characters the table cannot hold
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9",
       std::string(15, '\xE9')},  // 15 characters in 30 bytes
  };
  for (const NameCase& c : cases) EXPECT_EQ(hall_of_fame_name(c.typed), c.stored) << c.typed;
}

}  // namespace
}  // namespace thalvane::testing
