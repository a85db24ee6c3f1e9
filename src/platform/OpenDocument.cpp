// xdg-open with the target as its one argument.
#include "platform/OpenDocument.h"

#include "platform/ChildProcess.h"

namespace thalvane::platform {

namespace {

// The opener reports its own failures (no such file, no program for the
// type) within moments; one still running later has handed the document on.
constexpr int kOpenerPatienceMs = 1500;

}  // namespace

std::string open_with_default_program(const std::string& target, Clock& clock) {
  // A relative name starting with '-' would read as an option.
  const std::string argument = target.starts_with('-') ? "./" + target : target;
  return run_program({"xdg-open", argument}, clock, kOpenerPatienceMs).failure("xdg-open could not open " + target);
}

}  // namespace thalvane::platform
