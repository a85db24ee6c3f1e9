// The runner hands out one event at a time; between events the loop
// dispatches and composes, so a check sees what the last event caused.
#include "platform/ui/ScriptRunner.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/gfx/ImageIO.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptTargets.h"

namespace thalvane::platform {

namespace {

// Each call to next_event hands out at most one event and does just enough work to find it. Queued
// events go first, then the running action's; once both are gone and no wait or hold is left, the
// next line runs. A line queues input, starts a wait or an action, sets a desktop answer, or
// checks the composed surface on the spot, so a check comes after the events of earlier lines were
// handed out. A failure is kept in failure_ and quits the application, and outcome sums the run up
// afterwards.
constexpr int kDragSteps = 4;
constexpr std::chrono::milliseconds kHoldSlice{5};  // a hold's sleep between two looks at the loop

// Whether the message holds text in its subject, body, address or attachments.
bool mail_contains(const MailMessage& message, const std::string& text) {
  const auto has = [&text](const std::string& part) { return part.find(text) != std::string::npos; };
  if (has(message.subject) || has(message.body) || has(message.to)) return true;
  for (const auto& file : message.attachments) {
    if (has(file.string())) return true;
  }
  return false;
}

// An enabled control inside a disabled parent counts as disabled, so the walk goes up through the
// parents to the root.
bool enabled_with_parents(const Control& control) {
  for (const Control* c = &control; c; c = c->parent()) {
    if (!c->enabled()) return false;
  }
  return true;
}

}  // namespace

// The runner keeps the script itself, because awaited_form_ and action_line_ point into
// script_.commands; that vector must not change while a run lasts.
ScriptRunner::ScriptRunner(Application& app, Clock& clock, RecordingDesktop& desktop, Script script,
                           std::string script_name)
    : app_(app), clock_(clock), desktop_(desktop), script_(std::move(script)), script_name_(std::move(script_name)) {
  // Collecting starts here, so that an expect-seen placed before the first input line has texts to
  // look at.
  app_.keep_seen_texts(true);
}

std::string ScriptRunner::outcome() const {
  if (!failure_.empty()) return failure_;
  // An ending during expect-exit's wait is a success, even with lines left after it. An empty
  // script is finished from the start, which also keeps the size() - 1 below from wrapping.
  if (finished() || exit_expected_) return "";
  // The line that did not run: the action's, else the next one, else the
  // last, whose input was not all taken.
  const ScriptCommand& line = action_ ? *action_line_ : script_.commands[std::min(next_, script_.commands.size() - 1)];
  // The program may end before expect-exit itself has run, for instance right after the click that
  // closes it.
  if (line.op == ScriptOp::expect_exit) return "";  // the program ended as expected
  return script_name_ + ":" + std::to_string(line.line) + ": the program ended before this line ran";
}

// No event means that the loop should go on and ask again. The order of the tests matters: a line
// may run only when everything the earlier lines began is over.
std::optional<InputEvent> ScriptRunner::next_event() {
  while (failure_.empty()) {
    if (!pending_.empty()) {
      InputEvent event = std::move(pending_.front());
      pending_.pop_front();
      return event;
    }
    if (action_) {
      // An action that is still running but has no event lets time pass, so none is returned. One
      // that has just ended without an event falls through to the next line within the same call.
      if (std::optional<InputEvent> event = action_event(); event || action_) return event;
      continue;
    }
    // This comes before the clock test, because a form that has come clears resume_at_ and so lets
    // the next line run at once.
    if (awaited_form_ && !awaited_form_came()) return std::nullopt;
    // The clock is asked first, so holding sleeps only when no clock wait is left.
    if (clock_.monotonic_ms() < resume_at_ || holding()) return std::nullopt;
    // Reaching this point means that the time given to expect-exit has run out. next_ was already
    // moved on when that line ran, hence the - 1.
    if (exit_expected_) {
      fail(script_.commands[next_ - 1], "the program is still running");
      return std::nullopt;
    }
    // The queue is empty and any last wait is over here, so a wait at the end of a script still
    // gets its full time before the program quits.
    if (next_ >= script_.commands.size()) {
      app_.quit();
      return std::nullopt;
    }
    // next_ moves on before the line runs, so the line counts as taken; the events it queues are
    // picked up by the next turn of the loop.
    run(script_.commands[next_++]);
  }
  return std::nullopt;
}

void ScriptRunner::run(const ScriptCommand& command) {
  switch (command.op) {
    case ScriptOp::move:
    case ScriptOp::click:
    case ScriptOp::down:
    case ScriptOp::up:
    case ScriptOp::drag:
    case ScriptOp::key:
    case ScriptOp::type:
      // Each input line starts the collected texts afresh, so expect-seen covers what was shown
      // from this line on, and checks or waits in between do not reset it.
      app_.keep_seen_texts(true);
      queue_input(command);
      return;
    case ScriptOp::click_text:
    case ScriptOp::click_control:
      app_.keep_seen_texts(true);
      queue_click_on(command);
      return;
    case ScriptOp::desktop: set_desktop_answer(command.word); return;
    case ScriptOp::hold:
      held_until_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(command.numbers[0], 0));
      return;
    case ScriptOp::added:
      app_.keep_seen_texts(true);
      start_action(command);
      return;
    // wait-form shares the deadline below: the pointer says what to look for, resume_at_ how long.
    case ScriptOp::wait_form: awaited_form_ = &command; [[fallthrough]];
    case ScriptOp::wait:
    case ScriptOp::expect_exit:
      // With the clock at 1200, "wait 300" gives 1500. A negative time counts as 0, as the cast to
      // unsigned would otherwise make it a huge one.
      resume_at_ = clock_.monotonic_ms() + static_cast<std::uint64_t>(std::max(command.numbers[0], 0));
      exit_expected_ = command.op == ScriptOp::expect_exit;
      return;
    default: break;
  }
  // Checks and screenshots need the state after the latest events, so the surface is composed
  // again before they look.
  app_.update_surface();
  const std::string why = command.op == ScriptOp::screenshot ? screenshot(command) : check(command);
  if (!why.empty()) fail(command, why);
}

