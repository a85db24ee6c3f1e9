// thalvane simulate --load: a saved game played on, and the choice between a
// scenario and a saved game.
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "setup/MiniSea.h"

namespace thalvane::app {
namespace {

using thalvane::testing::TempTree;

class SimulateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { thalvane::testing::write_mini_sea(tree); }
  // Runs a command of the program on the tree; out gets what it printed.
  int run(std::vector<std::string> words, std::string* out = nullptr) {
    words.insert(words.begin() + 1, {"--base", tree.root().string()});
    ::testing::internal::CaptureStdout();
    const int status = run_thalvane(words);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return status;
  }
  std::string path(const std::string& name) { return (tree.root() / name).string(); }
  TempTree tree;
};

TEST_F(SimulateCommandTest, PlaysASavedGameOn) {
  ASSERT_EQ(run({"setup", "--scenario", "1", "--save", path("start.sav")}), 0);
  std::string out;
  ASSERT_EQ(run({"simulate", "--load", path("start.sav"), "--check", "--max-turns", "3", "--seed", "5"}, &out), 0);
  EXPECT_EQ(out.rfind("scenario 1 seed 5 result ", 0), 0u) << out;
  EXPECT_NE(out.find("\nsummary\nscenario 1: games 1, "), std::string::npos) << out;
}

TEST_F(SimulateCommandTest, TakesEitherAScenarioOrASavedGame) {
  EXPECT_EQ(run({"simulate"}), 2);
  EXPECT_EQ(run({"simulate", "--scenario", "1", "--load", path("start.sav")}), 2);
  EXPECT_EQ(run({"simulate", "--load", path("missing.sav")}), 1);
}

}  // namespace
}  // namespace thalvane::app
