// The way into a battle without the menus: what the command line may ask
// (--scenario or --load, and their options only with them), and what the
// player is told when the game cannot be set up or read.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Commands.h"
#include "platform/TempFolder.h"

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
      {"both ways in", {"--scenario", "1", "--load", missing}, 2, "give --scenario or --load, not both"},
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

}  // namespace
}  // namespace thalvane::app
