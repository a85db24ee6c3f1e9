// A timer on the user-interface thread: on_timer runs every interval
// milliseconds while enabled, from the event loop (also inside modal loops),
// by the backend's clock (virtual in headless runs).
#pragma once

#include <cstdint>
#include <functional>

namespace thalvane::platform {

class Application;

class Timer {
 public:
  // A stopped timer of 1000 ms.
  explicit Timer(Application& app);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> on_timer;

  // A new interval starts counting from now.
  void set_interval(int ms);
  int interval() const { return interval_; }
  // Enabling starts a full interval from now.
  void set_enabled(bool on);
  bool enabled() const { return enabled_; }
  void start() { set_enabled(true); }
  void stop() { set_enabled(false); }
  // A quiet timer's ticks leave the screen as it is: its handler asks for a
  // new frame itself (a control's change, invalidate()) when it shows
  // something. Every other tick composes the screen anew, since handlers
  // draw straight into paint boxes.
  void set_quiet(bool on) { quiet_ = on; }

 private:
  friend class Application;
  bool due_at(std::uint64_t now) const { return enabled_ && !running_ && on_timer && now >= due_; }

  Application& app_;
  int interval_ = 1000;
  bool enabled_ = false;
  bool running_ = false;  // its handler is running (a modal form it opened)
  bool quiet_ = false;
  std::uint64_t due_ = 0;
};

}  // namespace thalvane::platform
