// The form stack, activation, the event loops and the timers.
#include "platform/ui/Application.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace thalvane::platform {

namespace {
constexpr int kIdleWaitMs = 10;        // longest wait for input before timers and the hint are checked
constexpr int kProcessIdleHeadlessMs = 10;  // time a headless process_messages lets pass when idle
constexpr int kProcessIdleWindowMs = 1;
}  // namespace

// The members initialise in declaration order, so backend_ is ready when the clock is taken from
// it, but surface_ is built after clock_. The callback composes onto surface_ and so must not run
// before construction ends.
Application::Application(Backend& backend)
    : backend_(backend),
      clock_(backend.clock(), [this] { compose_if_dirty(); }),
      surface_(kSurfaceWidth, kSurfaceHeight, colors::black) {}

Application::~Application() = default;

void Application::run(Form& main) {
  // Lets an application that has quit run again; exit_status_ is not reset.
  quitting_ = false;
  main.show();
  loop_until([&main] { return !main.visible(); });
  // The program ends: what is still shown goes without close or activation events.
  for (Form* form : stack_) form->set_visible_flag(false);
  stack_.clear();
  activated_ = nullptr;
  capture_ = hover_ = nullptr;
}

void Application::process_messages() {
  InputEvent event;
  bool handled = false;
  // quitting_ is tested before each poll, so once a handler quits, the events behind it stay in
  // the queue.
  while (!quitting_ && backend_.poll_event(event)) {
    dispatch(event);
    handled = true;
  }
  // Waits only when the queue was empty, so a busy caller loses no time. An event arriving during
  // the wait is dispatched in this same call.
  if (!handled && !quitting_ && backend_.wait_event(event, backend_.is_headless() ? kProcessIdleHeadlessMs
                                                                                   : kProcessIdleWindowMs)) {
    dispatch(event);
  }
  run_due_timers();
  update_hint();
  compose_if_dirty();
}

void Application::repaint_now() {
  dirty_ = true;
  compose_if_dirty();
}

void Application::quit(int status) {
  quitting_ = true;
  exit_status_ = std::max(exit_status_, status);  // a later plain quit keeps a failure
}

void Application::keep_seen_texts(bool on) {
  keeping_seen_texts_ = on;
  seen_texts_.clear();
  if (on) {
    for (const DrawnText& drawn : screen_texts_) seen_texts_.insert(drawn.text);
  }
}

Form* Application::active_form() const { return stack_.empty() ? nullptr : stack_.back(); }

Control* Application::find_control(std::string_view name) const {
  // A std::function, because the lambda has to call itself. The search goes depth first and tests
  // a control before its children, so a form can be found by its own name.
  std::function<Control*(Control&)> search = [&](Control& c) -> Control* {
    if (c.name == name) return &c;
    for (Control* child : c.children()) {
      if (Control* found = search(*child)) return found;
    }
    return nullptr;
  };
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (Control* found = search(**it)) return found;
  }
  return nullptr;
}

void Application::show_form(Form& form, bool modal) {
  form.modal_ = modal;
  form.place_on_surface();
  form.set_visible_flag(true);
  stack_.push_back(&form);
  dirty_ = true;
  // Runs with the form already on the stack and before its on_activate. If the handler shows
  // another form, that one is on top by the time update_activation looks, and this form's
  // activation waits until it is the top again.
  if (form.on_show) form.on_show();
  update_activation();
}

void Application::hide_form(Form& form, bool closing) {
  const auto it = std::find(stack_.begin(), stack_.end(), &form);
  if (it == stack_.end()) return;
  for (auto below = stack_.begin(); below != it; ++below) (*below)->needs_paint_ = true;  // uncovered
  stack_.erase(it);
  form.set_visible_flag(false);
  forget(form);
  // Without this, showing the same form again would match activated_ and skip its on_activate.
  if (activated_ == &form) activated_ = nullptr;
  dirty_ = true;
  // The form is already off the stack here, and the one below is not yet activated. A form shown
  // by on_close therefore takes the activation instead.
  if (closing && form.on_close) form.on_close();
  update_activation();
}

