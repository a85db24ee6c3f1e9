// The validate-data command: the tree given by --base, or the one the game
// would find, checked whole; problem lines and the summary, naming the
// tree, on stdout.
#include "app/ValidateData.h"

#include <iostream>

#include "app/BaseLocation.h"
#include "app/validate/Validate.h"

namespace thalvane::app {

namespace {

// A given folder is checked even when its catalogue is missing: that is
// then the first problem.
std::optional<std::filesystem::path> tree_to_check(const std::optional<std::string>& given, std::string& error) {
  if (!given) return locate_base_directory(given, error);
  std::error_code ec;
  if (std::filesystem::is_directory(*given, ec)) return std::filesystem::path(*given);
  error = "the folder " + *given + " does not exist";
  return std::nullopt;
}

}  // namespace

int run_validate_data(ArgReader& args) {
  const auto given = args.take_value("--base");
  if (!args.finish()) {
    std::cerr << "thalvane: " << args.error() << "\n";
    return 2;
  }
  std::string error;
  const auto root = tree_to_check(given, error);
  if (!root) {
    std::cerr << "thalvane: " << error << "\n";
    return 2;
  }
  const validate::Findings findings = validate::validate_data_tree(*root);
  for (const validate::Problem& p : findings.problems()) std::cout << validate::problem_line(p) << "\n";
  std::cout << findings.summary() << " in " << root->string() << "\n";  // which tree, when none was given
  return findings.clean() ? 0 : 1;
}

}  // namespace thalvane::app
