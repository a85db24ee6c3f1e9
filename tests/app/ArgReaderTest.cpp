// The command line: options anywhere, values checked, leftovers reported.
#include "app/ArgReader.h"

#include <gtest/gtest.h>

namespace thalvane::app {
namespace {

// The words come in mixed order and in both spellings, "--seed 7" and "--base=/tmp/x"; finish()
// holds only because each of them has been taken by then.
TEST(ArgReader, TakesOptionsWhereverTheyStand) {
  ArgReader args({"setup", "--seed", "7", "--headless", "--base=/tmp/x"});
  EXPECT_EQ(args.take_word(), "setup");
  EXPECT_TRUE(args.take_flag("--headless"));
  EXPECT_EQ(args.take_value("--base"), "/tmp/x");
  EXPECT_EQ(args.take_number("--seed", 0, 100), 7);
  EXPECT_TRUE(args.finish());
}

TEST(ArgReader, ReportsBadAndLeftoverWords) {
  struct Case {
    std::vector<std::string> words;
    std::string error_start;
  };
  // 101 lies one past the upper bound of 100 and gets the same message as a word that is no
  // number.
  const Case cases[] = {
      {{"--seed", "x"}, "--seed takes a whole number"},
      {{"--seed", "101"}, "--seed takes a whole number"},
      {{"--seed"}, "--seed needs a value"},
      {{"--colour", "red"}, "unknown option or word \"--colour\""},
  };
  for (const auto& c : cases) {
    ArgReader args(c.words);
    // The result is dropped on purpose: a bad value shows up later, through finish() and error().
    args.take_number("--seed", 0, 100);
    EXPECT_FALSE(args.finish());
    EXPECT_EQ(args.error().rfind(c.error_start, 0), 0u) << args.error();
  }
}

}  // namespace
}  // namespace thalvane::app