void Application::raise_form(Form& form) {
  const auto it = std::find(stack_.begin(), stack_.end(), &form);
  if (it == stack_.end() || it + 1 == stack_.end()) return;
  stack_.erase(it);
  stack_.push_back(&form);
  dirty_ = true;
  update_activation();
}

void Application::update_activation() {
  Form* top = active_form();
  // Comes before the early return, so that an emptied stack still turns text input off.
  update_text_input();
  if (top == activated_ || !top) return;
  // Set before the handler runs, so that a nested call with the same form on top does not activate
  // it twice.
  activated_ = top;
  if (top->on_activate) top->on_activate();
}

void Application::update_text_input() {
  const Form* top = active_form();
  const Control* focus = top ? top->focus_ : nullptr;
  backend_.set_text_input(focus && focus->wants_text());
}

void Application::forget(Control& control) {
  // Walks up the parents, so that forgetting a control also drops pointers to anything nested in
  // it. A null pointer counts as outside.
  const auto inside = [&control](const Control* c) {
    for (; c; c = c->parent()) {
      if (c == &control) return true;
    }
    return false;
  };
  if (inside(capture_)) capture_ = nullptr;
  if (inside(hover_)) hover_ = nullptr;
  if (!control.parent()) return;  // a form: its focus goes with it
  Form& owner = control.form();
  if (inside(owner.focus_)) {
    owner.focus_ = nullptr;
    update_text_input();
  }
}

void Application::loop_until(const std::function<bool()>& done) {
  while (!quitting_ && !done()) step(true);
}

void Application::step(bool may_wait) {
  // Brings the screen up to date before the wait, which may last the whole budget.
  compose_if_dirty();
  InputEvent event;
  const bool got = may_wait ? backend_.wait_event(event, wait_budget_ms()) : backend_.poll_event(event);
  if (got) dispatch(event);
  run_due_timers();
  update_hint();
  compose_if_dirty();
}

int Application::wait_budget_ms() {
  const std::uint64_t now = clock().monotonic_ms();
  std::uint64_t budget = kIdleWaitMs;
  for (const Timer* timer : timers_) {
    // Comparing first keeps the unsigned subtraction from wrapping for an overdue timer. A timer
    // due in 4 ms cuts the budget from 10 to 4; an overdue one gives 0, which the return raises to
    // 1. A timer whose handler is still running, as in a nested loop, does not shorten the wait.
    if (timer->enabled_ && !timer->running_) budget = std::min(budget, timer->due_ > now ? timer->due_ - now : 0);
  }
  return static_cast<int>(std::max<std::uint64_t>(budget, 1));
}

void Application::remove_timer(Timer& timer) { std::erase(timers_, &timer); }

void Application::run_due_timers() {
  // Handlers may add or remove timers, which would upset a loop over timers_ itself. A timer added
  // meanwhile waits for the next call.
  const std::vector<Timer*> snapshot = timers_;
  for (Timer* timer : snapshot) {
    if (quitting_) return;
    const std::uint64_t now = clock().monotonic_ms();
    // The membership test must come first: a timer removed by an earlier handler may no longer
    // exist and must not be dereferenced.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end() || !timer->due_at(now)) continue;
    // Counted from now and not from the old due time, so missed ticks are not made up. With an
    // interval of 100, a timer due at 1000 but reached at 1250 is next due at 1350.
    timer->due_ = now + static_cast<std::uint64_t>(timer->interval_);
    timer->running_ = true;
    const auto handler = timer->on_timer;  // the handler may replace itself or end its timer
    handler();
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) {
      dirty_ = true;  // gone with its form
      continue;
    }
    timer->running_ = false;
    if (!timer->quiet_) dirty_ = true;
  }
}

}  // namespace thalvane::platform
