// The real program asked to end in the middle of a battle, as a shutdown or
// a logout asks it: `thalvane --headless` runs as a child on a fresh
// install's tree for a new user, the first turn of record 1 under way (the
// cruiser moved), and gets SIGTERM (or SIGHUP). It must leave an autosave of
// that moment which the validating loader takes, and end by itself.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Paths.h"
#include "setup/Autosaves.h"
#include "setup/LoadGameForPlay.h"
#include "support/ScreenFixture.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(THALVANE_BINARY_DIR) / "src" / "app" / "thalvane";

// The first turn of record 1 (CADET, seed 11): its report closed, the
// cruiser moved to square 19, 6 (tests/battle/scripts/first_turn.script),
// then a screenshot that tells the test the program holds there.
constexpr const char* kScript =
    "expect-form TF70_PORUKA\n"
    "key Enter\n"
    "expect-form TF1_GLAVNI\n"
    "click 148 232 right\n"
    "expect-control-text lbX \"19\"\n"
    "screenshot holding.png\n"
    "hold 60000\n";

constexpr auto kPatience = std::chrono::seconds(30);

struct Installed {
  Installed() {
    std::ofstream(tree.root() / platform::kInstalledTreeMark);
    fs::create_directories(user);
    std::ofstream(run / "test.script") << kScript;
  }
  ~Installed() { fs::remove_all(user); }
  testing::LinkedDataTree tree;
  fs::path user = tree.root().string() + "-user";
  const fs::path& run = user;
};

pid_t start_battle(const Installed& at) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("XDG_DATA_HOME", at.user.c_str(), 1);
    if (::chdir(at.run.c_str()) != 0 || !std::freopen("stderr.txt", "w", stderr)) std::_Exit(127);
    ::execl(kProgram.c_str(), "thalvane", "--headless", "--script", "test.script", "--base", at.tree.root().c_str(),
            "--scenario", "1", "--difficulty", "1", "--seed", "11", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  return child;
}

bool wait_for_file(const fs::path& file, pid_t child) {
  for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
    if (fs::exists(file)) return true;
    if (::waitpid(child, nullptr, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The child's exit status, or -1 (killed) when it does not end in time.
int wait_for_end(pid_t child) {
  for (auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

std::string said(const Installed& at) {
  std::ifstream in(at.run / "stderr.txt");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EndSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndSignal, MidBattleLeavesALoadableAutosaveOfThatTurn) {
  const Installed at;
  const pid_t child = start_battle(at);
  ASSERT_TRUE(wait_for_file(at.run / "holding.png", child)) << said(at);
  ASSERT_EQ(::kill(child, GetParam()), 0);
  ASSERT_EQ(wait_for_end(child), 0) << said(at);
  const platform::BaseDirectory base(at.tree.root(), at.user / "thalvane");
  const auto autosaves = list_autosaves(autosave_folder(base));
  ASSERT_EQ(autosaves.size(), 2u) << "the first phase's and the ending's";
  EXPECT_TRUE(autosaves[0].string().starts_with((at.user / "thalvane").string())) << "in the user's folder";
  Game loaded(base, std::make_unique<platform::VirtualClock>());
  const LoadResult result = load_game_for_play(loaded, autosaves[0]);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(loaded.s.GVREME, 0) << "the first turn, which the load starts again";
  const std::uint16_t on_square = cell(loaded.s, 19, 6);
  ASSERT_TRUE(is_unit_id(on_square)) << "the cruiser's move is in it";
  EXPECT_TRUE(is_players(on_square));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGHUP"; });

}  // namespace
}  // namespace thalvane
