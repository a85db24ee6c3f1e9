// The program asked to end from outside: the signals set the flag and
// nothing more, and the event loop takes it, runs the program's handler
// once and quits.
#include "platform/core/EndRequest.h"

#include <csignal>

#include <gtest/gtest.h>

#include "ChildCheck.h"
#include "UiDriver.h"

namespace thalvane::platform {
namespace {

// In a child: the handlers stay with the process.
TEST(EndRequest, EachEndSignalSetsTheFlag) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    testing::expect_in_child([signal]() -> std::string {
      catch_end_signals();
      if (end_requested()) return "set before any signal";
      std::raise(signal);
      return end_requested() ? "" : "signal " + std::to_string(signal) + " left the flag unset";
    });
  }
}

TEST(EndRequest, TheLoopRunsTheHandlerOnceAndQuits) {
  testing::UiDriver ui;
  testing::PlainForm main(ui.app());
  int handled = 0;
  bool went_on = false;
  ui.app().on_end_request = [&] { ++handled; };
  ui.then([] { request_end(); }).wait(50).then([&] { went_on = true; });
  ui.run(main);
  forget_end_request();
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(ui.app().quitting());
  EXPECT_EQ(ui.app().exit_status(), 0);
  EXPECT_FALSE(went_on) << "nothing runs after the end";
}

}  // namespace
}  // namespace thalvane::platform
