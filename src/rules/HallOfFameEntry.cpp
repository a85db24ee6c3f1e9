// The hall of fame's place for a score and the entry of a result.
#include "rules/HallOfFameEntry.h"

#include <algorithm>

#include "rules/Ranks.h"
#include "world/HallOfFameFile.h"

namespace thalvane {

namespace {

// Relies on the game types that have a table being consecutive numbers, from death match to
// campaign.
bool is_table(int table) { return table >= GAME_DEATH_MATCH && table <= GAME_CAMPAIGN; }

// A campaign enters with its accumulated score, other games with the score of the mission just
// played.
std::uint16_t entered_score(const GameState& s) {
  return s.TIP_IGRE == GAME_CAMPAIGN ? s.campaign.score : s.BOD;
}

// One medal for the mission's level of victory.
void count_medal(HallOfFameRecord& r, int result) {
  if (result == RESULT_MAJOR_VICTORY) r.major_victories = 1;
  if (result == RESULT_VICTORY) r.victories = 1;
  if (result == RESULT_MINOR_VICTORY) r.minor_victories = 1;
}

// A campaign wins a medal for each mission of its first fifteen.
void count_campaign_medals(HallOfFameRecord& r, const CampaignRecord& c) {
  // Missions are stored from index 1. Each comparison adds 1 or 0, so a mission counts towards one
  // medal at most, and unplayed or lost ones add nothing.
  for (int m = 1; m <= 15; ++m) {
    r.major_victories += c.missions[m].result == RESULT_MAJOR_VICTORY;
    r.victories += c.missions[m].result == RESULT_VICTORY;
    r.minor_victories += c.missions[m].result == RESULT_MINOR_VICTORY;
  }
}

// The key, name, medals and rank come from the campaign record or from the scenario, so that one
// entry never mixes the two.
HallOfFameRecord entry_of(Game& g, std::string_view name) {
  const GameState& s = g.s;
  HallOfFameRecord r;
  r.name.set(name);
  r.nation = s.player_nation;
  r.game_type = s.TIP_IGRE;
  r.score = entered_score(s);
  if (s.TIP_IGRE == GAME_CAMPAIGN) {
    r.key = static_cast<std::uint8_t>(s.campaign.key);
    r.mission.set(s.campaign.name.str());
    count_campaign_medals(r, s.campaign);
    r.rank = static_cast<std::uint8_t>(CampaignRank(g));
  } else {
    r.key = s.scenario.key;
    r.mission.set(s.scenario.name.str());
    count_medal(r, s.mission_result);
    r.rank = static_cast<std::uint8_t>(MissionRank(g));
  }
  return r;
}

}  // namespace

int QualifyingPlace(const Game& g, std::uint16_t score) {
  if (!is_table(g.s.TIP_IGRE)) return 0;
  const HallOfFameFileResult file = read_hall_of_fame(g.base, g.s.TIP_IGRE);
  if (!file.ok()) return 0;
  for (int place = 1; place <= kHallOfFamePlaces; ++place) {
    // The strict comparison puts an equal score below those that hold it: against 900, 500, 500,
    // 100 a score of 500 gets place 4 and 600 gets place 2. A score of 0 beats nothing, not even
    // an empty place.
    if (score > file.table[place - 1].score) return place;
  }
  return 0;
}

std::string SaveHallOfFameEntry(Game& g, int table, std::string_view name) {
  // The place is found in the table of the current game type, so table must name that same type
  // for the place to fit.
  const int place = QualifyingPlace(g, entered_score(g.s));
  if (place == 0 || !is_table(table)) return {};
  HallOfFameFileResult file = read_hall_of_fame(g.base, table);
  if (!file.ok()) return file.error;
  HallOfFameTable& t = file.table;
  // Opens a gap by moving entries from the back, as the ranges overlap. For place 3 of 15, indexes
  // 2 to 13 move to 3 to 14 and the old last entry is overwritten; for place 15 nothing moves.
  std::move_backward(t.begin() + place - 1, t.end() - 1, t.end());
  t[place - 1] = entry_of(g, name);
  std::string error;
  // A failed write reports through error, which is returned; an empty string therefore means
  // written, or earlier, that nothing was to be entered.
  write_hall_of_fame(g.base, table, t, error);
  return error;
}

}  // namespace thalvane
