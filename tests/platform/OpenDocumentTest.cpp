// Opening a document with the default program through xdg-open.
#include "platform/OpenDocument.h"

#include <gtest/gtest.h>

#include "platform/FakeProgram.h"

namespace thalvane::platform {
namespace {

using testing::FakeProgram;

TEST(OpenDocument, HandsTheTargetToXdgOpenAsItsOneArgument) {
  const FakeProgram opener("xdg-open", 0);
  VirtualClock clock;
  // The same opener and clock serve all targets, and the arguments are compared after each call,
  // so a target split in two or altered on the way shows up at once.
  for (const auto& target : testing::tricky_arguments()) {
    if (target.empty()) continue;
    // An empty string means success; any other result is the error text.
    EXPECT_EQ(open_with_default_program(target, clock), "") << target;
    EXPECT_EQ(opener.arguments(), std::vector<std::string>{target});
  }
  // A leading '-' gets "./" in front, which still names the same file.
  EXPECT_EQ(open_with_default_program("-help.htm", clock), "");
  EXPECT_EQ(opener.arguments(), std::vector<std::string>{"./-help.htm"}) << "a name is never read as an option";
}

TEST(OpenDocument, SaysWhyWhenTheOpenerIsMissingOrFails) {
  VirtualClock clock;
  {
    // The inner scope ends this FakeProgram before the one that exits with 3 is set up.
    const FakeProgram nothing("", 0, true);
    const std::string error = open_with_default_program("help/help.htm", clock);
    EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
  }
  const FakeProgram opener("xdg-open", 3);
  EXPECT_EQ(open_with_default_program("help/help.htm", clock), "xdg-open could not open help/help.htm (exit status 3)");
}

}  // namespace
}  // namespace thalvane::platform
