// The rows of the hall of fame screen.
#include "scores/HallOfFameRows.h"

#include "world/GameState.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

namespace {

constexpr std::size_t kLongestFullSizeRank = 15;

HallOfFameRow row_of(const HallOfFameRecord& r, const RankNamer& rank_name) {
  HallOfFameRow row;
  row.filled = true;
  row.name = r.name.str();
  row.mission = r.mission.str();
  row.score = std::to_string(r.score);
  row.rank_title = rank_name(r.nation, r.rank);
  // A title of exactly 15 characters keeps the full size.
  row.small_rank = row.rank_title.size() > kLongestFullSizeRank;
  row.nation = r.nation;
  const int counts[] = {r.major_victories, r.victories, r.minor_victories};
  // Adds each column's entry as often as that medal was won: 2 major and 1 minor victory in the
  // sheet's first row give 0, 0, 2.
  for (int column = 0; column < 3; ++column) row.medals.insert(row.medals.end(), counts[column], medal_entry(r.nation, column));
  return row;
}

}  // namespace

HallOfFameRows compose_hall_of_fame_rows(const HallOfFameTable& table, const RankNamer& rank_name) {
  HallOfFameRows rows;
  for (int k = 0; k < kHallOfFamePlaces; ++k) {
    // Game type 0 marks an empty place. Its row keeps the defaults, so later places hold their
    // positions, and no rank name is asked for.
    if (table[k].game_type != 0) rows[k] = row_of(table[k], rank_name);
  }
  return rows;
}

// Each sheet row holds three medals, so a minor victory for NATION_JAPAN is 3 + 2 = 5.
int medal_entry(int nation, int column) {
  const bool second_row = nation == NATION_GERMANY || nation == NATION_JAPAN;
  return (second_row ? 3 : 0) + column;
}

const char* hall_of_fame_caption(int table) {
  switch (table) {
    case GAME_DEATH_MATCH: return "DEATH MATCH";
    case GAME_SINGLE_MISSION: return "MISSION";
    default: return "CAMPAIGN";
  }
}

}  // namespace thalvane
