// A blocking pause inside a handler, as the battle window's animations make
// them: each step drawn before a wait is on the screen during the wait, no
// input is handled until the handler ends, and a close request that came in
// meanwhile is handled then, not lost.
#include "platform/ui/PresentingClock.h"

#include <gtest/gtest.h>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

InputEvent of_kind(EventKind kind) {
  InputEvent e;
  e.kind = kind;
  e.key = 'A';
  return e;
}

struct AnimatedForm {
  UiDriver ui;
  PlainForm main{ui.app()};
  PaintBox map{main};
  Button animate{main};
  std::vector<Color> shown_during_waits;
  bool key_seen = false, closed = false;

  AnimatedForm() {
    map.set_bounds(0, 0, 100, 100);
    animate.set_bounds(200, 200, 80, 25);
    main.key_preview = true;
    main.on_key_down = [this](int&, Modifiers) { key_seen = true; };
    main.on_close = [this] { closed = true; };
    animate.on_click = [this] { run_animation(); };
  }

  // Three steps of a dot moving right, with a pause after each; input
  // comes in during the first pause.
  void run_animation() {
    ui.backend().post_event(of_kind(EventKind::key_down));
    ui.backend().post_event(of_kind(EventKind::close_requested));
    for (const Color color : {colors::red, colors::lime, colors::blue}) {
      Canvas& canvas = map.canvas();
      canvas.brush = {color, BrushStyle::solid};
      canvas.fill_rect({0, 0, 10, 10});
      ui.app().clock().wait(18);
      shown_during_waits.push_back(ui.backend().last_presented().color_at(5, 5));
    }
    EXPECT_FALSE(key_seen) << "no input is handled during the pauses";
    EXPECT_TRUE(main.visible());
  }
};

TEST(PresentingClock, AWaitShowsEachStepAndHandlesTheInputAfterwards) {
  AnimatedForm f;
  f.ui.click(240, 212).then([&f] {
    EXPECT_TRUE(f.key_seen) << "the key pressed during the pause arrives afterwards";
    EXPECT_TRUE(f.closed) << "so does the close request";
  });
  f.ui.run(f.main);
  EXPECT_EQ(f.shown_during_waits, (std::vector<Color>{colors::red, colors::lime, colors::blue}));
  EXPECT_TRUE(f.closed);
}

TEST(PresentingClock, AWaitDuringACompositionDoesNotComposeAgain) {
  UiDriver ui;
  PlainForm main(ui.app());
  int presents_during_paint = -1;
  main.on_paint = [&](Canvas& canvas) {
    canvas.text_out(0, 0, "painting");
    main.invalidate();  // as a paint handler does that changes a control
    const int before = ui.backend().present_count();
    ui.app().clock().wait(50);
    presents_during_paint = ui.backend().present_count() - before;
  };
  ui.run(main);
  EXPECT_EQ(presents_during_paint, 0);
  EXPECT_GE(ui.backend().virtual_clock().elapsed_since_start(), 50u) << "the wait still waits";
}

}  // namespace
}  // namespace thalvane::platform
