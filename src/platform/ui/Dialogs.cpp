// Both dialogs are one small form: the text in lines, and a row of buttons
// centred under it; the form is as wide as the text needs.
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace thalvane::platform {

namespace {

// Builds a modal form on the stack, runs it and returns the result of the button that closed it.
// The label is measured first, the form is sized from the label and the button row, and the
// buttons are then placed against the bottom edge. The two public functions differ in the choices
// they pass.
constexpr int kMargin = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;

struct Choice {
  const char* caption;
  ModalResult result;
};

// Enter presses the first button, Escape the last.
ModalResult ask(Application& app, std::string_view text, std::string_view caption, const std::vector<Choice>& choices) {
  Form form(app);
  form.name = "dialog";
  form.caption = std::string(caption);
  form.placement = FormPlacement::centered;
  Label label(form);
  label.name = "dialog_text";
  label.caption = std::string(text);
  label.layout(app.fonts());
  // No gap follows the last button: two take 2 * 83 - 8 = 158 pixels. With a label 100 wide the
  // form is 158 + 32 = 190 wide and the first button starts at 16.
  const int buttons_width = static_cast<int>(choices.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  const int width = std::min(std::max(label.width(), buttons_width) + 2 * kMargin, kSurfaceWidth - 8);
  const int height = std::min(label.height() + kButtonHeight + 3 * kMargin, kSurfaceHeight - 30);
  form.set_client_size(width, height);
  label.set_bounds(kMargin, kMargin, label.width(), label.height());
  // The form keeps each button's address, so the buttons live on the heap and stay put while the
  // vector grows.
  std::vector<std::unique_ptr<Button>> buttons;
  int x = (width - buttons_width) / 2;
  for (const Choice& choice : choices) {
    auto& button = *buttons.emplace_back(std::make_unique<Button>(form));
    button.name = choice.caption;
    button.caption = choice.caption;
    button.modal_result = choice.result;
    button.set_bounds(x, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
    x += kButtonWidth + kButtonGap;
  }
  // choices must not be empty; with a single one, Enter and Escape both press it.
  form.default_button = buttons.front().get();
  form.cancel_button = buttons.back().get();
  return form.show_modal();
}

}  // namespace

void message_box(Application& app, std::string_view text, std::string_view caption) {
  ask(app, text, caption, {{"OK", ModalResult::ok}});
}

bool ask_yes_no(Application& app, std::string_view text, std::string_view caption) {
  return ask(app, text, caption, {{"Yes", ModalResult::yes}, {"No", ModalResult::no}}) == ModalResult::yes;
}

}  // namespace thalvane::platform
