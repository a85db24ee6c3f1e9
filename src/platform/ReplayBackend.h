// Plays a recorded session back: a layer between a backend and the
// application that hands the game the journal's events (Journal.h) in the
// very calls that handed them over when it was recorded, with the game's
// JournalClock moved as it moved then, and answers the desktop's requests
// as they were answered. So the game takes the same path again: the same
// timers fire between the same events, its pauses end at the same times,
// and the generator is re-seeded from the same times of day.
//
// Over a window the replay keeps the recorded pace (the waits are real)
// and shows everything; the player's own input is dropped while it plays,
// but closing the window stops the replay and is passed on. When the
// journal is spent, or the game leaves the recorded path (an event falls
// where the game does not ask for input at that time), the replay stops:
// the stop callback runs, and over a window the player plays on from there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Backend.h"
#include "platform/EventQueue.h"
#include "platform/Journal.h"
#include "platform/JournalClock.h"

namespace thalvane::platform {

class ReplayBackend final : public Backend {
 public:
  // Plays journal over inner (which must outlive the layer), its clock
  // started at start_ms past midnight as the recorded one was.
  // recorded_headless is what is_headless answers, as it did while
  // recording: the toolkit's idle waits depend on it.
  ReplayBackend(Backend& inner, Journal journal, std::uint32_t start_ms, bool recorded_headless);

  // Called once, when the replay stops (failure() says whether in step).
  void set_on_stop(std::function<void()> on_stop) { on_stop_ = std::move(on_stop); }
  bool replaying() const { return replaying_; }
  // Whether every recorded event was handed over and the recorded end reached.
  bool played_through() const;
  // Why the replay left the recorded path; "" while it has not.
  const std::string& failure() const { return failure_; }

  bool poll_event(InputEvent& event) override;
  bool wait_event(InputEvent& event, int timeout_ms) override;
  void present(const Bitmap& surface) override { inner_.present(surface); }
  void set_cursor(Cursor cursor) override { inner_.set_cursor(cursor); }
  void set_text_input(bool on) override { inner_.set_text_input(on); }
  bool key_is_down(int key) override { return replaying_ ? keys_.key_is_down(key) : inner_.key_is_down(key); }
  Clock& clock() override { return clock_; }
  AudioOut& audio() override { return inner_.audio(); }
  DesktopServices& desktop() override { return desktop_; }
  bool is_headless() const override { return recorded_headless_; }
  WindowShape window_shape() const override { return inner_.window_shape(); }
  void set_window_shape(const WindowShape& shape) override { inner_.set_window_shape(shape); }

 private:
  class Desktop final : public DesktopServices {
   public:
    explicit Desktop(ReplayBackend& replay) : replay_(replay) {}
    std::string open_with_default_program(const std::string& target) override;
    MailHandoff hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder) override;

   private:
    ReplayBackend& replay_;
  };

  // The event of this call, when the journal has one; budget 0 for a poll.
  bool replay_call(InputEvent& event, int budget);
  bool deliver(const JournalEvent& entry, int budget, InputEvent& event);
  // Why entry cannot be handed over where the game now is.
  std::string out_of_step(const JournalEvent& entry) const;
  bool at_end() const;
  void drop_player_input();
  // The close request that stopped the replay, handed on once.
  bool pending_close(InputEvent& event);
  void stop(std::string why);
  bool live_wait(InputEvent& event, int budget);
  // The next recorded answer of that kind, or nullptr (out of step).
  const DesktopAnswer* next_answer(DesktopAnswer::Kind kind);

  Backend& inner_;
  Journal journal_;
  JournalClock clock_;
  bool recorded_headless_;
  EventQueue keys_{clock_};  // the replayed events pass through it for the key state
  Desktop desktop_{*this};
  std::function<void()> on_stop_;
  std::uint64_t calls_ = 0;
  std::size_t next_event_ = 0;
  std::size_t next_answer_ = 0;
  bool replaying_ = true;
  bool close_pending_ = false;
  std::string failure_;
};

}  // namespace thalvane::platform