// A wait-form line ends as soon as its form takes input, and fails when its
// time is up first.
bool ScriptRunner::awaited_form_came() {
  const std::string why = check_form(*awaited_form_);
  // The form is looked at before the time, so one that is active at the deadline still counts as
  // in time.
  if (!why.empty() && clock_.monotonic_ms() < resume_at_) return false;
  if (!why.empty()) fail(*awaited_form_, why);
  awaited_form_ = nullptr;
  // Drops what is left of the time: a form that comes after 300 of 5000 ms does not hold the
  // script up for the other 4700.
  resume_at_ = 0;
  return true;
}

// The program goes on running while a hold lasts; each look sleeps a little,
// so that a headless run's clock keeps pace with real time.
bool ScriptRunner::holding() {
  if (std::chrono::steady_clock::now() >= held_until_) return false;
  std::this_thread::sleep_for(kHoldSlice);
  return true;
}

void ScriptRunner::start_action(const ScriptCommand& command) {
  const auto start = added_.find(command.added_word);
  // A word can be known to the parser through its form and yet have no start function here; both
  // need adding, the latter by add_command.
  if (start == added_.end()) return fail(command, "this run has no " + command.added_word);
  action_ = start->second(command);
  action_line_ = &command;
}

// The running action's next event; the action is dropped once it is done,
// and its failure ends the run.
std::optional<InputEvent> ScriptRunner::action_event() {
  std::optional<InputEvent> event = action_->next_event();
  // Failure is asked about before the event is handed out, so an event that comes along with a
  // failure is dropped.
  if (const std::string why = action_->failure(); !why.empty()) {
    action_.reset();
    fail(*action_line_, why);
    return std::nullopt;
  }
  // A last event is still delivered when the action is already done; the action then goes at a
  // later call that brings no event.
  if (!event && action_->done()) action_.reset();
  return event;
}

// The place is looked up when the line runs, not when the script is parsed, so forms opened by
// earlier lines are found. No target means no events, only the failure.
void ScriptRunner::queue_click_on(const ScriptCommand& command) {
  app_.update_surface();  // auto-sized labels and tabs take their size when composed
  const ClickTarget target = command.op == ScriptOp::click_text ? control_by_caption(app_, command.text)
                                                                : control_by_name(app_, command.word);
  if (!target.error.empty()) return fail(command, target.error);
  queue_click(target.at.x, target.at.y, command.button);
}

void ScriptRunner::queue_click(int x, int y, MouseButton button) {
  queue_mouse(EventKind::mouse_move, x, y, MouseButton::none);
  queue_mouse(EventKind::mouse_down, x, y, button);
  queue_mouse(EventKind::mouse_up, x, y, button);
}

