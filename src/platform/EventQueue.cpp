// First in, first out; stamped on the way in; the key state follows what was taken.
#include "platform/EventQueue.h"

namespace thalvane::platform {

void EventQueue::push(InputEvent event) {
  event.time_ms = clock_.monotonic_ms();
  events_.push_back(std::move(event));
}

bool EventQueue::pop(InputEvent& event) {
  if (events_.empty()) return false;
  event = std::move(events_.front());
  events_.pop_front();
  const bool key_event = event.kind == EventKind::key_down || event.kind == EventKind::key_up;
  if (key_event && event.key >= 0 && event.key < kKeyCount) {
    down_[static_cast<std::size_t>(event.key)] = event.kind == EventKind::key_down;
  }
  return true;
}

bool EventQueue::key_is_down(int key) const {
  return key >= 0 && key < kKeyCount && down_[static_cast<std::size_t>(key)];
}

}  // namespace thalvane::platform
