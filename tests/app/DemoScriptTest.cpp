// The real program driven by a script: scripts/demo.script walks the demo
// form through `thalvane --demo-toolkit --headless --script`, and the exit
// status tells whether every check held; bad scripts and failed checks give
// their own statuses.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(THALVANE_BINARY_DIR) / "src" / "app" / "thalvane";

// A fresh folder the program runs in, removed afterwards.
struct RunFolder {
  fs::path path;
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "thalvane-demo-test-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~RunFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Runs the program on script inside folder; its exit status, and what it said on standard error.
int run_script(const fs::path& folder, const fs::path& script, std::string& said) {
  const fs::path errors = folder / "stderr.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0 || !std::freopen(errors.c_str(), "w", stderr)) std::_Exit(127);
    ::execl(kProgram.c_str(), "thalvane", "--demo-toolkit", "--headless", "--script", script.c_str(),
            static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::ifstream in(errors);
  said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST(DemoScript, WalksTheDemoFormAndWritesItsScreenshots) {
  RunFolder folder;
  std::string said;
  EXPECT_EQ(run_script(folder.path, fs::path(THALVANE_SOURCE_DIR) / "scripts" / "demo.script", said), 0) << said;
  for (const char* shot : {"demo.png", "demo-modal.png"}) {
    std::ifstream png(folder.path / shot, std::ios::binary);
    std::string head(8, '\0');
    png.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << shot;
  }
}

TEST(DemoScript, ExitStatusTellsAFailedCheckFromABadLine) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  for (const Case& c : {Case{"expect-form fmDemo\nexpect-form fmFirst\n", 1, "test.script:2: expect-form failed"},
                        Case{"wait 10\nfly 1 2\n", 2, "test.script: line 2: unknown command \"fly\""}}) {
    RunFolder folder;
    std::ofstream(folder.path / "test.script") << c.script;
    std::string said;
    EXPECT_EQ(run_script(folder.path, "test.script", said), c.status) << said;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
  }
}

}  // namespace