void ScriptRunner::set_desktop_answer(const std::string& answer) {
  // The prefix picks the service and the whole word its answer: "open-fails" sets opens to false
  // and leaves the mail answer alone.
  if (answer.starts_with("open-")) desktop_.set_opens(answer == "open-works");
  else desktop_.set_has_mail_program(answer == "mail-works");
}

void ScriptRunner::queue_mouse(EventKind kind, int x, int y, MouseButton button) {
  InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  // A move carries no button, even between the down and the up of a drag.
  event.button = kind == EventKind::mouse_move ? MouseButton::none : button;
  pending_.push_back(event);
}

// Control+Shift+S becomes six events: Control down, Shift down, S down, S up, Control up, Shift
// up. All of them carry the full set of modifiers, as one event is reused with its key and kind
// changed.
void ScriptRunner::queue_key(const NamedKey& key) {
  const std::pair<bool, int> held[] = {{key.modifiers.control, KEY_CONTROL}, {key.modifiers.shift, KEY_SHIFT},
                                       {key.modifiers.alt, KEY_ALT}};
  InputEvent event;
  event.modifiers = key.modifiers;
  event.kind = EventKind::key_down;
  for (const auto& [on, code] : held) {
    if (!on) continue;
    event.key = code;
    pending_.push_back(event);
  }
  event.key = key.key;
  pending_.push_back(event);
  event.kind = EventKind::key_up;
  pending_.push_back(event);
  for (const auto& [on, code] : held) {
    if (!on) continue;
    event.key = code;
    pending_.push_back(event);
  }
}

void ScriptRunner::queue_input(const ScriptCommand& command) {
  const auto& n = command.numbers;
  switch (command.op) {
    case ScriptOp::move: queue_mouse(EventKind::mouse_move, n[0], n[1], MouseButton::none); break;
    case ScriptOp::click: queue_click(n[0], n[1], command.button); break;
    case ScriptOp::down: queue_mouse(EventKind::mouse_down, n[0], n[1], command.button); break;
    case ScriptOp::up: queue_mouse(EventKind::mouse_up, n[0], n[1], command.button); break;
    case ScriptOp::drag:
      queue_mouse(EventKind::mouse_move, n[0], n[1], MouseButton::none);
      queue_mouse(EventKind::mouse_down, n[0], n[1], command.button);
      for (int i = 1; i <= kDragSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end point: from 0 to
        // 10 the steps are 2, 5, 7 and 10.
        queue_mouse(EventKind::mouse_move, n[0] + (n[2] - n[0]) * i / kDragSteps, n[1] + (n[3] - n[1]) * i / kDragSteps,
                    MouseButton::none);
      }
      queue_mouse(EventKind::mouse_up, n[2], n[3], command.button);
      break;
    case ScriptOp::key: queue_key(command.key); break;
    default: {
      InputEvent typed;
      typed.kind = EventKind::text;
      // The whole text travels in one text event, without key events.
      typed.text = command.text;
      pending_.push_back(typed);
    }
  }
}

std::string ScriptRunner::check(const ScriptCommand& command) {
  switch (command.op) {
    case ScriptOp::expect_pixel: return check_pixel(command);
    case ScriptOp::expect_text: return check_text(command, true);
    case ScriptOp::expect_no_text: return check_text(command, false);
    case ScriptOp::expect_seen: return check_seen(command);
    case ScriptOp::expect_form: return check_form(command);
    case ScriptOp::expect_hint: return check_hint(command);
    case ScriptOp::expect_opened:
    case ScriptOp::expect_mail: return check_desktop(command);
    case ScriptOp::expect_mail_file: return check_mail_file(command);
    // This takes expect-control-text, expect-enabled and expect-disabled, which all name a
    // control.
    default: return check_control(command);
  }
}

std::string ScriptRunner::check_pixel(const ScriptCommand& command) {
  const auto& n = command.numbers;
  const Bitmap& surface = app_.surface();
  if (!surface.contains(n[0], n[1])) return "the point lies outside the 800 x 600 surface";
  // The sixth number is optional; without it the colour must match exactly. The tolerance holds
  // for each channel alone: with 3, a wanted red of 253 accepts 250 but not 249.
  const int tolerance = n.size() > 5 ? n[5] : 0;
  const Color got = surface.color_at(n[0], n[1]);
  const bool near = std::abs(got.r - n[2]) <= tolerance && std::abs(got.g - n[3]) <= tolerance &&
                    std::abs(got.b - n[4]) <= tolerance;
  if (near) return "";
  return "the pixel is " + std::to_string(got.r) + " " + std::to_string(got.g) + " " + std::to_string(got.b);
}

