// Events from the queue, then from the source; time only moves on request.
#include "platform/headless/HeadlessBackend.h"

namespace thalvane::platform {

bool HeadlessBackend::poll_event(InputEvent& event) {
  if (queue_.empty() && source_) {
    if (auto next = source_()) queue_.push(*next);
  }
  return queue_.pop(event);
}

bool HeadlessBackend::wait_event(InputEvent& event, int timeout_ms) {
  if (poll_event(event)) return true;
  clock_.wait(timeout_ms);
  return false;
}

void HeadlessBackend::present(const Bitmap& surface) {
  last_presented_ = surface;
  ++present_count_;
}

std::unique_ptr<HeadlessBackend> make_headless_backend(std::uint32_t start_ms) {
  return std::make_unique<HeadlessBackend>(start_ms);
}

}  // namespace thalvane::platform
