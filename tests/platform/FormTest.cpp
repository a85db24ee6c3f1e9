// Forms: modal results, modal forms opened from modal forms with the
// activations in order, close queries, a modal form blocking the forms
// below it, key preview, and window close requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

// A small borderless form at a position, with one button filling its top-left.
struct SmallForm : Form {
  // Without a border the client area starts at the form's position, so surface points are easy to
  // work out. With the form at 100, 100 the button covers 110 to 190 across and 110 to 140 down,
  // and a click at 120, 120 hits it.
  SmallForm(Application& app, const char* form_name, int x, int y) : Form(app), button(*this) {
    name = form_name;
    border = FormBorder::none;
    set_position(x, y);
    set_client_size(200, 100);
    button.set_bounds(10, 10, 80, 30);
  }
  Button button;
};

InputEvent close_request() {
  InputEvent e;
  e.kind = EventKind::close_requested;
  return e;
}

TEST(Form, ModalFromModalReactivatesEachOpenerInTurnAndReturnsTheResults) {
  UiDriver ui;
  PlainForm a(ui.app(), "A");
  // Both forms exist from the start but come up only when a click handler calls show_modal.
  SmallForm b(ui.app(), "B", 100, 100), c(ui.app(), "C", 400, 300);
  Button open_b(a);
  open_b.set_bounds(0, 0, 50, 50);
  std::vector<std::string> order;
  ModalResult b_result{}, c_result{};
  // The handler captures f by value because the loop variable is gone by the time a form
  // activates; order outlives the run and is captured by reference.
  for (Form* f : {static_cast<Form*>(&a), static_cast<Form*>(&b), static_cast<Form*>(&c)}) {
    f->on_activate = [&order, f] { order.push_back(f->name + " activates"); };
  }
  // show_modal blocks until B has closed, so the push after it marks the moment control comes back
  // to A's click handler.
  open_b.on_click = [&] { b_result = b.show_modal(); order.push_back("B returned"); };
  b.button.on_click = [&] { c_result = c.show_modal(); order.push_back("C returned"); };
  // C's button has no handler of its own; its modal result closes C and is what show_modal returns
  // into c_result.
  c.button.modal_result = ModalResult::ok;
  b.on_close = [&] { order.push_back("B closes"); };
  // Every click on an opener starts a nested loop, and the steps after it run in the innermost
  // one. The points are the forms' positions plus 20, inside their buttons, and 10, 10 lies in
  // open_b.
  ui.click(10, 10).then([&] { EXPECT_EQ(ui.app().active_form(), &b); })
      .click(120, 120).then([&] { EXPECT_EQ(ui.app().active_form(), &c); })
      .click(420, 320).then([&] { EXPECT_EQ(ui.app().active_form(), &b); })
      .key(KEY_ESCAPE)  // nothing handles it: B stays
      .then([&] { b.set_modal_result(ModalResult::yes); });
  ui.run(a);
  // The opener is activated before show_modal returns to it: "B activates" comes ahead of "C
  // returned", and "B closes" and "A activates" both come ahead of "B returned".
  EXPECT_EQ(order, (std::vector<std::string>{"A activates", "B activates", "C activates", "B activates",
                                             "C returned", "B closes", "A activates", "B returned"}));
  EXPECT_EQ(c_result, ModalResult::ok);
  EXPECT_EQ(b_result, ModalResult::yes);
}

TEST(Form, CloseQueryCanRefuseAndCloseAsksIt) {
  UiDriver ui;
  PlainForm a(ui.app());
  bool allow = false;
  int closes = 0;
  // The query reads allow at the time of each request, so the same handler refuses the first one
  // and grants the second.
  a.on_close_query = [&] { return allow; };
  a.on_close = [&] { ++closes; };
  // The form given to run ends the run when it closes, so the step after the second request must
  // not be reached; it fails the test if it is.
  ui.event(close_request()).then([&] {
    EXPECT_TRUE(a.visible()) << "the query refused";
    EXPECT_EQ(closes, 0);
    allow = true;
  }).event(close_request()).then([&] { ADD_FAILURE() << "the form closed, so the run should have ended"; });
  ui.run(a);
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(closes, 1);
}

TEST(Form, HidingIsNotClosing) {
  UiDriver ui;
  PlainForm a(ui.app());
  SmallForm b(ui.app(), "B", 100, 100);
  int queries = 0, closes = 0;
  // Counts the call and grants the close in one expression, since the count is at least 1 after
  // the increment.
  b.on_close_query = [&] { return ++queries > 0; };
  b.on_close = [&] { ++closes; };
  // Hiding hands the activation back to A and leaves B usable, so B can be shown again. Only the
  // final close() may ask the query and report a close, hence one of each at the end.
  ui.then([&] { b.show(); }).then([&] { b.hide(); }).then([&] {
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(ui.app().active_form(), &a);
    b.show();
  }).then([&] { b.close(); });
  ui.run(a);
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(closes, 1);
}

TEST(Form, AltF4ClosesTheActiveFormThroughItsQuery) {
  UiDriver ui;
  PlainForm a(ui.app());
  bool f4_down_when_asked = false;
  a.on_close_query = [&] {
    f4_down_when_asked = ui.backend().key_is_down(KEY_F4);
    return true;
  };
  // The event is a bare key press with Alt set. The backend counts a key as down from the moment
  // it hands out the press, so the query, called while the press is handled, finds F4 down.
  InputEvent f4;
  f4.kind = EventKind::key_down;
  f4.key = KEY_F4;
  f4.modifiers.alt = true;
  ui.event(f4);
  ui.run(a);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f4_down_when_asked) << "the close handler can tell Alt+F4 from other closes";
}

