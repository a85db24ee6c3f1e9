// What each place of the hall of fame screen shows, built from a table and
// the rank names alone, so that every row can be checked without a window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "world/HallOfFameRecord.h"

namespace thalvane {

struct HallOfFameRow {
  bool filled = false;     // an empty place shows only its number
  std::string name;
  std::string mission;
  std::string score;       // in decimal
  std::string rank_title;  // the nation's name of the rank
  bool small_rank = false; // a title longer than 15 characters is written smaller
  int nation = 0;          // 1..4: the flag, flags list entry nation - 1
  std::vector<int> medals; // medal list entries, left to right: major victories first
};

using HallOfFameRows = std::array<HallOfFameRow, kHallOfFamePlaces>;

// The title of a rank for a nation (RankName).
using RankNamer = std::function<std::string(int nation, int rank)>;

// The rows of table, place 1 first.
HallOfFameRows compose_hall_of_fame_rows(const HallOfFameTable& table, const RankNamer& rank_name);

// The medal list entry of a medal column (0 major victory, 1 victory, 2
// minor victory) for a nation: row 0 of the sheet serves nations 1 and 3,
// row 1 nations 2 and 4.
int medal_entry(int nation, int column);

// What the table label says for table t: "DEATH MATCH", "MISSION", "CAMPAIGN".
const char* hall_of_fame_caption(int table);

}  // namespace thalvane
