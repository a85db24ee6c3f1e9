// The rank files: a name for each of the 28 ranks of every nation, read as
// the mission end screen and the hall of fame read them.
#include "app/validate/Checks_local.h"
#include "platform/core/Clock.h"
#include "rules/Ranks.h"

namespace thalvane::validate {

namespace {

constexpr int kRanks = 28;

void check_nation(const Tree& tree, int nation, Findings& findings) {
  const std::string path = rank_file_name(nation);
  const std::string file = tree.name_of(path);
  const auto text = tree.read_text(path);
  findings.checked("rank files");
  if (!text) {
    return findings.problem(file, "the rank names of nation " + std::to_string(nation) + " are missing",
                            "write the rank file again with the data generator");
  }
  std::string unnamed;
  int count = 0;
  for (int rank = 1; rank <= kRanks; ++rank) {
    if (!rank_name_in_text(*text, rank).empty()) continue;
    unnamed += (unnamed.empty() ? "" : ", ") + std::to_string(rank);
    ++count;
  }
  if (count == 0) return;
  findings.problem(file,
                   count == kRanks ? "names none of the 28 ranks: the file is damaged or not a rank file"
                                   : "ranks " + unnamed + " have no name",
                   "give each rank 1..28 a line: the number, a 6-character field, the name in 23 characters");
}

}  // namespace

void check_rank_names(const Tree& tree, Findings& findings) {
  for (int nation = NATION_USA; nation <= NATION_JAPAN; ++nation) check_nation(tree, nation, findings);
}

}  // namespace thalvane::validate
