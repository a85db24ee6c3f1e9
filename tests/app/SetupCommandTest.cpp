// thalvane setup: one scenario prepared and saved, the same file for the
// same seed.
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/SetupCommand.h"
#include "platform/core/AtomicFile.h"
#include "setup/MiniSea.h"

namespace thalvane::app {
namespace {

using thalvane::testing::TempTree;

// Each test runs the setup command through run_thalvane on its own small data tree and judges it
// by the exit status, the printed line or the bytes of the saved game. Saved files go into the
// same tree through path, and file reads them back; it passes on no read error, so a test checks
// the size before it relies on the bytes.
class SetupCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { thalvane::testing::write_mini_sea(tree); }
  // Runs the command and returns its exit status; out gets its output.
  int run(std::vector<std::string> words, std::string* out = nullptr) {
    words.insert(words.begin(), {"setup", "--base", tree.root().string()});
    ::testing::internal::CaptureStdout();
    const int status = run_thalvane(words);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return status;
  }
  std::vector<std::uint8_t> file(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    platform::read_whole_file(tree.root() / name, bytes, error);
    return bytes;
  }
  std::string path(const std::string& name) { return (tree.root() / name).string(); }
  TempTree tree;
};

TEST_F(SetupCommandTest, WritesTheSameFileForTheSameSeed) {
  std::string line;
  ASSERT_EQ(run({"--scenario", "1", "--seed", "42", "--save", path("a.sav")}, &line), 0);
  ASSERT_EQ(run({"--scenario", "1", "--seed", "42", "--save", path("b.sav")}), 0);
  ASSERT_EQ(run({"--scenario", "1", "--seed", "43", "--save", path("c.sav")}), 0);
  // Two files that could not be read might also compare equal below.
  EXPECT_FALSE(file("a.sav").empty());
  EXPECT_EQ(file("a.sav"), file("b.sav"));
  EXPECT_NE(file("a.sav"), file("c.sav"));
  // With position 0, rfind matches only at the beginning of the line; the computer's unit count
  // that follows is left open.
  EXPECT_EQ(line.rfind("scenario 1 (key 40) \"MINI SEA\": map 36 x 30, player 5 units, computer ", 0), 0u) << line;
  EXPECT_NE(line.find("5 groups, 2 ports, unplaced: none\n"), std::string::npos) << line;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
}

TEST_F(SetupCommandTest, StartsACampaignWithItsCarriedPoints) {
  ASSERT_EQ(run({"--scenario=2", "--difficulty", "3", "--carried-points", "75", "--save", path("c.sav")}), 0);
  const auto bytes = file("c.sav");
  ASSERT_GE(bytes.size(), 79u * 56u);
  EXPECT_EQ(bytes[2], GAME_CAMPAIGN);
  EXPECT_EQ(bytes[28], ADMIRAL);
  // A 16-bit number, low byte first: 195 is stored as 195 and 0. Records are 56 bytes long, so the
  // same offset 40 in record 19 is byte 19 * 56 + 40 = 1104.
  EXPECT_EQ(bytes[40] | (bytes[41] << 8), 120 + 75);
  EXPECT_EQ(bytes[19 * 56 + 40], 75) << "the campaign record keeps the carried points";
}

TEST_F(SetupCommandTest, RefusesBadOptionsAndMissingScenarios) {
  // Wrong options give 2; good options whose work fails give 1, as the tree has no scenario 3. A
  // case needs at least two words, since the failure message prints the first two.
  const struct {
    std::vector<std::string> words;
    int status;
  } cases[] = {
      {{"--save", "x.sav"}, 2},
      {{"--scenario", "1"}, 2},
      {{"--scenario", "1", "--difficulty", "4", "--save", "x.sav"}, 2},
      {{"--scenario", "1", "--colour", "red", "--save", "x.sav"}, 2},
      {{"--scenario", "3", "--save", "x.sav"}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.words), c.status) << c.words[0] << " " << c.words[1];
  EXPECT_EQ(run({"--scenario", "1", "--save", path("no folder/x.sav")}), 1);
}

}  // namespace
}  // namespace thalvane::app
