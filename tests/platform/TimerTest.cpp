// Timers on the virtual clock: they fire from the event loop, inside modal
// loops too, and not again while their own handler still runs.
#include <gtest/gtest.h>

#include <vector>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

TEST(Timer, FiresByTheVirtualClockWhileEnabled) {
  UiDriver ui;
  PlainForm form(ui.app());
  Timer timer(ui.app());
  std::vector<std::uint64_t> fired;
  timer.set_interval(30);
  timer.on_timer = [&] { fired.push_back(ui.backend().clock().monotonic_ms()); };
  ui.then([&] { timer.start(); }).wait(100).then([&] { timer.stop(); }).wait(100);
  ui.run(form);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST(Timer, FiresInsideAModalLoop) {
  UiDriver ui;
  PlainForm main(ui.app());
  Form modal(ui.app());
  Timer timer(ui.app());
  std::vector<std::uint64_t> fired_in_modal;
  timer.set_interval(10);
  timer.on_timer = [&] {
    if (modal.visible()) fired_in_modal.push_back(ui.backend().clock().monotonic_ms());
  };
  timer.start();
  ui.then([&] { modal.show_modal(); }).wait(50).then([&] { modal.close(); });
  ui.run(main);
  EXPECT_EQ(fired_in_modal, (std::vector<std::uint64_t>{10, 20, 30, 40, 50}));
}

TEST(Timer, IsNotEnteredAgainWhileItsHandlerShowsAModalForm) {
  UiDriver ui;
  PlainForm main(ui.app());
  Form message(ui.app());
  Timer timer(ui.app());
  int entered = 0;
  timer.set_interval(10);
  timer.on_timer = [&] {
    ++entered;
    if (entered == 1) message.show_modal();
  };
  timer.start();
  ui.wait(15).then([&] { EXPECT_TRUE(message.visible()); }).wait(100).then([&] {
    EXPECT_EQ(entered, 1);
    message.close();
  }).wait(30);
  ui.run(main);
  EXPECT_GT(entered, 1) << "it runs again once its handler has returned";
}

TEST(Timer, MayStopOrDeleteItselfInItsHandler) {
  UiDriver ui;
  PlainForm form(ui.app());
  auto timer = std::make_unique<Timer>(ui.app());
  int ticks = 0;
  timer->set_interval(10);
  timer->on_timer = [&] {
    ++ticks;
    timer.reset();
  };
  timer->start();
  ui.wait(50);
  ui.run(form);
  EXPECT_EQ(ticks, 1);
}

TEST(ProcessMessages, HandlesPendingInputAndLetsTheVirtualClockMoveWhenIdle) {
  UiDriver ui;
  PlainForm form(ui.app());
  Button button(form);
  button.set_bounds(0, 0, 50, 50);
  bool chosen = false;
  button.on_click = [&] { chosen = true; };
  Timer timer(ui.app());
  int ticks = 0;
  timer.set_interval(100);
  timer.on_timer = [&] { ++ticks; };
  ui.then([&] {
    timer.start();
    // The game's nested wait for a target: process messages until the player chose.
    for (int rounds = 0; !chosen && rounds < 1000; ++rounds) ui.app().process_messages();
  });
  ui.wait(300).click(10, 10);
  ui.run(form);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(ticks, 3);
}

// A tick composes the screen anew unless its timer is quiet: a quiet
// timer of 10 ms in front of an idle form presents no frame of its own.
TEST(Timer, OnlyTicksOfATimerThatIsNotQuietPresentAFrame) {
  for (const bool quiet : {false, true}) {
    UiDriver ui;
    PlainForm form(ui.app());
    Timer timer(ui.app());
    int ticks = 0;
    int presents_before = 0;
    timer.set_interval(10);
    timer.set_quiet(quiet);
    timer.on_timer = [&] { ++ticks; };
    ui.then([&] {
        presents_before = ui.backend().present_count();
        timer.start();
      })
        .wait(100)
        .then([&] {
          EXPECT_EQ(ticks, 10);
          const int presented = ui.backend().present_count() - presents_before;
          if (quiet) {
            EXPECT_EQ(presented, 0);
          } else {
            EXPECT_GE(presented, 10);
          }
        });
    ui.run(form);
  }
}

}  // namespace
}  // namespace thalvane::platform
