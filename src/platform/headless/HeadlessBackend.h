// The headless backend: no window, no audio device, a virtual clock, and
// desktop services that only record what they are asked. Input comes from an
// event source that the script runner or the autoplayer installs (and from
// events posted directly); what would be shown is kept as a copy of the last
// presented surface, for screenshots and checks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/EventQueue.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDesktop.h"

namespace thalvane::platform {

// Gives the next input event, or none when it has nothing to say right now.
using EventSource = std::function<std::optional<InputEvent>()>;

class HeadlessBackend final : public Backend {
 public:
  // A backend whose clock starts at start_ms past midnight.
  explicit HeadlessBackend(std::uint32_t start_ms) : clock_(start_ms) {}

  // Replaces the event source; an empty function removes it.
  void set_event_source(EventSource source) { source_ = std::move(source); }
  // Queues an event ahead of anything the source will give.
  void post_event(const InputEvent& event) { queue_.push(event); }

  bool poll_event(InputEvent& event) override;
  // With no event pending, advances the virtual clock by timeout_ms (so that
  // timers come due) and returns false.
  bool wait_event(InputEvent& event, int timeout_ms) override;
  void present(const Bitmap& surface) override;
  void set_cursor(Cursor cursor) override { cursor_ = cursor; }
  void set_text_input(bool on) override { text_input_ = on; }
  bool key_is_down(int key) override { return queue_.key_is_down(key); }
  Clock& clock() override { return clock_; }
  AudioOut& audio() override { return audio_; }
  DesktopServices& desktop() override { return desktop_; }
  bool is_headless() const override { return true; }
  WindowShape window_shape() const override { return shape_; }
  void set_window_shape(const WindowShape& shape) override { shape_ = shape; }

  VirtualClock& virtual_clock() { return clock_; }
  RecordingAudio& recording_audio() { return audio_; }
  RecordingDesktop& recording_desktop() { return desktop_; }
  // The surface as last presented (empty before the first present).
  const Bitmap& last_presented() const { return last_presented_; }
  int present_count() const { return present_count_; }
  Cursor cursor() const { return cursor_; }
  bool text_input_on() const { return text_input_; }

 private:
  VirtualClock clock_;
  RecordingAudio audio_;
  RecordingDesktop desktop_;
  EventQueue queue_{clock_};
  EventSource source_;
  Bitmap last_presented_;
  int present_count_ = 0;
  Cursor cursor_ = Cursor::arrow;
  bool text_input_ = false;
  WindowShape shape_;
};

// Creates a headless backend whose virtual clock starts at start_ms.
std::unique_ptr<HeadlessBackend> make_headless_backend(std::uint32_t start_ms);

}  // namespace thalvane::platform
