// The journal's events handed over call by call; the player's input waits
// until the replay has stopped.
#include "platform/ReplayBackend.h"

#include <algorithm>
#include <cassert>

namespace thalvane::platform {

// Numbers the game's polls and waits in calls_ and compares that number with the next journal
// entry's call and time. replay_call either delivers the entry, lets the call pass empty or ends
// the replay through stop(), the one place that clears replaying_. Player input is drained first
// in each call, and since that can end the replay, replaying_ is tested again afterwards. Once it
// is false, calls go to the inner backend, after a held close request has been handed out.
ReplayBackend::ReplayBackend(Backend& inner, Journal journal, std::uint32_t start_ms, bool recorded_headless)
    : inner_(inner), journal_(std::move(journal)), clock_(inner.clock(), start_ms), recorded_headless_(recorded_headless) {}

bool ReplayBackend::poll_event(InputEvent& event) {
  if (!replaying_) return pending_close(event) || inner_.poll_event(event);
  ++calls_;
  drop_player_input();
  return replaying_ ? replay_call(event, 0) : pending_close(event);
}

bool ReplayBackend::wait_event(InputEvent& event, int timeout_ms) {
  const int budget = std::max(timeout_ms, 1);  // as the recorder counts a wait
  if (!replaying_) return live_wait(event, budget);
  ++calls_;
  drop_player_input();
  if (!replaying_) return live_wait(event, budget);
  if (replay_call(event, budget)) return true;
  // Skipped when replay_call has just stopped the replay: the call then returns at once without an
  // event.
  if (replaying_) clock_.wait(budget);  // no event in this call: the whole wait passes
  return false;
}

bool ReplayBackend::replay_call(InputEvent& event, int budget) {
  if (next_event_ < journal_.events.size()) {
    const JournalEvent& entry = journal_.events[next_event_];
    assert(entry.call >= calls_);  // every call before it was one without an event
    if (entry.call == calls_) return deliver(entry, budget, event);
    // The entry belongs to a later call, but the clock has already passed its time, so it can no
    // longer be delivered in step.
    if (clock_.elapsed() > entry.time_ms) stop(out_of_step(entry));
    return false;
  }
  if (at_end()) stop("");
  return false;
}

bool ReplayBackend::deliver(const JournalEvent& entry, int budget, InputEvent& event) {
  const std::uint64_t now = clock_.elapsed();
  // A poll takes no time, so the times must be equal. A wait of 50 begun at 1000 accepts entries
  // from 1000 to 1049; 1050 is refused, because a wait that runs its full length is one without an
  // event.
  const bool fits = budget == 0 ? entry.time_ms == now
                                : entry.time_ms >= now && entry.time_ms < now + static_cast<std::uint64_t>(budget);
  if (!fits) {
    stop(out_of_step(entry));
    return false;
  }
  clock_.wait(static_cast<int>(entry.time_ms - now));
  ++next_event_;
  keys_.push(entry.event);
  return keys_.pop(event);
}

std::string ReplayBackend::out_of_step(const JournalEvent& entry) const {
  return "event " + std::to_string(next_event_ + 1) + " (call " + std::to_string(entry.call) + ", " +
         std::to_string(entry.time_ms) + " ms) does not fall where the game asked for input, at call " +
         std::to_string(calls_) + ", " + std::to_string(clock_.elapsed()) +
         " ms: the game went another way than the recorded one";
}

// The journal's events are spent and the recorded session ended here (or,
// without an end line, the call after the last event has come).
bool ReplayBackend::at_end() const {
  const std::uint64_t last = journal_.events.empty() ? 0 : journal_.events.back().call;
  if (journal_.end && clock_.elapsed() > journal_.end->time_ms) return true;  // idled past it
  // Without an end line, a last event at call 7 ends the replay at call 8, and an empty journal
  // ends it at call 1.
  return calls_ >= (journal_.end ? journal_.end->call : last + 1);
}

bool ReplayBackend::played_through() const {
  // Stricter than at_end: a replay that ended by time alone, short of the end line's call, does
  // not count as played through.
  return next_event_ >= journal_.events.size() && (!journal_.end || calls_ >= journal_.end->call);
}

void ReplayBackend::drop_player_input() {
  InputEvent dropped;
  while (replaying_ && inner_.poll_event(dropped)) {
    // A close request ends the loop through replaying_, so whatever is queued behind it stays in
    // the inner backend for live play.
    if (dropped.kind != EventKind::close_requested) continue;
    close_pending_ = true;
    stop("");
  }
}

bool ReplayBackend::pending_close(InputEvent& event) {
  if (!close_pending_) return false;
  close_pending_ = false;
  event = InputEvent{};
  event.kind = EventKind::close_requested;
  event.time_ms = clock_.monotonic_ms();
  return true;
}

void ReplayBackend::stop(std::string why) {
  // The first reason is kept and the callback runs once. State and failure_ are set before it, so
  // it sees the replay as stopped.
  if (!replaying_) return;
  replaying_ = false;
  failure_ = std::move(why);
  if (on_stop_) on_stop_();
}

bool ReplayBackend::live_wait(InputEvent& event, int budget) {
  return pending_close(event) || wait_for_input(inner_, clock_, event, budget);
}

const DesktopAnswer* ReplayBackend::next_answer(DesktopAnswer::Kind kind) {
  // Answers are used up strictly in order. One of the wrong kind is not skipped; it ends the
  // replay, and the caller makes up a failure message for this request instead of asking the real
  // desktop.
  if (next_answer_ < journal_.answers.size() && journal_.answers[next_answer_].kind == kind) {
    return &journal_.answers[next_answer_++];
  }
  stop("the game asked the desktop for something the recorded game did not ask for then");
  return nullptr;
}

std::string ReplayBackend::Desktop::open_with_default_program(const std::string& target) {
  if (!replay_.replaying_) return replay_.inner_.desktop().open_with_default_program(target);
  const DesktopAnswer* answer = replay_.next_answer(DesktopAnswer::Kind::open);
  return answer ? answer->open_error : "The replay has no answer for opening " + target + ".";
}

MailHandoff ReplayBackend::Desktop::hand_to_mail_program(const MailMessage& message,
                                                         const std::filesystem::path& fallback_folder) {
  if (!replay_.replaying_) return replay_.inner_.desktop().hand_to_mail_program(message, fallback_folder);
  const DesktopAnswer* answer = replay_.next_answer(DesktopAnswer::Kind::mail);
  return answer ? answer->mail : MailHandoff{false, {}, "The replay has no answer for the mail program."};
}

}  // namespace thalvane::platform