std::string ScriptRunner::check_text(const ScriptCommand& command, bool wanted) {
  for (const DrawnText& drawn : app_.screen_texts()) {
    // A part of one drawn text is enough, but a text drawn in several pieces is not matched across
    // them.
    if (drawn.text.find(command.text) == std::string::npos) continue;
    if (wanted) return "";
    return "\"" + drawn.text + "\" is shown at " + std::to_string(drawn.area.x1) + "," + std::to_string(drawn.area.y1);
  }
  return wanted ? "\"" + command.text + "\" is not on the screen" : "";
}

// What was shown since the last input line began.
std::string ScriptRunner::check_seen(const ScriptCommand& command) {
  for (const std::string& text : app_.seen_texts()) {
    if (text.find(command.text) != std::string::npos) return "";
  }
  return "\"" + command.text + "\" was not shown since the last input line";
}

// Serves both expect-form and the polling of wait-form, so it must stay free of side effects. The
// name must match as a whole.
std::string ScriptRunner::check_form(const ScriptCommand& command) {
  const Form* active = app_.active_form();
  if (active && active->name == command.word) return "";
  return "the active form is " + (active ? "\"" + active->name + "\"" : std::string("none"));
}

std::string ScriptRunner::check_hint(const ScriptCommand& command) {
  const std::string& hint = app_.shown_hint();
  if (hint.empty()) return "no hint is shown";
  return hint.find(command.text) != std::string::npos ? "" : "the hint is \"" + hint + "\"";
}

std::string ScriptRunner::check_desktop(const ScriptCommand& command) {
  const bool open = command.op == ScriptOp::expect_opened;
  const auto kind = open ? DesktopRequest::Kind::open : DesktopRequest::Kind::mail;
  std::string opened;
  int asked = 0;
  for (const DesktopRequest& request : desktop_.requests()) {
    if (request.kind != kind) continue;
    // Counts requests of the wanted kind, to tell "none was made" from "none matched" in the
    // message.
    ++asked;
    if (open ? request.target.find(command.text) != std::string::npos : mail_contains(request.message, command.text)) {
      return "";
    }
    opened += (opened.empty() ? "\"" : ", \"") + request.target + "\"";
  }
  if (asked == 0) return open ? "nothing was opened" : "no message was handed to the mail program";
  if (open) return "what was opened: " + opened;
  return "none of the " + std::to_string(asked) + " messages handed to the mail program holds it";
}

// The messages no mail program took: each one's file is there, and one holds the text.
std::string ScriptRunner::check_mail_file(const ScriptCommand& command) {
  int saved = 0;
  bool found = false;
  for (const DesktopRequest& request : desktop_.requests()) {
    if (request.kind != DesktopRequest::Kind::mail || request.saved_file.empty()) continue;
    ++saved;
    std::ifstream in(request.saved_file, std::ios::binary);
    // A missing file fails the check even when another message holds the text, which is why the
    // loop does not stop at the first match.
    if (!in) return "the message's file " + request.saved_file.string() + " is not there";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    found = found || text.find(command.text) != std::string::npos;
  }
  if (saved == 0) return "no message was saved as a file";
  return found ? "" : "none of the " + std::to_string(saved) + " saved messages' files holds it";
}

std::string ScriptRunner::check_control(const ScriptCommand& command) {
  const Control* control = app_.find_control(command.word);
  if (!control) return "no shown form has a control \"" + command.word + "\"";
  if (command.op == ScriptOp::expect_control_text) {
    const std::string shown = control->shown_text();
    // The text must be equal, unlike the screen, hint and desktop checks, which accept a part.
    return shown == command.text ? "" : "its text is \"" + shown + "\"";
  }
  const bool wanted = command.op == ScriptOp::expect_enabled;
  return enabled_with_parents(*control) == wanted ? "" : wanted ? "it is disabled" : "it is enabled";
}

std::string ScriptRunner::screenshot(const ScriptCommand& command) { return save_png(app_.surface(), command.word); }

void ScriptRunner::fail(const ScriptCommand& command, const std::string& why) {
  // Reads like "name:12: expect-form failed: the active form is none".
  failure_ = script_name_ + ":" + std::to_string(command.line) + ": " + script_command_word(command) + " failed: " + why;
  // Input queued behind the failed line must not reach the program while it quits.
  pending_.clear();
  app_.quit();
}

}  // namespace thalvane::platform