TEST(Form, AModalFormBlocksClicksOnTheFormsBelowIt) {
  UiDriver ui;
  PlainForm a(ui.app());
  // B covers 400 to 600 across and 400 to 500 down, well away from the counter. The click at 10,
  // 10 is therefore stopped by B being modal and not by B lying on top.
  SmallForm b(ui.app(), "B", 400, 400);
  Button counter(a);
  counter.set_bounds(0, 0, 50, 50);
  int clicks = 0;
  counter.on_click = [&] { ++clicks; };
  ui.then([&] { b.show_modal(); })  // runs its loop on the steps below
      .click(10, 10).then([&] {
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(ui.app().active_form(), &b);
        b.close();
      });
  // Queued outside the modal chain, it arrives after b.close() has ended the nested loop, so it
  // reaches the counter.
  ui.click(10, 10);
  ui.run(a);
  EXPECT_EQ(clicks, 1) << "only the click after the modal form closed";
}

TEST(Form, ShownFormsComeToTheFrontAndAClickRaisesOneBelow) {
  UiDriver ui;
  PlainForm a(ui.app());
  SmallForm b(ui.app(), "B", 100, 100), c(ui.app(), "C", 400, 300);
  std::vector<std::string> order;
  a.on_activate = [&] { order.push_back("A"); };
  b.on_show = [&] { order.push_back("B shows"); };
  b.on_activate = [&] { order.push_back("B"); };
  c.on_activate = [&] { order.push_back("C"); };
  // The click at 150, 150 is inside B but below its button, which ends at 140, so the form's body
  // alone must raise it. B and C do not overlap.
  ui.then([&] { b.show(); })
      .then([&] { c.show(); })
      .then([&] { EXPECT_EQ(ui.app().active_form(), &c); })
      .click(150, 150)
      .then([&] { EXPECT_EQ(ui.app().active_form(), &b); })
      .then([&] { c.close(); })
      .then([&] { EXPECT_EQ(ui.app().active_form(), &b) << "closing a form below changes no activation"; });
  ui.run(a);
  // B's on_show comes before its activation. Closing C adds no entry, because B was already the
  // active form.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B shows", "B", "C", "B"}));
}

// Preview off with swallow on has no case: the form's handler is not called ahead of the edit
// then, so there is nothing to swallow.
struct PreviewCase {
  bool preview;
  bool swallow;
  std::vector<std::string> expected;
};

class KeyPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(KeyPreview, DecidesWhetherTheFormSeesKeysBeforeTheFocusedEdit) {
  const PreviewCase& c = GetParam();
  UiDriver ui;
  PlainForm a(ui.app());
  Edit edit(a);
  edit.set_bounds(10, 10, 100, 20);
  std::vector<std::string> seen;
  a.key_preview = c.preview;
  // The key comes by reference, and setting it to 0 is how a handler says that it took the key;
  // the edit then gets nothing.
  a.on_key_down = [&](int& key, Modifiers) {
    seen.push_back("form");
    if (c.swallow) key = 0;
  };
  edit.on_enter = [&] { seen.push_back("edit"); };
  // The click at 20, 20 falls inside the edit and gives it the focus, without which Enter would
  // not be its key.
  ui.click(20, 20).key(KEY_ENTER);
  ui.run(a);
  EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Form, KeyPreview,
                         ::testing::Values(PreviewCase{true, false, {"form", "edit"}},
                                           PreviewCase{true, true, {"form"}},
                                           PreviewCase{false, false, {"edit"}}));

TEST(Form, PaintingDrawsIntoTheFormsPictureAgainWhenUncovered) {
  UiDriver ui;
  PlainForm a(ui.app());
  SmallForm b(ui.app(), "B", 100, 100);
  int paints = 0;
  a.color = colors::navy;
  a.on_paint = [&](Canvas& canvas) {
    ++paints;
    // The square covers 0 to 10 in both directions, so the point 5, 5 shows the paint handler's
    // red and 50, 50 the form's own navy.
    canvas.brush = {colors::red, BrushStyle::solid};
    canvas.fill_rect({0, 0, 10, 10});
  };
  ui.then([&] {
    EXPECT_EQ(ui.app().surface().color_at(5, 5), colors::red);
    EXPECT_EQ(ui.app().surface().color_at(50, 50), colors::navy);
    EXPECT_EQ(paints, 1);
    // B lies over part of A. The count is read again only after B has closed, and 2 means that
    // showing B and uncovering A cost one paint between them.
    b.show();
  }).then([&] { b.close(); }).then([&] { EXPECT_EQ(paints, 2) << "uncovered, the form paints again"; });
  ui.run(a);
}

TEST(Form, TheSurfaceIsComposedOnlyWhenSomethingChanged) {
  UiDriver ui;
  PlainForm a(ui.app());
  // A label, a page control and a memo stand for controls that could redraw on their own; none of
  // them may cause a present while idle.
  Label label(a);
  label.caption = "PP:0";
  PageControl pages(a);
  pages.set_bounds(0, 50, 200, 100);
  TabSheet page(pages);
  Memo memo(page);
  memo.set_text("a memo");
  int before = 0;
  // The short wait lets the first frames go out before the count is taken, so that the 500 ms
  // after it measure idle time only.
  ui.wait(20).then([&] { before = ui.backend().present_count(); })
      .wait(500).then([&] { EXPECT_EQ(ui.backend().present_count(), before) << "nothing changed"; })
      .then([&] { label.caption = "PP:5"; label.invalidate(); })
      .wait(50).then([&] {
        EXPECT_LE(ui.backend().present_count(), before + 2) << "once, and once more when the label resized itself";
        EXPECT_GT(ui.backend().present_count(), before);
      });
  ui.run(a);
}

}  // namespace
}  // namespace thalvane::platform
