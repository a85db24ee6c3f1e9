// thalvane-contact-sheets: its words, the maps it draws from a catalogue,
// and the failures it reports when a tree cannot give what a command draws.
#include "contact-sheets/ContactSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "GeneratedTree.h"
#include "validate/TreeCopy.h"
#include "world/MapLoad.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioTable.h"
#include "world/WorldTestSupport.h"

namespace thalvane::contact {
namespace {

namespace fs = std::filesystem;
using validate::testing::TreeCopy;

struct Result {
  int status;
  std::string out, err;
};

Result run(const std::vector<std::string>& words) {
  std::ostringstream out, err;
  const int status = run_contact_sheets(words, out, err);
  return {status, out.str(), err.str()};
}

std::set<std::string> files_in(const fs::path& folder) {
  std::set<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

// The width and height a PNG file's header gives.
std::pair<int, int> png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

// The first mission or death match of the build's catalogue whose map is
// (large) or is not (small) wider than 48 squares.
ScenarioRecord first_record(const std::vector<ScenarioRecord>& records, bool large) {
  const auto found = std::find_if(records.begin(), records.end(), [&](const ScenarioRecord& r) {
    return r.kind != GAME_CAMPAIGN && (map_size(r.map_number).width > 48) == large;
  });
  return found == records.end() ? ScenarioRecord{} : *found;
}

// A copy of the build's tree whose catalogue holds a small-map mission
// twice, a campaign and a large-map mission, numbered 1 to 4.
class SmallCatalogue : public ::testing::Test {
 protected:
  SmallCatalogue() : tree(generated_data_tree()) {
    const auto all = read_scenario_file(platform::BaseDirectory(tree.root(), tree.root())).records;
    small = first_record(all, false), large = first_record(all, true);
    const auto campaign =
        std::find_if(all.begin(), all.end(), [](const ScenarioRecord& r) { return r.kind == GAME_CAMPAIGN; });
    std::vector<ScenarioRecord> records = {small, small, *campaign, large};
    for (std::size_t n = 0; n < records.size(); ++n) records[n].number = std::uint16_t(n + 1);
    tree.write(std::string(kScenarioFileName.substr(1)), build_scenario_file(records));
  }

  Result draw(const std::string& command) { return run({command, tree.root().string(), out.root().string()}); }

  TreeCopy tree;
  testing::TempTree out;
  ScenarioRecord small, large;
};

TEST(ContactSheets, HelpListsEveryCommand) {
  const Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"lists", "sheets", "unit-pictures", "two-square-ships", "battle-squares", "maps", "all"})
    EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command << "\n" << help.out;
}

TEST(ContactSheets, RefusesBadWords) {
  const testing::TempTree out;
  const std::string base = generated_data_tree().string(), folder = out.root().string();
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {
      {{}, 2},
      {{"maps", base}, 2},              // a command without OUTDIR
      {{"pictures", base, folder}, 2},  // no such command
      {{base, folder, "maps"}, 2},      // the command after the folders
      {{"lists", base + "/no such folder", folder}, 1},
  };
  for (const auto& c : cases) {
    const Result r = run(c.words);
    EXPECT_EQ(r.status, c.status) << ::testing::PrintToString(c.words) << "\n" << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(ContactSheets, ListsWritesOnePngPerPictureListAndTextureRow) {
  const testing::TempTree out;
  const Result r = run({"lists", generated_data_tree().string(), out.root().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::set<std::string> written = files_in(out.root());
  EXPECT_EQ(written.size(), 18u + 8u);
  for (const std::string name :
       {"player_units.png", "computer_fill_pieces.png", "terrain_textures_1.png", "terrain_textures_8.png"})
    EXPECT_TRUE(written.count(name)) << name;
}

TEST_F(SmallCatalogue, MapsDrawsEachMapOnceAtTheScaleOfItsSize) {
  const Result r = draw("maps");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string small_png = "F" + std::to_string(small.map_number) + ".png";
  const std::string large_png = "F" + std::to_string(large.map_number) + ".png";
  EXPECT_EQ(files_in(out.root()), (std::set<std::string>{small_png, large_png}));
  const MapSize s = map_size(small.map_number), l = map_size(large.map_number);
  EXPECT_EQ(png_size(out.root() / small_png), std::pair(21 * s.width, 21 * s.height));
  EXPECT_EQ(png_size(out.root() / large_png), std::pair(14 * l.width, 14 * l.height));
}

TEST_F(SmallCatalogue, MapsFailsNamingAMissingMapFileAndDrawsTheOthers) {
  tree.remove(map_file_name(small.map_number).substr(1));
  const Result r = draw("maps");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("F" + std::to_string(small.map_number) + "_OST.TXT"), std::string::npos) << r.err;
  EXPECT_EQ(files_in(out.root()), (std::set<std::string>{"F" + std::to_string(large.map_number) + ".png"}));
}

// Without the graphics set there are no unit pictures or map squares to
// draw from: the commands that need them write nothing and fail.
TEST_F(SmallCatalogue, CommandsDrawingUnitsOrMapsFailWithoutTheGraphicsSet) {
  tree.remove("BMP/MR_new.BMP");
  for (const char* command : {"unit-pictures", "two-square-ships", "battle-squares", "maps"}) {
    const Result r = draw(command);
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.err.find("MR_new.BMP"), std::string::npos) << command << ": " << r.err;
    EXPECT_TRUE(files_in(out.root()).empty()) << command;
  }
}

}  // namespace
}  // namespace thalvane::contact
