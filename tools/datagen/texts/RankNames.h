// The rank files of BAZE/RANK: the 28 ranks of each navy, 1 the highest, in
// the navy's own terms.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

constexpr int kRankCount = 28;

struct RankTitle {
  std::string_view abbreviation;  // at most 5 characters
  std::string_view name;          // at most 23 characters
};

// The ranks of nation 1..4 (United States, Germany, Great Britain, Japan),
// rank 1 first.
std::span<const RankTitle, kRankCount> rank_ladder(int nation);
// One line per rank: the rank number right-aligned in 4 characters, a
// 6-character field (a blank and the abbreviation) and the 23-character name
// field, so that reading an integer, 6 and then 23 characters gives the name.
std::string rank_file_text(std::span<const RankTitle, kRankCount> ladder);
// Writes 1RANK.TXT .. 4RANK.TXT.
void generate_rank_names(const DataTree& tree);

}  // namespace thalvane::datagen
