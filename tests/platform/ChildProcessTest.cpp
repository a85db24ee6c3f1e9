// Starting other programs: arguments verbatim without a shell, start failures
// as messages, exit statuses, and no child left as a zombie.
#include "platform/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/FakeProgram.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::FakeProgram;

// How many children of this process have ended and not been reaped.
int zombie_children() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Not every entry of /proc is a process, and a process may end between the listing and the
    // read. Both show up as a stat file without a readable line and are skipped.
    if (!std::getline(stat, line)) continue;
    const auto close = line.rfind(')');  // the name may hold blanks and brackets
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    // The state and the parent's id are the first two fields after the name. Comparing the parent
    // keeps zombies of other processes on the machine out of the count.
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' && parent == ::getpid()) {
      ++zombies;
    }
  }
  return zombies;
}

TEST(ChildProcess, PassesEveryArgumentVerbatimWithoutAShell) {
  const FakeProgram fake("fake-tool", 0);
  std::vector<std::string> argv = {"fake-tool"};
  // begin() and end() come from two separate calls, so tricky_arguments() has to return a
  // reference to one list and not a new copy each time.
  argv.insert(argv.end(), testing::tricky_arguments().begin(), testing::tricky_arguments().end());
  VirtualClock clock;
  const ProgramRun run = run_program(argv, clock, 5000);
  EXPECT_EQ(run.outcome, ProgramRun::Outcome::exited);
  EXPECT_TRUE(run.took_it());
  EXPECT_EQ(fake.arguments(), testing::tricky_arguments());
  EXPECT_FALSE(fs::exists(fake.folder() / "injected"));
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_EQ(zombie_children(), 0);
}

TEST(ChildProcess, ReportsAProgramThatCannotStartOrThatFails) {
  VirtualClock clock;
  const ProgramRun missing = run_program({"thalvane-no-such-program", "x"}, clock, 1000);
  EXPECT_EQ(missing.outcome, ProgramRun::Outcome::failed_to_start);
  EXPECT_NE(missing.error.find("thalvane-no-such-program"), std::string::npos) << missing.error;
  // When the program never started, failure() gives the start error and drops the caller's text.
  // After a nonzero exit it gives that text with the status added, as checked below.
  EXPECT_EQ(missing.failure("it failed"), missing.error);

  const FakeProgram fake("fake-tool", 4);
  const ProgramRun failed = run_program({"fake-tool"}, clock, 5000);
  EXPECT_EQ(failed.outcome, ProgramRun::Outcome::exited);
  EXPECT_EQ(failed.exit_status, 4);
  EXPECT_EQ(failed.failure("it failed"), "it failed (exit status 4)");
  EXPECT_EQ(zombie_children(), 0);
}

TEST(ChildProcess, LeavesAChildThatOutlastsThePatienceToBeReapedWhenItEnds) {
  VirtualClock clock;
  const ProgramRun run = run_program({"sleep", "0.3"}, clock, 50);
  EXPECT_EQ(run.outcome, ProgramRun::Outcome::still_running);
  EXPECT_TRUE(run.took_it());
  EXPECT_EQ(run.failure("it failed"), "");
  EXPECT_GT(clock.elapsed_since_start(), 0u) << "the clock was given the waits, to keep a window alive";
  // The child sleeps in real time, which the virtual clock does not move, so the test has to wait
  // for real. 800 ms leaves ample room after the child's 300 ms. No further run_program() call
  // comes before the count, so the reaping may not depend on one.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(zombie_children(), 0);
}

}  // namespace
}  // namespace thalvane::platform
