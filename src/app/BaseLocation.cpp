// Where the data tree is looked for, in order.
#include "app/BaseLocation.h"

#include "platform/core/Paths.h"

namespace thalvane::app {
namespace fs = std::filesystem;

namespace {

// The tree installed with the program, found from where the program itself
// lies (bin/thalvane beside share/thalvane), so that an install under any
// prefix, or unpacked from a package into a staging folder, finds its own
// data. Empty when the system does not say where the program is.
fs::path tree_installed_beside_program() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec || program.empty()) return {};
  return (program.parent_path() / THALVANE_DATA_BESIDE_PROGRAM).lexically_normal();
}

}  // namespace

bool holds_data_tree(const fs::path& dir) {
  return platform::resolve_existing(dir, "BAZE/SCEN/SCENARIO.FLS").has_value();
}

std::optional<fs::path> locate_base_directory(const std::optional<std::string>& given, std::string& error) {
  if (given) {
    if (holds_data_tree(*given)) return fs::path(*given);
    error = "the folder " + *given + " holds no Thalvane data tree (BAZE/SCEN/SCENARIO.FLS is missing)";
    return std::nullopt;
  }
  std::error_code ec;
  for (const fs::path& candidate : {fs::current_path(ec), tree_installed_beside_program(), fs::path(THALVANE_DATA_DIR)}) {
    if (!candidate.empty() && holds_data_tree(candidate)) return candidate;
  }
  error = "no Thalvane data tree found: give one with --base DIR, or build the project so that it writes "
          "its data tree";
  return std::nullopt;
}

}  // namespace thalvane::app
