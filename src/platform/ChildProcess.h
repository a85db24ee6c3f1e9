// Starting another program (the desktop's opener, the mail program) safely:
// always from an argument vector, never through a shell, so that no file name
// or text can change the command. The child is always reaped. The game
// starts programs only through its backend's DesktopServices, so that a
// headless run starts none.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"

namespace thalvane::platform {

struct ProgramRun {
  enum class Outcome { failed_to_start, exited, still_running };
  Outcome outcome = Outcome::failed_to_start;
  int exit_status = 0;  // when exited; a child killed by a signal counts as 128 + the signal
  std::string error;    // when failed_to_start: why, naming the program

  // Whether the program took its job: it ended well or is still at it.
  bool took_it() const { return outcome == Outcome::still_running || (outcome == Outcome::exited && exit_status == 0); }
  // "" when the program took its job, else a message for the player:
  // the start error, or failed_action with the exit status.
  std::string failure(const std::string& failed_action) const;
};

// Runs argv[0], found on PATH, with argv as its arguments, standard input
// from /dev/null. Waits up to patience_ms of real time for it to end, letting
// clock keep the window alive meanwhile; a child still running then is
// reaped in the background when it ends.
ProgramRun run_program(const std::vector<std::string>& argv, Clock& clock, int patience_ms);

}  // namespace thalvane::platform
