// Checks that change the process (limits, the user) run in a child process.
// Checks that need the permissions of an ordinary user (a read-only folder
// stays read-only) become the user "nobody" first when the tests run as root.
#pragma once

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace thalvane::platform::testing {

// What a child of expect_in_child runs: exit 0 when check returns "".
[[noreturn]] inline void run_check(const std::function<std::string()>& check, bool as_ordinary_user) {
  constexpr uid_t kNobody = 65534;
  if (as_ordinary_user && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
  }
  const std::string failure = check();
  if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
  std::_Exit(failure.empty() ? 0 : 1);
}

// Runs check in a child process; check returns "" when all held, else what
// went wrong, which the failing expectation shows.
inline void expect_in_child(const std::function<std::string()>& check, bool as_ordinary_user = false) {
  EXPECT_EXIT(run_check(check, as_ordinary_user), ::testing::ExitedWithCode(0), "");
}

}  // namespace thalvane::platform::testing
