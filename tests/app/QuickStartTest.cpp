// The way into a battle without the menus: what the command line may ask
// (--scenario, --load or --continue, and their options only with them), what
// the player is told when the game cannot be set up or read, and where
// --continue leads with and without an autosave.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Commands.h"
#include "app/QuickStart.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "setup/Autosaves.h"
#include "support/ScreenFixture.h"

namespace thalvane::app {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> words;
  int status;
  const char* says;
};

TEST(QuickStart, TellsWhatItCannotStart) {
  const platform::testing::TempFolder folder;
  const std::string script = (folder.path() / "empty.script").string();
  std::ofstream{script};
  const std::string missing = (folder.path() / "missing.sav").string();
  const Case cases[] = {
      {"two ways in", {"--scenario", "1", "--load", missing}, 2, "give one of --scenario, --load and --continue"},
      {"a saved game and the autosave", {"--continue", "--load", missing}, 2, "give one of"},
      {"a difficulty without a mission", {"--difficulty", "2"}, 2, "--difficulty"},
      {"a record number out of range", {"--scenario", "0"}, 2, "--scenario"},
      {"headless without a script", {"--scenario", "1", "--headless"}, 2, "--headless needs --script FILE"},
      {"a record the catalogue lacks", {"--scenario", "200", "--headless", "--script", script}, 1, "200"},
      {"a saved game that is not there", {"--load", missing, "--headless", "--script", script}, 1, "missing.sav"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.words;
    words.insert(words.end(), {"--base", THALVANE_DATA_DIR});
    ::testing::internal::CaptureStderr();
    const int status = run_thalvane(words);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.what << ": " << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
  }
}

// thalvane --continue on tree, driven by script; the exit status, and what was said on stderr.
int run_continue(const testing::LinkedDataTree& tree, const std::string& script, std::string& said) {
  const std::filesystem::path file = tree.root() / "continue.script";
  std::ofstream(file) << script;
  ::testing::internal::CaptureStderr();
  const int status =
      run_thalvane({"--continue", "--headless", "--script", file.string(), "--base", tree.root().string()});
  said = ::testing::internal::GetCapturedStderr();
  return status;
}

// The loading screen, then the menu.
constexpr const char* kThenTheMenu = "wait 3000\nexpect-form TF2_MENI\nexpect-enabled sbtLOAD\n";

// As a new player finds it: an installed tree and an empty user folder.
TEST(Continue, WithoutAnAutosaveSaysSoAndOpensTheMenu) {
  const testing::LinkedDataTree tree;
  std::ofstream(tree.root() / platform::kInstalledTreeMark);
  const platform::testing::TempFolder user;
  const platform::testing::ScopedEnv data_home("XDG_DATA_HOME", user.path().string());
  std::string said;
  const std::string script =
      std::string("expect-form dialog\nexpect-text \"There is no autosave to continue yet\"\nkey Enter\n") + kThenTheMenu;
  const int status = run_continue(tree, script, said);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find(kNoAutosave), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_directory(user.path() / "thalvane" / "SAVE" / "autosave"))
      << "looked for in the user's folder";
}

TEST(Continue, GoesOnWithTheNewestAutosaveThroughItsBriefing) {
  const testing::LinkedDataTree tree;
  const auto g = testing::game_on(tree, 1);
  const auto folder = autosave_folder(g->base);
  std::string error;
  ASSERT_TRUE(write_autosave(g->s, 1, folder, error)) << error;
  ASSERT_TRUE(write_autosave(g->s, 3, folder, error)) << error;
  std::string said;
  const int status = run_continue(tree,
                                  "expect-form TF08_UVOD\nclick-control SBTok\n"
                                  "expect-form TF70_PORUKA\nexpect-text \"TURN 4\"\nkey Enter\n"
                                  "expect-form TF1_GLAVNI\n",
                                  said);
  EXPECT_EQ(status, 0) << said;
}

TEST(Continue, ANewestAutosaveThatCannotBeLoadedIsToldAndTheMenuOpens) {
  const testing::LinkedDataTree tree;
  const auto folder = autosave_folder(platform::BaseDirectory(tree.root()));
  std::ofstream(folder / "autosave-1.sav") << "cut short";
  std::string said;
  const int status = run_continue(
      tree, std::string("expect-form dialog\nexpect-text \"not a Thalvane saved game\"\nkey Enter\n") + kThenTheMenu,
      said);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("autosave-1.sav"), std::string::npos) << said;
}

}  // namespace
}  // namespace thalvane::app
