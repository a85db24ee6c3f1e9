// The one-line edit: typing, the editing keys, the length cap, a selected
// proposed text, Enter, and text input being on only while an edit has the
// focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

struct EditCase {
  const char* what;
  // Queues keys, typing and clicks on the driver; they take effect when the test runs the form.
  std::function<void(UiDriver&)> input;
  const char* expected;
  const char* proposed = nullptr;  // a text set and selected whole before the input
};

// An edit on a plain form, 200 x 21 at (10, 10); a click at (20, 20) focuses it.
struct OneEdit {
  // Each member is built from the one before it, so the order must stay ui, form, edit.
  UiDriver ui;
  PlainForm form{ui.app()};
  Edit edit{form};
  OneEdit() { edit.set_bounds(10, 10, 200, 21); }
};

class EditTyping : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTyping, GivesTheText) {
  OneEdit one;
  auto& [ui, form, edit] = one;
  edit.max_length = 15;
  // The click comes first because typing needs the focus, and because a click after select_all
  // would drop the selection, as the case "a click keeps it" shows.
  ui.click(20, 20).then([&] {
    if (!GetParam().proposed) return;
    // set_text clears a selection, so select_all has to follow it.
    edit.set_text(GetParam().proposed);
    edit.select_all();
  });
  GetParam().input(ui);
  ui.run(form);
  EXPECT_EQ(edit.text(), GetParam().expected) << GetParam().what;
  // Every input ends with the selection gone. That is why the last case, whose tab leaves the text
  // selected, presses End afterwards.
  EXPECT_FALSE(edit.all_selected()) << GetParam().what;
}

// With "abcd", Left puts the caret before d, Backspace takes c and Delete takes d, leaving "ab".
// With "aéb", two Lefts stop between a and é, so Backspace takes the a; stepping by bytes would
// stop inside the é. Fifteen é are thirty bytes in UTF-8 and still fit the cap. A selected text of
// 15 characters is already at the cap, yet "ab" goes in because the selection is removed first.
INSTANTIATE_TEST_SUITE_P(
    Edit, EditTyping,
    ::testing::Values(
        EditCase{"typed text", [](UiDriver& ui) { ui.type("Player 1"); }, "Player 1"},
        EditCase{"the cap of 15 characters", [](UiDriver& ui) { ui.type("1234567890").type("abcdefgh"); },
                 "1234567890abcde"},
        EditCase{"the cap counts characters, not bytes", [](UiDriver& ui) { ui.type("ééééééééééééééééé"); },
                 "ééééééééééééééé"},
        EditCase{"Backspace and Delete around the caret",
                 [](UiDriver& ui) { ui.type("abcd").key(KEY_LEFT).key(KEY_BACKSPACE).key(KEY_DELETE); }, "ab"},
        EditCase{"Home and End", [](UiDriver& ui) { ui.type("bc").key(KEY_HOME).type("a").key(KEY_END).type("d"); },
                 "abcd"},
        EditCase{"arrows step over a whole character",
                 [](UiDriver& ui) { ui.type("aéb").key(KEY_LEFT).key(KEY_LEFT).key(KEY_BACKSPACE); }, "éb"},
        EditCase{"keys at the ends change nothing",
                 [](UiDriver& ui) { ui.type("x").key(KEY_DELETE).key(KEY_HOME).key(KEY_BACKSPACE).key(KEY_LEFT); },
                 "x"},
        EditCase{"control characters are not text", [](UiDriver& ui) { ui.type("a\tb\x01"); }, "ab"},
        EditCase{"typing replaces a selected text", [](UiDriver& ui) { ui.type("mine"); }, "mine", "free hunt t3.sav"},
        EditCase{"the cap counts what replaces it", [](UiDriver& ui) { ui.type("ab"); }, "ab", "123456789012345"},
        EditCase{"Backspace removes it", [](UiDriver& ui) { ui.key(KEY_BACKSPACE).type("x"); }, "x", "abc"},
        EditCase{"Delete removes it", [](UiDriver& ui) { ui.key(KEY_DELETE); }, "", "abc"},
        EditCase{"End keeps it and types after it", [](UiDriver& ui) { ui.key(KEY_END).type("d"); }, "abcd", "abc"},
        EditCase{"Left goes to its start", [](UiDriver& ui) { ui.key(KEY_LEFT).type("a"); }, "abc", "bc"},
        EditCase{"a click keeps it", [](UiDriver& ui) { ui.click(205, 20).type("d"); }, "abcd", "abc"},
        EditCase{"control characters leave it", [](UiDriver& ui) { ui.type("\t").key(KEY_END); }, "abc", "abc"}));

