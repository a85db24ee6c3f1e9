// A run of the program with its toolkit: the backend (headless with
// --headless, the SDL window otherwise), the application object, an
// optional script that drives it, and the first form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Form.h"

namespace thalvane::app {

struct SessionOptions {
  bool headless = false;
  std::optional<std::string> script;  // a script file (docs/script.md)
  bool fullscreen = false;
  int scale = 0;                      // the window's scale, 0: the largest that fits
};

// Makes the first form of the run; the pointer may share the ownership of
// whatever the form belongs to (the game's screen set owns the main menu).
using FirstForm = std::function<std::shared_ptr<platform::Form>(platform::Application&)>;

// Runs the first form until it closes (or the script ends); the exit
// status: 0 done, 1 a failed check, a backend that cannot start or a
// program that could not go on (Application::quit(1)), 2 a bad script.
int run_session(const SessionOptions& options, const FirstForm& first_form);

}  // namespace thalvane::app
