// A run of the program with its toolkit: the backend (headless with
// --headless, the SDL window otherwise), the application object, an
// optional script that drives it, and the first form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/ScriptRunner.h"

namespace thalvane::app {

struct SessionOptions {
  bool headless = false;
  std::optional<std::string> script;  // a script file (docs/script.md)
  bool fullscreen = false;
  int scale = 0;                      // the window's scale, 0: the largest that fits
  std::vector<platform::AddedCommand> script_commands;  // the program's own script commands
};

// Makes the first form of the run.
using FirstForm = std::function<std::unique_ptr<platform::Form>(platform::Application&)>;

// Runs the first form until it closes (or the script ends); the exit
// status: 0 done, 1 a failed check or a backend that cannot start, 2 a bad
// script.
int run_session(const SessionOptions& options, const FirstForm& first_form);

// What a run does with its application: makes its forms and runs them; the
// exit status of the program's own part (0 when all went well).
using Play = std::function<int(platform::Application&)>;

// Runs play on the session's application; the exit status as above, or
// play's own when the session itself went well.
int run_session_with(const SessionOptions& options, const Play& play);

}  // namespace thalvane::app
