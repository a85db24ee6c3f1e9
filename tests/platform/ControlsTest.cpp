// Buttons, speed buttons, check boxes, labels, paint boxes: clicks through
// the event loop, disabled controls ignoring input, hints after the rest
// time, cursors, and what labels and paint boxes show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

bool shows_text(const Application& app, const std::string& text) {
  const auto& texts = app.screen_texts();
  // The whole drawn text must match, not a part of it, so a wrapped line is found only if it was
  // drawn on its own.
  return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
}

TEST(Button, ClicksWhenLetGoOverItAndNotWhenDisabledOrLetGoOutside) {
  UiDriver ui;
  PlainForm form(ui.app());
  Button button(form);
  button.set_bounds(10, 10, 80, 25);
  int clicks = 0;
  button.on_click = [&] { ++clicks; };
  // The calls on ui only line up steps, which run() then plays in order. Changes between two
  // inputs, such as disabling the button, must go through then(); made directly, they would take
  // effect before the first click.
  ui.click(20, 20)
      .click(20, 20, MouseButton::right)
      .move(20, 20).mouse(EventKind::mouse_down, 20, 20).move(200, 200).mouse(EventKind::mouse_up, 200, 200)
      .then([&] { button.set_enabled(false); })
      .click(20, 20);
  ui.run(form);
  EXPECT_EQ(clicks, 1) << "only the left click let go over the enabled button";
}

TEST(Button, ModalResultClosesItsModalForm) {
  UiDriver ui;
  PlainForm main(ui.app());
  Form dialog(ui.app());
  // With no border and its position at (0, 0), the dialog's coordinates are those of the screen,
  // so the click at (5, 5) lands on the button.
  dialog.border = FormBorder::none;
  dialog.set_position(0, 0);
  Button ok(dialog);
  ok.set_bounds(0, 0, 50, 20);
  ok.modal_result = ModalResult::ok;
  ModalResult result{};
  // show_modal() does not return until the dialog closes, so the click has to be played while the
  // first step is still waiting inside it. The last step then sees the result that the button's
  // modal_result passed on.
  ui.then([&] { result = dialog.show_modal(); }).click(5, 5).then([&] { EXPECT_EQ(result, ModalResult::ok); });
  ui.run(main);
  EXPECT_EQ(result, ModalResult::ok);
}

TEST(SpeedButton, GroupKeepsOneDownAndFlatShowsItsGlyph) {
  UiDriver ui;
  PlainForm form(ui.app());
  // The silver ground can be told apart from the glyph's red and from the white of its transparent
  // pixel, so the colour checks show whether that white was left out.
  form.color = colors::silver;
  SpeedButton a(form), b(form);
  a.set_bounds(0, 0, 40, 20);
  b.set_bounds(50, 0, 40, 20);
  // Sharing a group index is what makes a press on one button release the other. Button a starts
  // down, so the first click has something to release.
  a.group_index = b.group_index = 3;
  a.down = true;
  b.flat = true;
  // Centred in a 40 x 20 button at (50, 0), a 6 x 6 glyph starts at (67, 7), which puts the point
  // (70, 10) well inside it.
  b.glyph = Bitmap(6, 6, colors::red);
  b.glyph.set(0, 5, colors::white.pixel());  // the bottom-left colour is the transparent one
  ui.click(60, 10).then([&] {
    EXPECT_FALSE(a.down);
    EXPECT_TRUE(b.down);
    EXPECT_EQ(ui.app().surface().color_at(70, 10), colors::red) << "the glyph sits in the middle";
    EXPECT_EQ(ui.app().surface().color_at(68, 13), colors::silver) << "its transparent corner";
  }).click(10, 10).then([&] {
    EXPECT_TRUE(a.down);
    EXPECT_FALSE(b.down);
  });
  ui.run(form);
}

TEST(CheckBox, TogglesOnClickAndSpaceButNotWhenDisabled) {
  UiDriver ui;
  PlainForm form(ui.app());
  CheckBox box(form);
  box.set_bounds(10, 10, 100, 17);
  int changes = 0;
  box.on_click = [&] { ++changes; };
  // on_click reports changes by mouse and by key alike: the click checks the box, the space bar
  // clears it, which makes two. Once the box is disabled, neither input changes the state or the
  // count.
  ui.click(15, 18).then([&] { EXPECT_TRUE(box.checked); })
      .key(KEY_SPACE).then([&] { EXPECT_FALSE(box.checked); })
      .then([&] { box.set_enabled(false); })
      .click(15, 18).key(KEY_SPACE);
  ui.run(form);
  EXPECT_FALSE(box.checked);
  EXPECT_EQ(changes, 2);
}

TEST(Label, AutoSizeKeepsTheRightEdgeOfARightAlignedLabel) {
  UiDriver ui;
  PlainForm form(ui.app());
  Label left(form), right(form);
  left.set_bounds(100, 10, 10, 10);
  right.set_bounds(100, 40, 10, 10);
  right.alignment = Align::right;
  left.caption = right.caption = "PP:1200";
  // The sizes are read in a step of the running loop, after the captions were set. The
  // right-aligned label began at 100 with a width of 10, so its right edge has to stay at 110
  // while its left edge moves.
  ui.then([&] {
    EXPECT_EQ(left.left(), 100);
    EXPECT_GT(left.width(), 10);
    EXPECT_EQ(right.left() + right.width(), 110) << "grows to the left";
    EXPECT_EQ(right.width(), left.width());
    EXPECT_TRUE(shows_text(ui.app(), "PP:1200"));
  });
  ui.run(form);
}

