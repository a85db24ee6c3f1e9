// Loading a table for use, and putting a damaged one aside.
#include "world/HallOfFameTables.h"

#include <system_error>

#include "world/HallOfFameFile.h"

namespace thalvane {

namespace fs = std::filesystem;

namespace {

constexpr int kMostNumberedNames = 100;

// True when file lies in the folder that takes the game's writes, where it
// can be renamed; a damaged copy in a read-only data tree stays as it is and
// the empty table in the user's folder covers it.
bool can_be_renamed(const platform::BaseDirectory& base, const fs::path& file) {
  const auto relative = file.lexically_relative(base.write_root());
  return !relative.empty() && *relative.begin() != "..";
}

std::string planned_outcome(const platform::BaseDirectory& base, const fs::path& file, const fs::path& kept) {
  if (!can_be_renamed(base, file)) return "The file stays as it is; an empty table in " +
                                           base.write_root().string() + " takes its place.";
  return "It is kept beside it as " + kept.filename().string() + ",\nand an empty table takes its place.";
}

// Renames the damaged file (where it can be) and writes the empty table;
// empty on success, else what went wrong.
std::string replace(const platform::BaseDirectory& base, int table, const fs::path& file, const fs::path& kept) {
  std::error_code ec;
  if (can_be_renamed(base, file) && fs::exists(file, ec)) {
    fs::rename(file, kept, ec);
    if (ec) return "cannot rename " + file.string() + ": " + ec.message();
  }
  std::string error;
  if (!write_hall_of_fame(base, table, HallOfFameTable{}, error)) return error;
  return {};
}

}  // namespace

const char* hall_of_fame_table_name(int table) {
  switch (table) {
    case 1: return "death matches";
    case 2: return "missions";
    default: return "campaigns";
  }
}

fs::path existing_hall_of_fame_file(const platform::BaseDirectory& base, int table, std::string& error) {
  std::error_code ec;
  fs::path file = base.find(hall_of_fame_file_name(table));
  if (!fs::exists(file, ec)) {
    if (!write_hall_of_fame(base, table, HallOfFameTable{}, error)) return {};
    file = base.find(hall_of_fame_file_name(table));
  }
  return fs::absolute(file, ec);
}

fs::path damaged_file_name(const fs::path& file, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string stem = file.filename().string() + ".damaged-" + stamp;
  std::error_code ec;
  for (int n = 1; n < kMostNumberedNames; ++n) {
    const fs::path candidate = file.parent_path() / (n == 1 ? stem : stem + "-" + std::to_string(n));
    if (!fs::exists(candidate, ec)) return candidate;
  }
  return file.parent_path() / (stem + "-" + std::to_string(kMostNumberedNames));
}

HallOfFameTable load_hall_of_fame(const platform::BaseDirectory& base, int table, const TellPlayer& tell) {
  HallOfFameFileResult read = read_hall_of_fame(base, table);
  if (read.ok()) return read.table;
  const fs::path file = base.find(hall_of_fame_file_name(table));
  const fs::path kept = damaged_file_name(file, std::time(nullptr));
  tell("The hall of fame table of " + std::string(hall_of_fame_table_name(table)) + " cannot be used:\n" +
       read.error + "\n\n" + planned_outcome(base, file, kept));
  if (const std::string failure = replace(base, table, file, kept); !failure.empty()) {
    tell("The damaged hall of fame table could not be replaced:\n" + failure);
  }
  return {};
}

}  // namespace thalvane