TEST(Edit, TheSelectedTextIsShownHighlighted) {
  OneEdit one;
  auto& [ui, form, edit] = one;
  edit.set_text("WWWW");
  ui.click(20, 20).then([&] { edit.select_all(); }).then([&] {
    // The surface must be redrawn before its pixels are read, here and again after set_text.
    ui.app().update_surface();
    // The point (14, 25) lies at the start of the text near the edit's lower edge, and (150, 20)
    // lies past the end of the text. Only the text is highlighted, not the whole field.
    EXPECT_EQ(ui.app().surface().color_at(14, 25), colors::highlight);
    EXPECT_EQ(ui.app().surface().color_at(150, 20), colors::window);
    // Setting the very same text still drops the selection, so the highlight must go.
    edit.set_text("WWWW");
    ui.app().update_surface();
    EXPECT_EQ(ui.app().surface().color_at(14, 25), colors::window);
  });
  ui.run(form);
}

TEST(Edit, EnterRunsOnEnterAndTextInputFollowsTheFocus) {
  OneEdit one;
  auto& [ui, form, name] = one;
  // A second control that can take the focus. With only two of them, Tab from the list box leads
  // back to the edit.
  ListBox list(form);
  list.set_bounds(10, 50, 200, 100);
  std::string entered;
  // Copies the text at the moment Enter is pressed. "lost" is typed while the list box has the
  // focus, so neither entered nor the edit's text may contain it.
  name.on_enter = [&] { entered = name.text(); };
  ui.then([&] { EXPECT_FALSE(ui.backend().text_input_on()); })
      .click(20, 20).then([&] { EXPECT_TRUE(ui.backend().text_input_on()); })
      .type("Ivo").key(KEY_ENTER)
      .click(20, 60).then([&] { EXPECT_FALSE(ui.backend().text_input_on()) << "the list box took the focus"; })
      .type("lost").key(KEY_TAB).then([&] { EXPECT_TRUE(name.focused()) << "Tab moves the focus on"; });
  ui.run(form);
  EXPECT_EQ(entered, "Ivo");
  EXPECT_EQ(name.text(), "Ivo");
}

TEST(Edit, AClickPutsTheCaretWhereItLands) {
  OneEdit one;
  auto& [ui, form, edit] = one;
  edit.set_text("abcdef");
  // The edit reaches from x 10 to 210. A click at 14 puts the caret before the a, and one at 205,
  // far past the text, puts it at the end.
  ui.click(14, 20).type("<").click(205, 20).type(">");
  ui.run(form);
  EXPECT_EQ(edit.text(), "<abcdef>");
}

TEST(Edit, HidingTheFocusedEditTurnsTextInputOff) {
  OneEdit one;
  auto& [ui, form, edit] = one;
  // Once hidden, the edit must not remain the form's focused control, or typing would still go to
  // something the user cannot see.
  ui.click(20, 20).then([&] { edit.hide(); }).then([&] {
    EXPECT_FALSE(ui.backend().text_input_on());
    EXPECT_EQ(form.focused_control(), nullptr);
  });
  ui.run(form);
}

}  // namespace
}  // namespace thalvane::platform
