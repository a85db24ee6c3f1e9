// The backends' input queue. Events wait here until the game takes them,
// each stamped with the clock's time at which it came in; the keys held down
// are tracked from the events already handed to the game, so that a key
// state asked while handling an event matches that event (Alt+F4: "F4 is
// down" while its key_down is being handled).
#pragma once

#include <bitset>
#include <deque>

#include "platform/InputEvent.h"
#include "platform/core/Clock.h"

namespace thalvane::platform {

class EventQueue {
 public:
  // Stamps events by clock, which must outlive the queue.
  explicit EventQueue(Clock& clock) : clock_(clock) {}

  // Appends an event behind those waiting, stamped with the time now.
  void push(InputEvent event);
  // Takes the oldest event; false when none waits. Key events update the
  // key state as they are taken.
  bool pop(InputEvent& event);
  bool empty() const { return events_.empty(); }
  // Whether the game has been given a key_down for key and no key_up since.
  bool key_is_down(int key) const;

 private:
  static constexpr int kKeyCount = 256;  // key numbers are one byte wide
  Clock& clock_;
  std::deque<InputEvent> events_;
  std::bitset<kKeyCount> down_;
};

}  // namespace thalvane::platform
