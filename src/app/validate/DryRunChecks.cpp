// The strongest check of maps and fleets together: every played record set
// up headless, as the briefing builds it, at each difficulty, on a scratch
// game of its own. Whatever setup could not place is a problem of the
// record's map and fleets.
#include <array>
#include <map>
#include <memory>

#include "app/validate/Checks_local.h"
#include "app/validate/RecordMap.h"
#include "platform/core/Clock.h"
#include "rules/UnitNames.h"
#include "setup/DeploymentFile.h"
#include "setup/NewGame.h"
#include "world/MapLoad.h"

namespace thalvane::validate {

namespace {

constexpr const char* kDifficultyNames[] = {"", "CADET", "CAPTAIN", "ADMIRAL"};

// The same seed for a record and difficulty on every run, so that the
// command prints the same lines for the same tree.
SetupResult set_up(const Tree& tree, int record, int difficulty) {
  const auto seed = static_cast<std::uint32_t>(1000 * record + difficulty);
  auto g = std::make_unique<Game>(tree.base(), std::make_unique<platform::VirtualClock>(seed));
  g->rng.set_seed(seed);
  return new_game(*g, {record, difficulty, 0});
}

// One problem per issue, naming the difficulties where it happened.
void report(const Tree& tree, const ScenarioRecord& r, const std::map<std::string, std::string>& issues,
            Findings& findings) {
  for (const auto& [what, difficulties] : issues) {
    findings.problem(tree.name_of(map_file_name(r.map_number)),
                     record_label(r) + " set up at " + difficulties + ": " + what,
                     "make room where setup puts the unit (home zone, sea zone, land by the port) "
                     "or change the fleet in BAZE/TAKT.TXT");
  }
}

// Record r stands at position in the catalogue, which is how setup finds it.
void dry_run(const Tree& tree, int position, const ScenarioRecord& r, Findings& findings) {
  std::map<std::string, std::string> issues;  // issue -> difficulties
  for (int d = CADET; d <= ADMIRAL; ++d) {
    const SetupResult result = set_up(tree, position, d);
    findings.checked("dry runs");
    if (!result.ok) {
      std::string message = tree.without_root(result.message);
      for (char& c : message) c = c == '\n' ? ' ' : c;
      findings.problem(tree.name_of(map_file_name(r.map_number)), record_label(r) + " cannot be set up: " + message,
                       "repair the file the message names");
      return;
    }
    for (const SetupIssue& issue : result.issues) {
      std::string& at =
          issues["side " + std::to_string(issue.side) + ", type " + std::to_string(issue.type) + ": " + issue.what];
      at += (at.empty() ? "" : ", ") + std::string(kDifficultyNames[d]);
    }
  }
  report(tree, r, issues, findings);
}

bool fleet_readable(const std::string& fleets, int key) {
  const DeploymentLookup found = find_deployment_record(fleets, key, "");
  return found.record && found.error.empty();
}

// Whether the name file of each nation 0..4 names every type; nations
// without a file name nothing and stand in no one's way.
std::array<bool, 5> usable_name_files(const Tree& tree) {
  std::array<bool, 5> usable{true, true, true, true, true};
  const auto sections = named_sections(tree.types());
  for (int nation = NATION_USA; nation <= NATION_JAPAN; ++nation) {
    const auto text = tree.read_text(name_file_of(nation));
    usable[nation] = text && name_file_fault(*text, sections).empty();
  }
  return usable;
}

// A record whose map, fleets or ship names cannot be read is named by the
// map, fleet and name checks; setting it up would only say so again.
bool readable(const Tree& tree, const std::string& fleets, const std::array<bool, 5>& names, const ScenarioRecord& r) {
  const auto map = read_map(tree, r.map_number);
  if (!map || !map->error.empty()) return false;
  const auto names_usable = [&](int nation) { return nation > NATION_JAPAN || names[nation]; };
  return fleet_readable(fleets, r.key) && fleet_readable(fleets, r.key + 1) && names_usable(r.player_nation) &&
         names_usable(r.computer_nation);
}

}  // namespace

void check_dry_runs(const Tree& tree, Findings& findings) {
  const auto fleets = tree.read_text(kDeploymentFileName);
  if (!fleets) return;
  const auto& records = tree.records();
  const auto names = usable_name_files(tree);
  for (std::size_t k = 0; k < records.size(); ++k) {
    const ScenarioRecord& r = records[k];
    if (is_played(r) && readable(tree, *fleets, names, r)) dry_run(tree, static_cast<int>(k) + 1, r, findings);
  }
}

}  // namespace thalvane::validate
