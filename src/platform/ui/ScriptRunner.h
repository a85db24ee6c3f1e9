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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/InputEvent.h"
#include "platform/core/Clock.h"
#include "platform/headless/RecordingDesktop.h"
#include "platform/ui/Script.h"

namespace thalvane::platform {

class Application;

// What a command that the program added does while its line runs: it hands
// out its events until it is done or has failed; the next line waits.
class ScriptAction {
 public:
  virtual ~ScriptAction() = default;
  // The next event; none while time should pass, and none once it stopped.
  virtual std::optional<InputEvent> next_event() = 0;
  virtual bool done() const = 0;
  // Why it failed; "" while it has not.
  virtual std::string failure() const = 0;
};

// Starts the action of an added command's line when that line runs.
using StartAction = std::function<std::unique_ptr<ScriptAction>(const ScriptCommand&)>;

// A command a program adds: the form the parser reads, what its line does.
struct AddedCommand {
  AddedCommandForm form;
  StartAction start;
};

class ScriptRunner {
 public:
  // app, and clock and desktop (the backend's), must outlive the runner.
  ScriptRunner(Application& app, Clock& clock, RecordingDesktop& desktop, Script script, std::string script_name);

  // What the lines of an added command (parsed with its form) do.
  void add_command(const std::string& word, StartAction start) { added_[word] = std::move(start); }

  // The next scripted event; none while a wait runs, after a failure or at
  // the end. Checks run here, between events.
  std::optional<InputEvent> next_event();

  // Whether every command ran.
  bool finished() const { return next_ >= script_.commands.size() && pending_.empty() && !action_; }
  // The first failure ("name:line: ..."), or "" while there is none.
  const std::string& failure() const { return failure_; }
  // After the application's run: the failure, or a note that the program
  // ended before the script; "" when the script ran to its end.
  std::string outcome() const;

 private:
  void run(const ScriptCommand& command);
  void start_action(const ScriptCommand& command);
  std::optional<InputEvent> action_event();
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
  std::string check_mail_file(const ScriptCommand& command);
  std::string screenshot(const ScriptCommand& command);
  bool holding();
  bool awaited_form_came();
  void fail(const ScriptCommand& command, const std::string& why);

  Application& app_;
  Clock& clock_;
  RecordingDesktop& desktop_;
  Script script_;
  std::string script_name_;
  std::size_t next_ = 0;
  std::deque<InputEvent> pending_;
  std::uint64_t resume_at_ = 0;
  const ScriptCommand* awaited_form_ = nullptr;  // a wait-form line, until its form comes or resume_at_
  std::chrono::steady_clock::time_point held_until_;  // hold: real time, not the clock's
  bool exit_expected_ = false;  // expect-exit ran: the program is to end before the next line
  std::map<std::string, StartAction> added_;
  std::unique_ptr<ScriptAction> action_;      // of the added command's line that runs now
  const ScriptCommand* action_line_ = nullptr;
  std::string failure_;
};

}  // namespace thalvane::platform
