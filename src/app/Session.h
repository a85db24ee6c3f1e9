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

// A layer between the backend and the application: the recorder of
// --record or the replay of --replay (RecordReplay.h).
class BackendLayer {
 public:
  virtual ~BackendLayer() = default;
  // The layer over backend, owned by the layer.
  virtual platform::Backend& wrap(platform::Backend& backend) = 0;
  // The application runs on the layer from now on (headless: no window).
  virtual void started(platform::Application& app, bool headless) = 0;
  // Whether the layer gives the input itself, so that a headless run needs no script.
  virtual bool gives_input() const = 0;
  // After the run: "" when all went well, else what went wrong.
  virtual std::string outcome() = 0;
};

struct SessionOptions {
  bool headless = false;
  std::optional<std::string> script;  // a script file (docs/script.md)
  bool fullscreen = false;
  int scale = 0;                      // the window's scale, 0: the largest that fits
  BackendLayer* layer = nullptr;      // records or replays the session; must outlive the run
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
