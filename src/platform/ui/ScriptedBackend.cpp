// The source is asked first, every time.
#include "platform/ui/ScriptedBackend.h"

namespace thalvane::platform {

// Source events pass through scripted_ so that key_is_down knows the scripted keys; an event from
// the source also spares wait_event the wait on the inner backend.
bool ScriptedBackend::from_source(InputEvent& event) {
  if (!source_) return false;
  auto next = source_();
  if (!next) return false;
  scripted_.push(*next);
  return scripted_.pop(event);
}

bool ScriptedBackend::poll_event(InputEvent& event) { return from_source(event) || inner_.poll_event(event); }

bool ScriptedBackend::wait_event(InputEvent& event, int timeout_ms) {
  return from_source(event) || inner_.wait_event(event, timeout_ms);
}

}  // namespace thalvane::platform
