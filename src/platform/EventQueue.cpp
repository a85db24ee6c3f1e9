// First in, first out; the key state follows what was taken.
#include "platform/EventQueue.h"

namespace thalvane::platform {

void EventQueue::push(const InputEvent& event) { events_.push_back(event); }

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
