// The order of the checks, with the readers' own error lines held back.
#include "app/validate/Validate.h"

#include <algorithm>

#include "app/HeldBackErrors.h"
#include "app/validate/Checks_local.h"

namespace thalvane::validate {

namespace {

// Runs the checks from one table, in its order, over a single tree and into one set of findings.
// The names that check_names gives out are the same ones validate_data_tree selects by, so a new
// row reaches both.
struct Check {
  const char* name;
  void (*run)(const Tree&, Findings&);
};

constexpr Check kChecks[] = {
    {"scenarios", check_scenario_catalogue},
    {"maps", check_maps},
    {"fleets", check_deployment_file},
    {"dry runs", check_dry_runs},
    {"ship names", check_ship_names},
    {"ranks", check_rank_names},
    {"score tables", check_score_tables},
    {"texts", check_texts},
    {"effects", check_effects},
    {"graphics set", check_graphics_set},
    {"pictures", check_screen_pictures},
};

}  // namespace

std::vector<std::string> check_names() {
  std::vector<std::string> names;
  for (const Check& check : kChecks) names.emplace_back(check.name);
  return names;
}

Findings validate_data_tree(const std::filesystem::path& root, const std::vector<std::string>& only) {
  // Must stand before the tree, whose constructor already reads the scenario catalogue.
  const app::HeldBackErrors quiet;  // the checks report the readers' problems themselves
  const Tree tree(root);
  Findings findings;
  for (const Check& check : kChecks) {
    // An empty list runs every check. The order of the names in only has no effect, and a name
    // without a row is passed over silently.
    if (only.empty() || std::find(only.begin(), only.end(), check.name) != only.end()) check.run(tree, findings);
  }
  return findings;
}

}  // namespace thalvane::validate
