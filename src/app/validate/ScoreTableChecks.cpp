// The hall of fame tables: fifteen 52-byte places each, read and rewritten
// whole by the game.
#include "app/validate/Checks_local.h"

namespace thalvane::validate {

namespace {

constexpr std::size_t kPlaces = 15;
constexpr std::size_t kPlaceBytes = 52;

}  // namespace

void check_score_tables(const Tree& tree, Findings& findings) {
  for (int table = 1; table <= 3; ++table) {
    const std::string path = "/BAZE/SK" + std::to_string(table) + ".OBJ";
    const auto bytes = tree.read(path);
    if (!bytes) {
      findings.problem(tree.name_of(path), "the score table is missing", "write an empty table: 780 zero bytes");
    } else if (bytes->size() != kPlaces * kPlaceBytes) {
      findings.problem(tree.name_of(path), "holds " + std::to_string(bytes->size()) + " bytes, not 15 places of 52",
                       "write the table again: an empty one is 780 zero bytes");
    }
    findings.checked("score tables");
  }
}

}  // namespace thalvane::validate
