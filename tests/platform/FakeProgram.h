// A stand-in for a desktop program (xdg-open, xdg-email) put first on PATH:
// it writes the arguments it was given into a file, one after another with a
// NUL after each, and ends with the exit status the test chose.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

namespace thalvane::platform::testing {

class FakeProgram {
 public:
  // With only_this_on_path, PATH holds nothing but the fake's folder, so a
  // program the fake is not stands missing.
  FakeProgram(const std::string& name, int exit_status, bool only_this_on_path = false)
      : path_("PATH", folder_.path().string() + (only_this_on_path ? "" : ":" + current_path())) {
    if (name.empty()) return;
    const auto script = folder_.write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" +
                                                (folder_.path() / "args").string() + "\"\nexit " +
                                                std::to_string(exit_status) + "\n");
    std::filesystem::permissions(script, std::filesystem::perms(0755));
  }

  // The arguments of the last run (without the program name).
  std::vector<std::string> arguments() const {
    std::vector<std::string> args;
    const std::string all = read_text(folder_.path() / "args");
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1) {
      args.push_back(all.substr(start, end - start));
    }
    return args;
  }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  static std::string current_path() {
    const char* path = std::getenv("PATH");
    return path ? path : "/usr/bin:/bin";
  }
  TempFolder folder_;
  ScopedEnv path_;
};

// Arguments that a shell would split, expand or run.
inline const std::vector<std::string>& tricky_arguments() {
  static const std::vector<std::string> args = {
      "with space.htm", "quote\"s and 'single'", "semi;colon; touch injected", "$(touch injected)",
      "`touch injected`", "new\nline", "back\\slash", "*glob?", "|pipe&amp", ""};
  return args;
}

}  // namespace thalvane::platform::testing
