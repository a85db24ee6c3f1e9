// The event log's lines about a screenshot fit the log, name the file and
// its folder (the home as ~), or say why there is none.
#include "battle/ScreenshotLog.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// The outcome holds a file path and an error text; in each case one of the two is empty, and that
// decides between the saved and the failed wording.
struct LogCase {
  const char* what;
  platform::ScreenshotOutcome outcome;
  std::vector<std::string> lines;
};

class ScreenshotLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(ScreenshotLog, FitsTheLog) {
  // The home is the same for all cases, so a folder that merely begins with the same letters must
  // keep its full path.
  const std::vector<std::string> lines = screenshot_log_lines(GetParam().outcome, "/home/ann");
  EXPECT_EQ(lines, GetParam().lines) << GetParam().what;
  for (const std::string& line : lines) EXPECT_LE(line.size(), kLogLineChars) << line;
}

// A file name of 32 characters stays whole, while one of 34 breaks after its last underscore.
// Breaks also come after a slash or a space, and that character stays at the end of its line. The
// error text keeps the home written out.
INSTANTIATE_TEST_SUITE_P(
    BattleWindow, ScreenshotLog,
    ::testing::Values(
        LogCase{"in the home",
                {"/home/ann/Pictures/Thalvane/Thalvane_2026-12-21_12-05-09.png", ""},
                {"SCREENSHOT SAVED:", "Thalvane_2026-12-21_12-05-09.png", "in ~/Pictures/Thalvane"}},
        LogCase{"a long folder elsewhere, broken after its slashes",
                {"/srv/shared/team/screenshots/of/the/game/Thalvane/Thalvane_2026-12-21_12-05-09_2.png", ""},
                {"SCREENSHOT SAVED:", "Thalvane_2026-12-21_12-05-09_", "2.png", "in /srv/shared/team/screenshots/",
                 "of/the/game/Thalvane"}},
        LogCase{"a home-like folder that is not the home",
                {"/home/anna/Thalvane/Thalvane_2026-12-21_12-05-09.png", ""},
                {"SCREENSHOT SAVED:", "Thalvane_2026-12-21_12-05-09.png", "in /home/anna/Thalvane"}},
        LogCase{"a failure",
                {"", "cannot create /home/ann/Pictures/Thalvane: Permission denied"},
                {"NO SCREENSHOT:", "cannot create /home/ann/", "Pictures/Thalvane: Permission ", "denied"}}));

}  // namespace
}  // namespace thalvane
