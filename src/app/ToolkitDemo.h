// The toolkit's demonstration form as a run of its own (--demo-toolkit).
#pragma once

#include "app/Session.h"

namespace thalvane::app {

// Shows the demo form, its file dialogs on a fresh temporary folder that
// holds a few sample files and is removed afterwards; the exit status.
int run_toolkit_demo(const SessionOptions& options);

}  // namespace thalvane::app
