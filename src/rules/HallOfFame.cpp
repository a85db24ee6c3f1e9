// Qualifying for and entering the hall of fame.
#include "rules/HallOfFame.h"

#include <algorithm>
#include <cassert>

#include "rules/Ranks.h"
#include "world/HallOfFameFile.h"

namespace thalvane {

namespace {

constexpr int kMedalMissions = 15;  // a campaign's medals come from its missions 1..15

bool is_table(int table) { return table >= GAME_DEATH_MATCH && table <= GAME_CAMPAIGN; }

std::uint16_t score_of(const GameState& s) { return s.TIP_IGRE == GAME_CAMPAIGN ? s.campaign.score : s.BOD; }

int place_in(const HallOfFameTable& table, std::uint16_t score) {
  for (int place = 1; place <= kHallOfFamePlaces; ++place) {
    if (score > table[std::size_t(place - 1)].score) return place;
  }
  return 0;
}

void count_medal(HallOfFameRecord& r, int result) {
  if (result == RESULT_MAJOR_VICTORY) ++r.major_victories;
  if (result == RESULT_VICTORY) ++r.victories;
  if (result == RESULT_MINOR_VICTORY) ++r.minor_victories;
}

HallOfFameRecord entry_of(Game& g, std::string_view name) {
  const GameState& s = g.s;
  HallOfFameRecord r;
  r.name.set(name);
  r.nation = s.player_nation;
  r.game_type = s.TIP_IGRE;
  r.score = score_of(s);
  if (s.TIP_IGRE == GAME_CAMPAIGN) {
    r.key = static_cast<std::uint8_t>(s.campaign.key);
    r.mission.set(s.campaign.name.str());
    for (int m = 1; m <= kMedalMissions; ++m) count_medal(r, s.campaign.missions[m].result);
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
  return place_in(file.ok() ? file.table : HallOfFameTable{}, score);
}

// A damaged table is named to the player and left as it is.
int SaveHallOfFameEntry(Game& g, int table, std::string_view name, const TellPlayer& tell) {
  assert(table == g.s.TIP_IGRE && is_table(table) && "the hall of fame entry goes into the table of its game type");
  HallOfFameFileResult file = read_hall_of_fame(g.base, table);
  if (!file.ok()) {
    tell("Your score could not be entered in the hall of fame:\n" + file.error);
    return 0;
  }
  HallOfFameTable& t = file.table;
  const int place = place_in(t, score_of(g.s));
  if (place == 0) return 0;
  std::move_backward(t.begin() + place - 1, t.end() - 1, t.end());
  t[std::size_t(place - 1)] = entry_of(g, name);
  std::string error;
  if (!write_hall_of_fame(g.base, table, t, error)) {
    tell("Your score could not be entered in the hall of fame:\n" + error);
    return 0;
  }
  return place;
}

}  // namespace thalvane
