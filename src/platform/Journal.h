// The journal of a recorded session: every input event the game took, with
// the number of the backend call that handed it over and the game clock's
// reading then; every answer the desktop gave; and, when the session ended
// cleanly, where it ended. One line each, written as the game goes:
//
//   event CALL TIME KIND ...   an input event (the kinds: docs/replay.md)
//   open ERROR                 the answer to opening a document
//   mail TAKEN SAVED ERROR     the answer to handing a message to the mail program
//   end CALL TIME              the session ended after call CALL
//
// CALL counts the calls for input (poll_event and wait_event) from 1; TIME
// is the milliseconds since the session's start on its JournalClock. Words
// that may hold blanks are written with %XX escapes, "-" for an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopServices.h"
#include "platform/InputEvent.h"

namespace thalvane::platform {

struct JournalEvent {
  std::uint64_t call = 0;
  std::uint64_t time_ms = 0;
  InputEvent event;
};

struct DesktopAnswer {
  enum class Kind : std::uint8_t { open, mail };
  Kind kind = Kind::open;
  std::string open_error;  // open: "" when the document was handed over
  MailHandoff mail;        // mail: what became of the message
};

struct JournalEnd {
  std::uint64_t call = 0;
  std::uint64_t time_ms = 0;
};

struct Journal {
  std::vector<JournalEvent> events;
  std::vector<DesktopAnswer> answers;
  std::optional<JournalEnd> end;
};

// The line of an entry, without its line break.
std::string journal_line(const JournalEvent& entry);
std::string journal_line(const DesktopAnswer& answer);
std::string journal_line(const JournalEnd& end);

// Adds the entry of one line to journal; "" when it did, else why not
// (a line that is not an entry, a bad value, an event out of order, a line
// after the end).
std::string read_journal_line(std::string_view line, Journal& journal);

// A word as the journal writes it: %XX for blanks, controls, bytes past
// ASCII, '%' and '-'; "-" for the empty word. unescape_word is its inverse;
// nullopt for a word that no escape_word makes.
std::string escape_word(std::string_view text);
std::optional<std::string> unescape_word(std::string_view word);

}  // namespace thalvane::platform
