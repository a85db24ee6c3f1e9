// The one-line edit: typing, the editing keys, the length cap, Enter, and
// text input being on only while an edit has the focus.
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
  std::function<void(UiDriver&)> input;
  const char* expected;
};

class EditTyping : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTyping, GivesTheText) {
  UiDriver ui;
  PlainForm form(ui.app());
  Edit edit(form);
  edit.set_bounds(10, 10, 200, 21);
  edit.max_length = 15;
  ui.click(20, 20);
  GetParam().input(ui);
  ui.run(form);
  EXPECT_EQ(edit.text(), GetParam().expected) << GetParam().what;
}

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
        EditCase{"control characters are not text", [](UiDriver& ui) { ui.type("a\tb\x01"); }, "ab"}));

TEST(Edit, EnterRunsOnEnterAndTextInputFollowsTheFocus) {
  UiDriver ui;
  PlainForm form(ui.app());
  Edit name(form);
  name.set_bounds(10, 10, 200, 21);
  ListBox list(form);
  list.set_bounds(10, 50, 200, 100);
  std::string entered;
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
  UiDriver ui;
  PlainForm form(ui.app());
  Edit edit(form);
  edit.set_bounds(10, 10, 200, 21);
  edit.set_text("abcdef");
  ui.click(14, 20).type("<").click(205, 20).type(">");
  ui.run(form);
  EXPECT_EQ(edit.text(), "<abcdef>");
}

TEST(Edit, HidingTheFocusedEditTurnsTextInputOff) {
  UiDriver ui;
  PlainForm form(ui.app());
  Edit edit(form);
  edit.set_bounds(10, 10, 200, 21);
  ui.click(20, 20).then([&] { edit.hide(); }).then([&] {
    EXPECT_FALSE(ui.backend().text_input_on());
    EXPECT_EQ(form.focused_control(), nullptr);
  });
  ui.run(form);
}

}  // namespace
}  // namespace thalvane::platform
