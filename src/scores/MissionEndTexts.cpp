// The mission end screen's texts for each outcome.
#include "scores/MissionEndTexts.h"

#include "platform/gfx/Font.h"
#include "rules/Ranks.h"
#include "scores/MedalSheet.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;

// Turns the state of the mission just ended into a filled MissionEndTexts, and a typed name into
// the form the hall of fame stores. compose_mission_end() picks the outcome text, line colour,
// background and medal for any game type, then splits: a campaign gets its lines from
// campaign_lines(), any other game a rank and a single score.
constexpr std::size_t kLongestName = 15;
constexpr const char* kDefaultName = "Player 1";

const char* const kVictoryPictures[] = {"POBusa.JPG", "POBnem.JPG", "POBeng.JPG", "POBjap.JPG"};
const char* const kAbortPictures[] = {"GOTOVUSA.JPG", "GOTOVSCHAR.JPG", "GOTOVENG.JPG", "GOTOVJAPAN.JPG"};

// Maps nations 1..4 to 0..3 and any other value to 0, which keeps the picture arrays within
// bounds: nation 3 gives index 2, "POBeng.JPG".
int nation_index(const GameState& s) { return s.player_nation >= 1 && s.player_nation <= 4 ? s.player_nation - 1 : 0; }

std::string background_of(const GameState& s) {
  const std::string folder = "\\BMP\\MENI\\";
  if (s.mission_result == RESULT_ABORTED) return folder + kAbortPictures[nation_index(s)];
  if (is_victory(s.mission_result)) return folder + kVictoryPictures[nation_index(s)];
  return folder + "PORAZ.JPG";
}

platform::Color line_color(const GameState& s) {
  if (s.mission_result == RESULT_DEFEAT) return colors::navy;
  return s.player_nation == NATION_USA || s.player_nation == NATION_JAPAN ? colors::yellow : colors::navy;
}

// A campaign names its rank only once it is finished, and shows both scores.
void campaign_lines(Game& g, MissionEndTexts& t) {
  const GameState& s = g.s;
  // Until the campaign is finished the rank text stays empty, even where rank_shown is true.
  if (s.campaign.finished) t.rank = "FINAL RANK: " + RankName(g, s.player_nation, CampaignRank(g));
  t.mission_score = "MISSION SCORE: " + std::to_string(s.BOD);
  t.campaign_score = "CURRENT CAMPAIGN SCORE: " + std::to_string(s.campaign.score);
  t.mission_score_shown = t.campaign_score_shown = true;
}

}  // namespace

const char* outcome_text(int result) {
  switch (result) {
    case RESULT_MINOR_VICTORY: return "MINOR VICTORY";
    case RESULT_VICTORY: return "VICTORY";
    case RESULT_MAJOR_VICTORY: return "MAJOR VICTORY";
    case RESULT_ABORTED: return "MISSION ABORTED";
    default: return "DEFEAT";
  }
}

// An aborted mission shows no rank; a single mission shows its score too.
MissionEndTexts compose_mission_end(Game& g) {
  const GameState& s = g.s;
  MissionEndTexts t;
  const bool aborted = s.mission_result == RESULT_ABORTED;
  t.outcome = outcome_text(s.mission_result);
  t.color = line_color(s);
  t.background = background_of(s);
  t.shows_losses = !aborted;
  t.medal = medal_index(s.mission_result, s.player_nation);
  t.rank_shown = !aborted;
  if (s.TIP_IGRE == GAME_CAMPAIGN) {
    campaign_lines(g, t);
  } else {
    t.rank = "RANK: " + RankName(g, s.player_nation, MissionRank(g));
    t.mission_score = "SCORE: " + std::to_string(s.BOD);
    // An aborted single mission hides its score, while campaign_lines() shows both scores after an
    // abort too.
    t.mission_score_shown = !aborted;
  }
  return t;
}

std::optional<std::string> hall_of_fame_name(std::string_view typed) {
  const std::u32string characters = platform::decode_text(typed);
  // The limit counts decoded characters, not the bytes typed: 15 pass, 16 give nullopt.
  if (characters.size() > kLongestName) return std::nullopt;
  if (characters.empty()) return kDefaultName;
  std::string name;
  // Each character becomes exactly one byte, so the stored name keeps its length: U+00E9 is kept
  // as 0xE9, U+20AC becomes "?".
  for (const char32_t c : characters) name += c <= 0xFF ? static_cast<char>(c) : '?';
  return name;
}

}  // namespace thalvane
