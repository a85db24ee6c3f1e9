// The rank files: a name for each of the 28 ranks of every nation, read as
// the mission end screen and the hall of fame read them.
#include <memory>

#include "app/validate/Checks_local.h"
#include "platform/core/Clock.h"
#include "rules/Ranks.h"

namespace thalvane::validate {

namespace {

constexpr int kRanks = 28;

void check_nation(const Tree& tree, const Game& g, int nation, Findings& findings) {
  const std::string path = "/BAZE/RANK/" + std::to_string(nation) + "RANK.TXT";
  const std::string file = tree.name_of(path);
  if (!tree.exists(path)) {
    findings.problem(file, "the rank names of nation " + std::to_string(nation) + " are missing",
                     "write the rank file again with the data generator");
    return;
  }
  std::string unnamed;
  for (int rank = 1; rank <= kRanks; ++rank) {
    if (RankName(g, nation, rank).empty()) unnamed += (unnamed.empty() ? "" : ", ") + std::to_string(rank);
  }
  if (!unnamed.empty()) {
    findings.problem(file, "ranks " + unnamed + " have no name",
                     "give each rank 1..28 a line: the number, a 6-character field, the name in 23 characters");
  }
  findings.checked("rank files");
}

}  // namespace

void check_rank_names(const Tree& tree, Findings& findings) {
  const Game g(tree.base(), std::make_unique<platform::VirtualClock>());
  for (int nation = NATION_USA; nation <= NATION_JAPAN; ++nation) check_nation(tree, g, nation, findings);
}

}  // namespace thalvane::validate
