// Enter and Escape on a form: they press its default and cancel buttons as
// a click would, unless a control or the form's own handler took the key,
// the button cannot be used, or a modifier is held.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

// A form with an OK and a Cancel button and an edit, each press written down.
struct KeyForm {
  // The form is declared before its controls, so it is built before them and destroyed after them.
  // The handlers capture this, so a KeyForm must stay where it was built: a copy would write into
  // the old object's string.
  explicit KeyForm(Application& app) : form(app), ok(form), cancel(form), edit(form) {
    ok.caption = "OK";
    cancel.caption = "Cancel";
    ok.set_bounds(10, 10, 75, 25);
    cancel.set_bounds(100, 10, 75, 25);
    edit.set_bounds(10, 50, 200, 21);
    ok.on_click = [this] { pressed += "ok "; };
    cancel.on_click = [this] { pressed += "cancel "; };
    edit.on_enter = [this] { pressed += "edit "; };
    form.default_button = &ok;
    form.cancel_button = &cancel;
  }
  PlainForm form;
  Button ok, cancel;
  Edit edit;
  // Each press adds its name and a blank, so a double press shows as "ok ok " and an empty string
  // means that no handler ran.
  std::string pressed;
};

struct KeyCase {
  const char* what;
  // Runs as the first step inside the form's loop, so it can hide, disable or focus controls of a
  // form that is already showing.
  std::function<void(KeyForm&)> arrange;
  int key;
  // The three flags are shift, control and alt in that order, so {false, false, true} below is Alt
  // alone.
  Modifiers modifiers;
  const char* pressed;
  bool still_shown = true;
};

class FormKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FormKeys, PressTheRightButton) {
  UiDriver ui;
  KeyForm f(ui.app());
  bool shown = false;
  // The last step reads the visibility while the form is still running. If the key closes the
  // form, that step has nothing left to run in and shown keeps its false, which is what a case
  // with still_shown = false expects.
  ui.then([&] { GetParam().arrange(f); }).key(GetParam().key, GetParam().modifiers).then([&] { shown = f.form.visible(); });
  ui.run(f.form);
  EXPECT_EQ(f.pressed, GetParam().pressed) << GetParam().what;
  EXPECT_EQ(shown, GetParam().still_shown) << GetParam().what;
}

const auto kAsIs = [](KeyForm&) {};

INSTANTIATE_TEST_SUITE_P(
    Form, FormKeys,
    ::testing::Values(
        KeyCase{"Enter presses the default button", kAsIs, KEY_ENTER, {}, "ok "},
        KeyCase{"Escape presses the cancel button", kAsIs, KEY_ESCAPE, {}, "cancel "},
        KeyCase{"a disabled default button stays dead", [](KeyForm& f) { f.ok.set_enabled(false); }, KEY_ENTER, {},
                ""},
        KeyCase{"a hidden cancel button stays dead", [](KeyForm& f) { f.cancel.hide(); }, KEY_ESCAPE, {}, ""},
        KeyCase{"an edit with the focus takes Enter itself", [](KeyForm& f) { f.edit.set_focus(); }, KEY_ENTER, {},
                "edit "},
        KeyCase{"Escape passes an edit with the focus", [](KeyForm& f) { f.edit.set_focus(); }, KEY_ESCAPE, {},
                "cancel "},
        KeyCase{"Alt+Enter is the window's", kAsIs, KEY_ENTER, {false, false, true}, ""},
        KeyCase{"Ctrl+Escape is not Escape", kAsIs, KEY_ESCAPE, {false, true, false}, ""},
        KeyCase{"the form's own handler may swallow the key",
                [](KeyForm& f) { f.form.on_key_down = [](int& key, Modifiers) { key = 0; }; }, KEY_ENTER, {}, ""},
        KeyCase{"a form without buttons ignores them",
                [](KeyForm& f) { f.form.default_button = f.form.cancel_button = nullptr; }, KEY_ESCAPE, {}, ""},
        KeyCase{"Escape closes a window made to close with it",
                [](KeyForm& f) {
                  // The cancel button has to go first, because Escape would press it instead of
                  // closing the form, as the next case shows.
                  f.form.cancel_button = nullptr;
                  f.form.escape_closes = true;
                },
                KEY_ESCAPE, {}, "", false},
        KeyCase{"a cancel button goes before closing", [](KeyForm& f) { f.form.escape_closes = true; }, KEY_ESCAPE,
                {}, "cancel "}));

TEST(FormKeys, AButtonWithAModalResultClosesTheModalForm) {
  UiDriver ui;
  PlainForm main(ui.app());
  ModalResult result = ModalResult::none;
  // This step does not return until the dialog closes, so the Escape queued after it is handled by
  // the dialog's own loop. The dialog and its buttons can therefore be locals here.
  ui.then([&] {
    Form dialog(ui.app());
    Button yes(dialog), no(dialog);
    // Neither button has a click handler: the modal result alone must end show_modal and become
    // its return value.
    yes.modal_result = ModalResult::yes;
    no.modal_result = ModalResult::no;
    dialog.default_button = &yes;
    dialog.cancel_button = &no;
    result = dialog.show_modal();
  });
  ui.key(KEY_ESCAPE).then([] {});
  ui.run(main);
  EXPECT_EQ(result, ModalResult::no);
}

}  // namespace
}  // namespace thalvane::platform
