// The game started as a player starts it, on a tree whose graphics set
// cannot be cut: the loading screen names the file, and the program ends
// with exit status 1 once the player has read it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Commands.h"
#include "validate/TreeCopy.h"

namespace thalvane::app {
namespace {

using validate::testing::TreeCopy;

struct Outcome {
  int status = 0;
  std::string said;  // standard error
};

Outcome start_game(const TreeCopy& tree, const std::string& script) {
  const auto file = tree.root() / "start.script";
  std::ofstream(file) << script;
  ::testing::internal::CaptureStderr();
  Outcome run;
  run.status = run_thalvane({"--headless", "--script", file.string(), "--base", tree.root().string()});
  run.said = ::testing::internal::GetCapturedStderr();
  return run;
}

TEST(GameStart, AGraphicsSetThatCannotBeCutEndsTheProgramWithItsFileNamed) {
  const TreeCopy tree(THALVANE_DATA_DIR);
  tree.write_text("BMP/MR_OBJ2.BMP", "not a picture");
  const Outcome run = start_game(tree, "wait 200\n"
                                   "expect-form dialog\n"
                                   "expect-text \"MR_OBJ2.BMP\"\n"
                                   "expect-text \"The game ends now.\"\n"
                                   "key Enter\n"
                                   "expect-exit 1000\n");
  EXPECT_EQ(run.status, 1) << run.said;
  EXPECT_NE(run.said.find("MR_OBJ2.BMP"), std::string::npos) << run.said;
  EXPECT_EQ(run.said.find("failed"), std::string::npos) << "every check of the script held:\n" << run.said;
}

}  // namespace
}  // namespace thalvane::app
