// The rank files read back by the game's rule: each line holds an integer,
// then a 6-character and a 23-character field; a rank's name is the trimmed
// 23-character field of the first line whose integer is the rank.
#include "datagen/texts/RankNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "datagen/TempTree.h"

namespace thalvane::datagen {
namespace {

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// RankName: the name of `rank`, or "" when no line holds it.
std::string rank_name(const std::string& file, int rank) {
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) continue;
    std::size_t end = at + (line[at] == '-' || line[at] == '+');
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    if (end == at || std::stoi(line.substr(at, end - at)) != rank) continue;
    const std::string rest = line.substr(end);
    return rest.size() > 6 ? trimmed(rest.substr(6, 23)) : "";
  }
  return "";
}

TEST(RankNames, EveryRankOfEveryNavyReadsBackWhole) {
  TempTree temp;
  generate_rank_names(temp.tree());
  for (int nation = 1; nation <= 4; ++nation) {
    const std::string file = temp.text("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT");
    ASSERT_FALSE(file.empty()) << nation;
    std::set<std::string> names;
    for (int rank = 1; rank <= kRankCount; ++rank) {
      const std::string name = rank_name(file, rank);
      EXPECT_FALSE(name.empty()) << nation << " " << rank;
      EXPECT_EQ(name, rank_ladder(nation)[static_cast<std::size_t>(rank - 1)].name) << nation << " " << rank;
      names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kRankCount)) << "a name repeats in nation " << nation;
    EXPECT_EQ(rank_name(file, 29), "");
  }
}

TEST(RankNames, TheLadderRunsFromAdmiralsToRecruits) {
  EXPECT_EQ(rank_ladder(1).front().name, "Fleet Admiral");
  EXPECT_EQ(rank_ladder(1).back().name, "Seaman Recruit");
  EXPECT_EQ(rank_ladder(2).front().name, "Grossadmiral");
  EXPECT_EQ(rank_ladder(2).back().name, "Matrose");
  EXPECT_EQ(rank_ladder(3).front().name, "Admiral of the Fleet");
  EXPECT_EQ(rank_ladder(4).front().name, "Gensui Kaigun-taisho");
}

}  // namespace
}  // namespace thalvane::datagen
