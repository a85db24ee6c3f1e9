// A backend that puts an event source in front of another backend: its
// events come first, then the inner backend's; everything else is the
// inner backend's but the desktop services, which only record: a scripted
// run starts no other program, in a window as headless. It lets a script
// drive a real window.
#pragma once

#include <functional>
#include <optional>

#include "platform/Backend.h"
#include "platform/EventQueue.h"
#include "platform/headless/RecordingDesktop.h"

namespace thalvane::platform {

class ScriptedBackend final : public Backend {
 public:
  using Source = std::function<std::optional<InputEvent>()>;
  // inner must outlive this backend.
  explicit ScriptedBackend(Backend& inner) : inner_(inner) {}
  void set_source(Source source) { source_ = std::move(source); }

  bool poll_event(InputEvent& event) override;
  bool wait_event(InputEvent& event, int timeout_ms) override;
  void present(const Bitmap& surface) override { inner_.present(surface); }
  void set_cursor(Cursor cursor) override { inner_.set_cursor(cursor); }
  void set_text_input(bool on) override { inner_.set_text_input(on); }
  // Held in the script or on the real keyboard.
  bool key_is_down(int key) override { return scripted_.key_is_down(key) || inner_.key_is_down(key); }
  Clock& clock() override { return inner_.clock(); }
  AudioOut& audio() override { return inner_.audio(); }
  DesktopServices& desktop() override { return desktop_; }
  bool is_headless() const override { return inner_.is_headless(); }
  WindowShape window_shape() const override { return inner_.window_shape(); }
  void set_window_shape(const WindowShape& shape) override { inner_.set_window_shape(shape); }

  RecordingDesktop& recording_desktop() { return desktop_; }

 private:
  bool from_source(InputEvent& event);

  Backend& inner_;
  Source source_;
  EventQueue scripted_{inner_.clock()};  // passes the source's events on, keeping their key state
  RecordingDesktop desktop_;
};

}  // namespace thalvane::platform
