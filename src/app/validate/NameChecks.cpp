// The ship-name files: every nation has a full section for every type that
// is named, of names that fit the 15 characters a unit keeps, each once.
#include <map>
#include <set>

#include "app/validate/Checks_local.h"
#include "rules/UnitNames.h"
#include "world/GameState.h"

namespace thalvane::validate {

namespace {

// Builds one map of expected sections from the type catalogue, then holds the name file of each
// nation against it. The map is shared by all nations, so a section is asked of every nation or of
// none. A missing file ends the check of that nation, while a missing section only skips its own
// names and the next section is still looked at.
constexpr std::size_t kKeptNameLength = 15;

// Cuts spaces only, at both ends. A field of nothing but spaces returns early, since substr would
// throw on a start of npos.
std::string trimmed(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Section code -> the types drawing from it; port guns get no name.
std::map<int, std::string> named_sections(const TypeCatalogue& types) {
  std::map<int, std::string> sections;
  for (int type = 1; type <= kMaxTypeCode; ++type) {
    if (!is_known_type(types, type) || is_port_artillery(type)) continue;
    // Types that share a section are gathered under one key: the first one creates an empty text,
    // so types 3 and 7 in the same section give "3, 7".
    std::string& users = sections[name_section_of(type)];
    users += (users.empty() ? "" : ", ") + std::to_string(type);
  }
  return sections;
}

void check_names(const std::string& file, int section, const std::vector<std::string>& names, Findings& findings) {
  std::set<std::string> seen;
  const std::string where = "section " + std::to_string(section) + ", name ";
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string name = trimmed(names[k]);
    const std::string which = where + std::to_string(k + 1);
    // The tests form a chain, so a name gets at most one finding. A blank or overlong name never
    // enters seen, so a repeated overlong name is reported twice as too long and not as a
    // duplicate.
    if (name.empty()) {
      findings.problem(file, which + " is blank", "write a name into its 16-character field");
    } else if (name.size() > kKeptNameLength) {
      findings.problem(file, which + " \"" + name + "\" is longer than 15 characters",
                       "shorten it: units keep 15 characters, and a cut name is never seen as taken");
    } else if (!seen.insert(name).second) {
      findings.problem(file, which + " \"" + name + "\" is in the section twice", "replace one of them");
    }
  }
}

void check_nation(const Tree& tree, int nation, const std::map<int, std::string>& sections, Findings& findings) {
  const std::string path = name_file_of(nation);
  const std::string file = tree.name_of(path);
  const auto text = tree.read_text(path);
  if (!text) {
    findings.problem(file, "the ship names of nation " + std::to_string(nation) + " are missing",
                     "write the name file again with the data generator");
    return;
  }
  for (const auto& [section, users] : sections) {
    const auto names = read_name_section(*text, section);
    if (names.empty()) {
      findings.problem(file, "has no section " + std::to_string(section) + " (types " + users + ")",
                       "add a line holding " + std::to_string(section) + " and four lines of five names");
    } else {
      check_names(file, section, names, findings);
    }
  }
  // Reached only when the file could be read, so a missing file is reported but not counted as
  // checked.
  findings.checked("name files");
}

}  // namespace

void check_ship_names(const Tree& tree, Findings& findings) {
  const auto sections = named_sections(tree.types());
  for (int nation = NATION_USA; nation <= NATION_JAPAN; ++nation) check_nation(tree, nation, sections, findings);
}

}  // namespace thalvane::validate
