// Runs a parsed script against the application as an event source (the
// headless backend's, or a ScriptedBackend around a window backend): each
// input command becomes events that the real event loop takes (modal loops
// included); clicks by caption or name find their control when they run;
// waits let the clock run; checks look at the composed surface, its texts,
// the forms and controls, and what the desktop was asked. The first failed
// check ends the run; the end of the script quits the application.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/InputEvent.h"
#include "platform/core/Clock.h"
#include "platform/headless/RecordingDesktop.h"
#include "platform/ui/Script.h"

namespace thalvane::platform {

class Application;

class ScriptRunner {
 public:
  // app, and clock and desktop (the backend's), must outlive the runner.
  ScriptRunner(Application& app, Clock& clock, RecordingDesktop& desktop, Script script, std::string script_name);

  // The next scripted event; none while a wait runs, after a failure or at
  // the end. Checks run here, between events.
  std::optional<InputEvent> next_event();

  // Whether every command ran.
  bool finished() const { return next_ >= script_.commands.size() && pending_.empty(); }
  // The first failure ("name:line: ..."), or "" while there is none.
  const std::string& failure() const { return failure_; }
  // After the application's run: the failure, or a note that the program
  // ended before the script; "" when the script ran to its end.
  std::string outcome() const;

 private:
  void run(const ScriptCommand& command);
  void queue_input(const ScriptCommand& command);
  void queue_click_on(const ScriptCommand& command);
  void queue_click(int x, int y, MouseButton button);
  void queue_mouse(EventKind kind, int x, int y, MouseButton button);
  void set_desktop_answer(const std::string& answer);
  void queue_key(const NamedKey& key);
  // Empty when the check holds, else what was found.
  std::string check(const ScriptCommand& command);
  std::string check_pixel(const ScriptCommand& command);
  std::string check_text(const ScriptCommand& command, bool wanted);
  std::string check_seen(const ScriptCommand& command);
  std::string check_control(const ScriptCommand& command);
  std::string check_form(const ScriptCommand& command);
  std::string check_hint(const ScriptCommand& command);
  std::string check_desktop(const ScriptCommand& command);
  std::string screenshot(const ScriptCommand& command);
  bool holding();
  void fail(const ScriptCommand& command, const std::string& why);

  Application& app_;
  Clock& clock_;
  RecordingDesktop& desktop_;
  Script script_;
  std::string script_name_;
  std::size_t next_ = 0;
  std::deque<InputEvent> pending_;
  std::uint64_t resume_at_ = 0;
  std::chrono::steady_clock::time_point held_until_;  // hold: real time, not the clock's
  bool exit_expected_ = false;  // expect-exit ran: the program is to end before the next line
  std::string failure_;
};

}  // namespace thalvane::platform
