// Records a session as it is played: a layer between a backend and the
// application that hands every call on to the backend and writes each input
// event the game takes, and each answer of the desktop, as a journal line
// (Journal.h), flushed at once, so that a crash keeps what was played. The
// game keeps time by the layer's JournalClock, which a replay can rebuild
// from the journal: the game's waits move it, and so does the time spent
// waiting for input, counted as the whole wait when no event came and as
// the time until the event (less than the whole wait) when one came.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "platform/Backend.h"
#include "platform/Journal.h"
#include "platform/JournalClock.h"

namespace thalvane::platform {

class RecordingBackend final : public Backend {
 public:
  // inner and out must outlive the layer; the clock starts at inner's time of day.
  RecordingBackend(Backend& inner, std::ostream& out);

  bool poll_event(InputEvent& event) override;
  bool wait_event(InputEvent& event, int timeout_ms) override;
  void present(const Bitmap& surface) override { inner_.present(surface); }
  void set_cursor(Cursor cursor) override { inner_.set_cursor(cursor); }
  void set_text_input(bool on) override { inner_.set_text_input(on); }
  bool key_is_down(int key) override { return inner_.key_is_down(key); }
  Clock& clock() override { return clock_; }
  AudioOut& audio() override { return inner_.audio(); }
  DesktopServices& desktop() override { return desktop_; }
  bool is_headless() const override { return inner_.is_headless(); }
  WindowShape window_shape() const override { return inner_.window_shape(); }
  void set_window_shape(const WindowShape& shape) override { inner_.set_window_shape(shape); }

  // The time of day the session's clock started at.
  std::uint32_t start_ms() const { return clock_.start_ms(); }
  // Writes the end line (once): the session ended after the last call.
  void finish();
  // Whether every line so far was written.
  bool good() const { return out_.good(); }

 private:
  class Desktop final : public DesktopServices {
   public:
    Desktop(DesktopServices& inner, std::function<void(const DesktopAnswer&)> note)
        : inner_(inner), note_(std::move(note)) {}
    std::string open_with_default_program(const std::string& target) override;
    MailHandoff hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder) override;

   private:
    DesktopServices& inner_;
    std::function<void(const DesktopAnswer&)> note_;
  };

  bool taken(bool got, InputEvent& event);
  void write(const std::string& line);

  Backend& inner_;
  std::ostream& out_;
  JournalClock clock_;
  Desktop desktop_;
  std::uint64_t calls_ = 0;
  bool finished_ = false;
};

}  // namespace thalvane::platform
