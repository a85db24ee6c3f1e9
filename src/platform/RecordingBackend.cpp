// Every call handed on; every event taken and every desktop answer written down.
#include "platform/RecordingBackend.h"

#include <algorithm>

namespace thalvane::platform {

// Counts each poll and wait in calls_ before passing it to the inner backend, and writes an event
// line just for those that yield one, tagged with that count and the elapsed time. Calls without
// an event show up only as gaps in the numbering, which is how a replay finds the right call
// again. Desktop answers reach the same write() through a callback that captures this.
RecordingBackend::RecordingBackend(Backend& inner, std::ostream& out)
    : inner_(inner),
      out_(out),
      clock_(inner.clock(), inner.clock().time_of_day_ms()),
      desktop_(inner.desktop(), [this](const DesktopAnswer& answer) { write(journal_line(answer)); }) {}

bool RecordingBackend::poll_event(InputEvent& event) {
  ++calls_;
  return taken(inner_.poll_event(event), event);
}

bool RecordingBackend::wait_event(InputEvent& event, int timeout_ms) {
  ++calls_;
  // A timeout of 0 or less counts as 1 ms. ReplayBackend::wait_event applies the same floor, so
  // both sides reckon with the same budget.
  return taken(wait_for_input(inner_, clock_, event, std::max(timeout_ms, 1)), event);
}

bool RecordingBackend::taken(bool got, InputEvent& event) {
  if (!got) return false;
  event.time_ms = clock_.monotonic_ms();
  write(journal_line(JournalEvent{calls_, clock_.elapsed(), event}));
  return true;
}

void RecordingBackend::finish() {
  if (finished_) return;
  finished_ = true;
  write(journal_line(JournalEnd{calls_, clock_.elapsed()}));
}

void RecordingBackend::write(const std::string& line) { out_ << line << '\n' << std::flush; }

std::string RecordingBackend::Desktop::open_with_default_program(const std::string& target) {
  DesktopAnswer answer;
  answer.open_error = inner_.open_with_default_program(target);
  note_(answer);
  return answer.open_error;
}

MailHandoff RecordingBackend::Desktop::hand_to_mail_program(const MailMessage& message,
                                                            const std::filesystem::path& fallback_folder) {
  DesktopAnswer answer;
  answer.kind = DesktopAnswer::Kind::mail;
  answer.mail = inner_.hand_to_mail_program(message, fallback_folder);
  note_(answer);
  return answer.mail;
}

}  // namespace thalvane::platform
