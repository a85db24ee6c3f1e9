// thalvane validate-data: one line per problem and a summary on stdout, the
// exit status telling a clean tree from a broken one and from bad options.
#include <gtest/gtest.h>

#include <sstream>

#include "GeneratedTree.h"
#include "app/Commands.h"
#include "validate/TreeCopy.h"

namespace thalvane::app {
namespace {

using validate::testing::TreeCopy;

// The validate-data command runs through run_thalvane with its output caught, and the tests read
// its exit status: 1 when the tree has problems, 2 when the options are at fault. Problems are
// staged by removing files from a copy, so the generated tree stays whole for the other tests.
int run(std::vector<std::string> words, std::string* out = nullptr) {
  words.insert(words.begin(), "validate-data");
  ::testing::internal::CaptureStdout();
  const int status = run_thalvane(words);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  if (out) *out = printed;
  return status;
}

TEST(ValidateDataCommand, PrintsEachProblemAndTheSummaryAndFails) {
  const TreeCopy copy(generated_data_tree());
  copy.remove("BAZE/TAKT.TXT");
  copy.remove("EFF/POTOP.WAV");
  std::string out;
  ASSERT_EQ(run({"--base", copy.root().string()}, &out), 1);
  std::istringstream lines(out);
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) printed.push_back(line);
  // Two problems and the summary; another count stops the test here, as the lines below index
  // printed.
  ASSERT_EQ(printed.size(), 3u) << out;
  EXPECT_EQ(printed[0],
            "BAZE/TAKT.TXT: the deployment file is missing or cannot be read: "
            "write it again with the data generator");
  EXPECT_EQ(printed[1], "EFF/POTOP.WAV: is missing: add the effect: it plays silence without it");
  // The counts are those of the generated tree and change with it; what follows the maps is not
  // compared.
  EXPECT_EQ(printed[2].rfind("validate-data: 2 problems in 2 files; checked 76 scenario records, 36 maps, ", 0), 0u)
      << printed[2];
}

TEST(ValidateDataCommand, RefusesBadOptions) {
  // A missing folder counts as a bad option, not as a tree full of problems.
  EXPECT_EQ(run({"--base", (std::filesystem::path(THALVANE_DATA_DIR) / "no such folder").string()}), 2);
  EXPECT_EQ(run({"--base", THALVANE_DATA_DIR, "--quick"}), 2);
  EXPECT_EQ(run({"--base"}), 2);
}

}  // namespace
}  // namespace thalvane::app
