// Input: mouse events go to the control under the mouse in the form that
// may take input (a modal form blocks those below it), or to the control a
// button went down on until it is let go; keys go to the active form first
// when it previews keys, then to the focused control, then to the form;
// Enter and Escape left over press the form's default and cancel buttons.
// F12 goes to no form: it takes a screenshot, one for each press.
#include <algorithm>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"

namespace thalvane::platform {

namespace {

MouseArgs args_for(const Control& control, const InputEvent& event) {
  const Point origin = control.origin_on_surface();
  return {event.button, event.modifiers, event.x - origin.x, event.y - origin.y};
}

}  // namespace

void Application::dispatch(const InputEvent& event) {
  switch (event.kind) {
    case EventKind::mouse_down: mouse_down(event); break;
    case EventKind::mouse_move: mouse_move(event); break;
    case EventKind::mouse_up: mouse_up(event); break;
    case EventKind::mouse_wheel: mouse_wheel(event); break;
    case EventKind::key_down: key_down(event); break;
    case EventKind::key_up: screenshot_key_down_ = screenshot_key_down_ && event.key != KEY_F12; break;
    case EventKind::text: text(event); break;
    case EventKind::close_requested:
      if (Form* top = active_form()) top->close();
      dirty_ = true;
      break;
  }
}

Form* Application::form_under(int x, int y) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if ((*it)->frame_rect().contains(x, y)) return *it;
    if ((*it)->modal_) return nullptr;  // nothing below a modal form takes input
  }
  return nullptr;
}

Control* Application::control_under(int x, int y) const {
  Form* form = form_under(x, y);
  if (!form || !form->bounds().contains(x, y)) return form;
  Control* child = form->control_at(x - form->left(), y - form->top());
  return child ? child : form;
}

void Application::mouse_down(const InputEvent& event) {
  rest_mouse(event.x, event.y);
  hint_allowed_ = false;
  buttons_held_ = true;
  Form* form = form_under(event.x, event.y);
  if (!form) return;
  if (form != active_form()) raise_form(*form);
  Control* target = control_under(event.x, event.y);
  if (!target || !target->usable()) return;
  capture_ = target;
  dirty_ = true;
  if (target->takes_focus()) target->set_focus();
  target->mouse_down(args_for(*target, event));
}

void Application::mouse_move(const InputEvent& event) {
  if (event.x != mouse_.x || event.y != mouse_.y) {
    rest_mouse(event.x, event.y);
    hint_allowed_ = true;
  }
  Control* under = control_under(event.x, event.y);
  set_hover(under);
  Control* target = capture_ ? capture_ : under;
  if (!target || !target->usable()) return;
  if (target->on_mouse_move || capture_) dirty_ = true;
  target->mouse_move(args_for(*target, event));
}

void Application::mouse_up(const InputEvent& event) {
  buttons_held_ = false;
  Control* target = capture_ ? capture_ : control_under(event.x, event.y);
  capture_ = nullptr;
  if (!target || !target->usable()) return;
  dirty_ = true;
  const bool inside = target->rect_on_surface().contains(event.x, event.y) && control_under(event.x, event.y) == target;
  target->mouse_up(args_for(*target, event), inside);
}

void Application::mouse_wheel(const InputEvent& event) {
  for (Control* c = control_under(event.x, event.y); c; c = c->parent()) {
    if (c->usable() && c->wheel(event.wheel)) {
      dirty_ = true;
      return;
    }
  }
}

void Application::key_down(const InputEvent& event) {
  Form* form = active_form();
  if (!form) return;
  rest_mouse(mouse_.x, mouse_.y);
  hint_allowed_ = false;
  dirty_ = true;
  int key = event.key;
  if (key == KEY_F12) {
    // A held key repeats its key-down: one picture for each press.
    if (!std::exchange(screenshot_key_down_, true)) take_screenshot(*form);
    return;
  }
  if (form->key_preview && form->on_key_down) form->on_key_down(key, event.modifiers);
  if (key == 0 || !form->visible()) return;
  Control* focus = form->focus_;
  if (focus && focus->usable() && focus->key_down(key, event.modifiers)) return;
  if (!form->key_preview && form->on_key_down) form->on_key_down(key, event.modifiers);
  if (key == 0 || !form->visible()) return;
  if (key == KEY_TAB) form->focus_next();
  if (key == KEY_F4 && event.modifiers.alt) form->close();  // where no window manager took it
  press_form_button(*form, key, event.modifiers);
}

void Application::press_form_button(Form& form, int key, Modifiers modifiers) {
  if (modifiers.alt || modifiers.control) return;
  Button* button = key == KEY_ENTER ? form.default_button : key == KEY_ESCAPE ? form.cancel_button : nullptr;
  if (button && button->usable()) return button->click();
  if (key == KEY_ESCAPE && form.escape_closes && !form.cancel_button) form.close();
}

void Application::text(const InputEvent& event) {
  Form* form = active_form();
  Control* focus = form ? form->focus_ : nullptr;
  if (!focus || !focus->usable() || !focus->wants_text()) return;
  dirty_ = true;
  focus->text_input(event.text);
}

void Application::set_hover(Control* control) {
  if (control == hover_) return;
  if ((hover_ && hover_->shows_hover()) || (control && control->shows_hover())) dirty_ = true;
  hover_ = control;
  backend_.set_cursor(control ? control->cursor : Cursor::arrow);
}

void Application::rest_mouse(int x, int y) {
  mouse_ = {x, y};
  rested_since_ = clock().monotonic_ms();
  if (!hint_text_.empty()) {
    hint_text_.clear();
    dirty_ = true;
  }
}

void Application::update_hint() {
  if (!hint_text_.empty() || !hint_allowed_ || buttons_held_ || !hover_ || hover_->hint.empty()) return;
  if (clock().monotonic_ms() < rested_since_ + kHintDelayMs) return;
  hint_text_ = hover_->hint;
  hint_at_ = {mouse_.x, mouse_.y + 20};
  dirty_ = true;
}

}  // namespace thalvane::platform