TEST(Label, WordWrapBreaksAtWordsWithinItsWidth) {
  UiDriver ui;
  PlainForm form(ui.app());
  Label label(form);
  label.word_wrap = true;
  // With word wrap the width of 60 is kept and the height of 10 is what grows to fit the lines.
  label.set_bounds(0, 0, 60, 10);
  label.caption = "one two three four";
  ui.then([&] {
    EXPECT_GT(label.height(), 20) << "more than one line";
    EXPECT_EQ(label.width(), 60);
    EXPECT_TRUE(shows_text(ui.app(), "one two"));
  });
  ui.run(form);
}

TEST(Hint, ShowsAfterTheMouseRestsAndGoesWhenItMoves) {
  UiDriver ui;
  PlainForm form(ui.app());
  Button button(form);
  button.set_bounds(10, 10, 80, 25);
  button.hint = "Repair unit";
  // The two waits add up to 50 ms past the delay, so the hint must appear between them. Even a
  // move of two pixels on the same button hides it and starts the delay again. After a click,
  // resting in the same place does not bring it back.
  ui.move(20, 20).wait(kHintDelayMs - 100).then([&] { EXPECT_EQ(ui.app().shown_hint(), ""); })
      .wait(150).then([&] {
        EXPECT_EQ(ui.app().shown_hint(), "Repair unit");
        EXPECT_TRUE(shows_text(ui.app(), "Repair unit")) << "the hint box is drawn";
      })
      .move(22, 20).then([&] { EXPECT_EQ(ui.app().shown_hint(), ""); })
      .wait(kHintDelayMs + 50).then([&] { EXPECT_EQ(ui.app().shown_hint(), "Repair unit"); })
      .click(22, 20).wait(kHintDelayMs + 50).then([&] { EXPECT_EQ(ui.app().shown_hint(), "") << "a click ends it"; })
      .move(300, 300).wait(kHintDelayMs + 50).then([&] { EXPECT_EQ(ui.app().shown_hint(), "") << "no hint there"; });
  ui.run(form);
}

TEST(Cursor, FollowsTheControlUnderTheMouse) {
  UiDriver ui;
  PlainForm form(ui.app());
  PaintBox map(form);
  map.set_bounds(0, 0, 100, 100);
  map.cursor = Cursor::cross;
  ui.move(50, 50).then([&] { EXPECT_EQ(ui.backend().cursor(), Cursor::cross); })
      .move(150, 50).then([&] { EXPECT_EQ(ui.backend().cursor(), Cursor::arrow); });
  ui.run(form);
}

TEST(PaintBox, KeepsWhatIsDrawnAndGivesMouseEventsInItsCoordinates) {
  UiDriver ui;
  PlainForm form(ui.app());
  PaintBox box(form);
  box.set_bounds(100, 100, 50, 50);
  MouseArgs down;
  box.on_mouse_down = [&](const MouseArgs& args) {
    // The arguments are copied because the checks run in a later step. The drawing is done in the
    // mouse handler and not while painting, so the box has to keep its picture for the surface to
    // show it afterwards.
    down = args;
    Canvas& canvas = box.canvas();
    canvas.brush = {colors::lime, BrushStyle::solid};
    canvas.fill_rect(rect_at(args.x, args.y, 3, 3));
    canvas.font = font_pixels("Arial", 12);
    canvas.text_out(0, 30, "1.turn");
  };
  ui.click(110, 120, MouseButton::right).then([&] {
    EXPECT_EQ(down.button, MouseButton::right);
    EXPECT_EQ(down.x, 10);
    EXPECT_EQ(down.y, 20);
    // The click at (110, 120) is (10, 20) in the box, so the 3 x 3 square covers 110 to 112 across
    // and 120 to 122 down on the screen; this is its middle pixel.
    EXPECT_EQ(ui.app().surface().color_at(111, 121), colors::lime);
    EXPECT_TRUE(shows_text(ui.app(), "1.turn"));
  });
  ui.run(form);
}

TEST(Panel, HoldsChildrenAtItsCoordinatesAndDisablesThemWithIt) {
  UiDriver ui;
  PlainForm form(ui.app());
  Panel panel(form);
  panel.set_bounds(200, 100, 100, 50);
  Button inside(panel);
  // The button's position counts from the panel, which puts it at 210 to 249 across and 110 to 129
  // down on the screen, where (215, 115) hits it. Its own enabled state is not touched below, so
  // the second click can only be stopped by the disabled panel.
  inside.set_bounds(10, 10, 40, 20);
  int clicks = 0;
  inside.on_click = [&] { ++clicks; };
  ui.click(215, 115).then([&] { panel.set_enabled(false); }).click(215, 115);
  ui.run(form);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace thalvane::platform
