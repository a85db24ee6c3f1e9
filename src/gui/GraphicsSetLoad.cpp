// The graphics set's load on its own thread, and handing it over with its
// progress steps.
#include "gui/GraphicsSetLoad.h"

#include <cassert>

namespace thalvane {

// Runs load_graphics_set on a worker thread from construction on; take() waits on the caller's
// thread, reports steps in batches, then joins and moves the set out.
GraphicsSetLoad::GraphicsSetLoad(const platform::BaseDirectory& base, const TypeCatalogue& types)
    : base_(base), types_(types), worker_([this] { run(); }) {}

GraphicsSetLoad::~GraphicsSetLoad() {
  if (worker_.joinable()) worker_.join();
}

void GraphicsSetLoad::run() {
  std::string error = load_graphics_set(base_, types_, set_, [this] {
    const std::lock_guard lock(mutex_);
    ++steps_;
    changed_.notify_one();
  });
  const std::lock_guard lock(mutex_);
  error_ = std::move(error);
  done_ = true;
  changed_.notify_one();
}

std::string GraphicsSetLoad::take(GraphicsSet& set, const StepsDone& steps_done) {
  assert(worker_.joinable() && "a background graphics load is taken once");
  for (int shown = 0;;) {
    std::unique_lock lock(mutex_);
    // Testing the counts also catches steps finished before the wait began, whose notifications
    // had no listener.
    changed_.wait(lock, [&] { return steps_ > shown || done_; });
    const int steps = steps_;
    const bool done = done_;
    // Released before the callback, so the worker can go on counting steps meanwhile.
    lock.unlock();
    if (steps > shown && steps_done) steps_done(steps - shown);
    shown = steps;
    if (done) break;
  }
  // After the join nothing else touches set_ or error_, so both are used without the lock.
  worker_.join();
  set = std::move(set_);
  return error_;
}

}  // namespace thalvane
