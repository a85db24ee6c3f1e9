// Qualifying for and entering the hall of fame.
#include "rules/HallOfFame.h"

#include <algorithm>
#include <cassert>

#include "rules/Ranks.h"
#include "world/HallOfFameEntry.h"
#include "world/HallOfFameFile.h"

namespace thalvane {

namespace {

constexpr int kMedalMissions = 15;  // a campaign's medals come from its missions 1..15

bool is_table(int table) { return table >= GAME_DEATH_MATCH && table <= GAME_CAMPAIGN; }

std::uint16_t score_of(const GameState& s) { return s.TIP_IGRE == GAME_CAMPAIGN ? s.campaign.score : s.BOD; }

// The longest head of name that fits the field without splitting a
// character of its UTF-8.
std::string_view fitted_name(std::string_view name) {
  std::size_t n = std::min(name.size(), decltype(HallOfFameRecord::name)::capacity);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

void count_medal(HallOfFameRecord& r, int result) {
  if (result == RESULT_MAJOR_VICTORY) ++r.major_victories;
  if (result == RESULT_VICTORY) ++r.victories;
  if (result == RESULT_MINOR_VICTORY) ++r.minor_victories;
}

void fill_mission(Game& g, HallOfFameRecord& r) {
  r.key = g.s.scenario.key;
  r.mission.set(g.s.scenario.name.str());
  count_medal(r, g.s.mission_result);
  r.rank = static_cast<std::uint8_t>(MissionRank(g));
}

void fill_campaign(const Game& g, HallOfFameRecord& r) {
  const CampaignRecord& c = g.s.campaign;
  r.key = static_cast<std::uint8_t>(c.key);
  r.mission.set(c.name.str());
  for (int m = 1; m <= kMedalMissions; ++m) count_medal(r, c.missions[m].result);
  r.rank = static_cast<std::uint8_t>(CampaignRank(g));
}

}  // namespace

int QualifyingPlace(const Game& g, std::uint16_t score) {
  if (!is_table(g.s.TIP_IGRE)) return 0;
  const HallOfFameFileResult read = read_hall_of_fame(g.base, g.s.TIP_IGRE);
  return qualifying_place(read.ok() ? read.table : HallOfFameTable{}, score);
}

HallOfFameRecord hall_of_fame_entry(Game& g, std::string_view name) {
  HallOfFameRecord r;
  r.name.set(fitted_name(name));
  r.nation = g.s.player_nation;
  r.game_type = g.s.TIP_IGRE;
  r.score = score_of(g.s);
  if (g.s.TIP_IGRE == GAME_CAMPAIGN) fill_campaign(g, r);
  else fill_mission(g, r);
  return r;
}

// The game passes the table apart from the game type, but an entry of
// another game type would make the table one that no game could have
// written: the two are always the same.
int SaveHallOfFameEntry(Game& g, int table, std::string_view name, const TellPlayer& tell) {
  assert(table == g.s.TIP_IGRE && is_table(table) && "the hall of fame entry goes into the table of its game type");
  HallOfFameTable entries = load_hall_of_fame(g.base, table, tell);
  const int place = qualifying_place(entries, score_of(g.s));
  if (place == 0) return 0;
  enter_record(entries, place, hall_of_fame_entry(g, name));
  std::string error;
  if (!write_hall_of_fame(g.base, table, entries, error)) {
    tell("Your score could not be entered in the hall of fame:\n" + error);
    return 0;
  }
  return place;
}

}  // namespace thalvane
