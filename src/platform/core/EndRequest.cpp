// The flag behind the end signals.
#include "platform/core/EndRequest.h"

#include <atomic>
#include <csignal>

namespace thalvane::platform {

namespace {

// Written by the handler, read by the event loop: a lock-free atomic is
// safe in a signal handler, as volatile sig_atomic_t is, and is also seen
// at once by another thread.
std::atomic<bool> g_end_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void on_end_signal(int) { g_end_requested.store(true, std::memory_order_relaxed); }

}  // namespace

void catch_end_signals() {
  struct sigaction action = {};
  action.sa_handler = on_end_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

void request_end() { g_end_requested.store(true, std::memory_order_relaxed); }

bool end_requested() { return g_end_requested.load(std::memory_order_relaxed); }

void forget_end_request() { g_end_requested.store(false, std::memory_order_relaxed); }

}  // namespace thalvane::platform
