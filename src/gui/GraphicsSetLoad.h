// The graphics set loaded on a thread of its own, so that the sheets are
// read and cut while the loading screen shows its picture and waits its
// first tick, not after it. The thread works on its own copies of the base
// directory and the type catalogue and fills a set nobody else sees until
// it is taken.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "gui/GraphicsSet.h"

namespace thalvane {

class GraphicsSetLoad {
 public:
  // Called with the number of steps newly done, once for each batch of them.
  using StepsDone = std::function<void(int steps)>;

  // Starts loading at once.
  GraphicsSetLoad(const platform::BaseDirectory& base, const TypeCatalogue& types);
  // Waits for a load that was never taken.
  ~GraphicsSetLoad();
  GraphicsSetLoad(const GraphicsSetLoad&) = delete;
  GraphicsSetLoad& operator=(const GraphicsSetLoad&) = delete;

  // Waits for the load, telling steps_done of its steps as they are done
  // (those done before in one batch), then moves the set into set. Empty on
  // success, otherwise why, naming the file (as load_graphics_set). Once only.
  std::string take(GraphicsSet& set, const StepsDone& steps_done);

 private:
  void run();

  const platform::BaseDirectory base_;
  const TypeCatalogue types_;
  GraphicsSet set_;
  std::string error_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int steps_ = 0;     // done so far, under mutex_
  bool done_ = false;  // under mutex_
  std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace thalvane
