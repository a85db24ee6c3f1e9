// The layers stay as drawn: every #include "..." under src/ goes along an
// arrow of src/layers.txt, and a folder's *_local.h headers stay its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace thalvane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Folder -> the folders it may include; "*" stands for every folder.
using Arrows = std::map<std::string, std::set<std::string>>;

// The first word of a row is the folder and the rest are the folders it may include. "core -"
// gives core an empty set, which is not the same as having no row: faults_of reports a folder
// without one.
Arrows parse_arrows(std::istream& in) {
  Arrows arrows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string folder, to;
    words >> folder;
    // Looking the folder up creates its row even when no target follows. Two rows for the same
    // folder add up instead of replacing each other.
    auto& allowed = arrows[folder];
    while (words >> to) {
      if (to != "-") allowed.insert(to);
    }
  }
  return arrows;
}

// Keeps the whole folder path, not just its first part: "platform/core/Clock.h" gives
// "platform/core". The generic form uses forward slashes on all platforms, as the table does.
std::string folder_of(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

bool may_include(const Arrows& arrows, const std::string& from, const std::string& to) {
  if (from == to) return true;
  // at() throws for a folder without a row, so callers check for the row first, as faults_of does.
  const std::set<std::string>& allowed = arrows.at(from);
  return allowed.count("*") > 0 || allowed.count(to) > 0;
}

// What is wrong with the includes of one file (its path under src/), given
// its text; one line per fault, naming the file and the line.
std::vector<std::string> faults_of(const Arrows& arrows, const std::string& file, std::istream& text) {
  const std::string from = folder_of(file);
  // Without a row there is nothing to judge the includes by, so the file gets this one fault and
  // its text is not read.
  if (!arrows.count(from)) return {"src/" + file + ": the folder " + from + " has no row in src/layers.txt"};
  // Matches quoted includes, with spaces allowed around the '#'; angle-bracket includes are left
  // alone. The '#' must be the first visible character, so a line such as // #include "x.h" is
  // skipped. Being static, the pattern is compiled once for all files.
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> faults;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    // The header is taken as a path from src/, not from the including file. A bare "Clock.h"
    // therefore has the empty folder name, which a named target in the table cannot match, though
    // "*" does.
    const std::string header = m[1], to = folder_of(header);
    const std::string where = "src/" + file + ":" + std::to_string(number) + ": ";
    // The arrow is checked before privacy, so one include gives at most one fault. A private
    // header of a forbidden folder is reported for its direction alone.
    if (!may_include(arrows, from, to)) {
      faults.push_back(where + "#include \"" + header + "\" goes against the arrows: " + from + " may not include " + to);
    } else if (to != from && header.ends_with("_local.h")) {
      faults.push_back(where + "#include \"" + header + "\" is private to " + to);
    }
  }
  return faults;
}

Arrows arrows_of(const std::string& table) {
  std::istringstream in(table);
  return parse_arrows(in);
}

std::vector<std::string> faults_in(const Arrows& arrows, const std::string& file, const std::string& text) {
  std::istringstream in(text);
  return faults_of(arrows, file, in);
}

// Works on a small table of its own, so it holds whatever src/layers.txt says. It covers a
// folder's own headers, a "*" row, and a private header that stays forbidden even to app, which
// may include everything else.
TEST(IncludeArrows, TellsAllowedIncludesFromWrongOnes) {
  const Arrows arrows = arrows_of(
      "# folder  may include\n"
      "core      -\n"
      "world     core\n"
      "rules     world core\n"
      "app       *\n");
  const struct {
    const char* file;
    const char* text;
    std::vector<std::string> faults;
  } cases[] = {
      {"rules/Orders.cpp", "#include \"rules/Orders.h\"\n#include \"world/Game.h\"\n", {}},
      {"rules/Orders.cpp", "#include <vector>\n#include \"core/Clock.h\"\n", {}},
      {"app/main.cpp", "#include \"rules/Orders.h\"\n", {}},
      {"app/main.cpp", "#include \"app/main_local.h\"\n", {}},
      {"world/Grid.cpp", "// Grid\n  # include \"rules/Orders.h\"\n",
       {"src/world/Grid.cpp:2: #include \"rules/Orders.h\" goes against the arrows: world may not include rules"}},
      {"core/Clock.h", "#include \"world/Game.h\"\n",
       {"src/core/Clock.h:1: #include \"world/Game.h\" goes against the arrows: core may not include world"}},
      {"app/main.cpp", "#include \"rules/Rules_local.h\"\n",
       {"src/app/main.cpp:1: #include \"rules/Rules_local.h\" is private to rules"}},
      {"sound/Mixer.cpp", "", {"src/sound/Mixer.cpp: the folder sound has no row in src/layers.txt"}},
  };
  for (const auto& c : cases) EXPECT_EQ(faults_in(arrows, c.file, c.text), c.faults) << c.file << ": " << c.text;
}

TEST(IncludeArrows, ATableRowMayAllowNothing) {
  const Arrows arrows = arrows_of("platform/core   -\nworld  platform/core\n");
  // at() would throw if the row were missing, so this shows that the row exists and is empty.
  EXPECT_THAT(arrows.at("platform/core"), IsEmpty());
  EXPECT_THAT(arrows.at("world"), ElementsAre("platform/core"));
}

TEST(IncludeArrows, EveryIncludeUnderSrcGoesAlongAnArrow) {
  const fs::path src = fs::path(THALVANE_SOURCE_DIR) / "src";
  std::ifstream table(src / "layers.txt");
  // Stops here if the table cannot be opened; an empty table would otherwise report each source
  // file as having no row.
  ASSERT_TRUE(table) << "src/layers.txt is missing";
  const Arrows arrows = parse_arrows(table);
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    std::ifstream text(entry.path());
    // The path is made relative to src because faults_of derives the folder from it and puts
    // "src/" back in front in its messages.
    const auto found = faults_of(arrows, fs::relative(entry.path(), src).generic_string(), text);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  // A walk that found no sources would also find no faults, so the count guards against passing
  // for nothing.
  EXPECT_GT(files, 100) << "the sources were not found under " << src;
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace thalvane::testing
