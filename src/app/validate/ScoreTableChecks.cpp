// The hall of fame tables: fifteen 52-byte places each, read through the
// game's own reader, which refuses a table no game could have written.
#include "app/validate/Checks_local.h"
#include "world/HallOfFameFile.h"

namespace thalvane::validate {

void check_score_tables(const Tree& tree, Findings& findings) {
  for (int table = 1; table <= 3; ++table) {
    const std::string path = hall_of_fame_file_name(table);
    const std::string file = tree.name_of(path);
    const auto bytes = tree.read(path);
    findings.checked("score tables");
    if (!bytes) {
      findings.problem(file, "the score table is missing", "write an empty table: 780 zero bytes");
    } else if (const auto read = parse_hall_of_fame(*bytes, table, file); !read.ok()) {
      findings.problem(file, after_file_name(read.error, file), "write the table again: an empty one is 780 zero bytes");
    }
  }
}

}  // namespace thalvane::validate
