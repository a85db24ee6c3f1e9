// Driving the toolkit in tests: a headless backend and an application, and
// a queue of steps handed to the real event loop through the backend's event
// source, each an input event or a check that runs between events (inside
// whatever modal loop is running then). When the steps run out the
// application quits, so every loop ends.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Ui.h"

namespace thalvane::platform::testing {

class UiDriver {
 public:
  UiDriver() : backend_(make_headless_backend(0)), app_(*backend_) {
    backend_->set_event_source([this] { return next(); });
  }
  ~UiDriver() { backend_->set_event_source({}); }

  Application& app() { return app_; }
  HeadlessBackend& backend() { return *backend_; }

  // Queues an input event.
  UiDriver& event(InputEvent e) {
    steps_.emplace_back(std::move(e));
    return *this;
  }
  UiDriver& mouse(EventKind kind, int x, int y, MouseButton button = MouseButton::left) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = kind == EventKind::mouse_move ? MouseButton::none : button;
    return event(e);
  }
  UiDriver& move(int x, int y) { return mouse(EventKind::mouse_move, x, y); }
  UiDriver& click(int x, int y, MouseButton button = MouseButton::left) {
    return move(x, y).mouse(EventKind::mouse_down, x, y, button).mouse(EventKind::mouse_up, x, y, button);
  }
  UiDriver& key(int code, Modifiers modifiers = {}) {
    InputEvent e;
    e.kind = EventKind::key_down;
    e.key = code;
    e.modifiers = modifiers;
    event(e);
    e.kind = EventKind::key_up;
    return event(e);
  }
  UiDriver& type(const std::string& text) {
    InputEvent e;
    e.kind = EventKind::text;
    e.text = text;
    return event(e);
  }
  UiDriver& wheel(int x, int y, int steps) {
    InputEvent e;
    e.kind = EventKind::mouse_wheel;
    e.x = x;
    e.y = y;
    e.wheel = steps;
    return event(e);
  }
  // Queues a step that runs between events; the surface is composed first.
  UiDriver& then(std::function<void()> step) {
    steps_.emplace_back(std::move(step));
    return *this;
  }
  // Clicks the middle of the shown control of that name, found when the
  // step comes (the control may be on a form that is not up yet).
  UiDriver& click_on(std::string control_name) {
    return then([this, control_name] {
      const Control* control = app_.find_control(control_name);
      if (!control) {
        ADD_FAILURE() << "no control " << control_name;
        return;
      }
      const Rect r = control->rect_on_surface();
      const int x = (r.x1 + r.x2) / 2, y = (r.y1 + r.y2) / 2;
      InputEvent e;
      e.x = x;
      e.y = y;
      e.button = MouseButton::left;
      for (EventKind kind : {EventKind::mouse_up, EventKind::mouse_down, EventKind::mouse_move}) {
        e.kind = kind;
        steps_.emplace_front(e);
      }
    });
  }
  // Clicks (or only moves to) the point where() gives when the step comes
  // (a square of a map whose view has moved meanwhile).
  UiDriver& click_where(std::function<Point()> where, MouseButton button = MouseButton::left) {
    return at_point(std::move(where), {EventKind::mouse_up, EventKind::mouse_down, EventKind::mouse_move}, button);
  }
  UiDriver& move_where(std::function<Point()> where) {
    return at_point(std::move(where), {EventKind::mouse_move}, MouseButton::none);
  }
  // Lets ms milliseconds of the virtual clock pass before the next step.
  UiDriver& wait(int ms) {
    return then([this, ms] { resume_at_ = backend_->clock().monotonic_ms() + static_cast<std::uint64_t>(ms); });
  }

  // Runs form as the program's main form until the steps run out.
  void run(Form& form) { app_.run(form); }

 private:
  std::optional<InputEvent> next() {
    while (true) {
      if (backend_->clock().monotonic_ms() < resume_at_) return std::nullopt;
      if (steps_.empty()) {
        app_.quit();
        return std::nullopt;
      }
      auto step = std::move(steps_.front());
      steps_.pop_front();
      if (auto* e = std::get_if<InputEvent>(&step)) return *e;
      app_.update_surface();
      std::get<std::function<void()>>(step)();
    }
  }

  // The events, last first, at the point where() gives when the step comes.
  UiDriver& at_point(std::function<Point()> where, std::initializer_list<EventKind> kinds, MouseButton button) {
    return then([this, where, kinds = std::vector<EventKind>(kinds), button] {
      const Point at = where();
      InputEvent e;
      e.x = at.x;
      e.y = at.y;
      for (EventKind kind : kinds) {
        e.kind = kind;
        e.button = kind == EventKind::mouse_move ? MouseButton::none : button;
        steps_.emplace_front(e);
      }
    });
  }

  std::unique_ptr<HeadlessBackend> backend_;
  Application app_;
  std::deque<std::variant<InputEvent, std::function<void()>>> steps_;
  std::uint64_t resume_at_ = 0;
};

// A plain form filling the surface, without a title bar: its client
// coordinates are surface coordinates.
struct PlainForm : Form {
  explicit PlainForm(Application& app, const char* form_name = "plain") : Form(app) {
    name = form_name;
    border = FormBorder::none;
    placement = FormPlacement::maximized;
  }
};

}  // namespace thalvane::platform::testing
