// Journal lines: written by field, read back with every value checked.
#include "platform/Journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/Backend.h"
#include "platform/core/Clock.h"

namespace thalvane::platform {

namespace {

// The highest call or time that number() takes; a double holds whole numbers up to 2^53 without
// rounding.
constexpr std::uint64_t kLastNumber = 1ULL << 53;  // far beyond any session, exact in every reader
constexpr int kKeyLimit = 256;                     // key numbers are one byte wide
constexpr int kLongestWheel = 1000;
// Counts the escaped form, where one byte can take three characters: 1365 escaped bytes already
// fill 4095 of them.
constexpr std::size_t kLongestWord = 4096;
// The toolkit asks for input a few times per millisecond that passes at
// most; a journal claiming more calls than this, or a pause of more than a
// day between two entries, is damaged (and would keep a replay idling).
constexpr std::uint64_t kLongestPauseMs = kMsPerDay;
// With kSpareCalls this bounds the calls between two entries: 10 ms apart allow 10,000 + 100 * 10
// = 11,000 calls. The spare part leaves room for calls made while the clock stands still.
constexpr std::uint64_t kCallsPerMs = 100;
constexpr std::uint64_t kSpareCalls = 10'000;

struct KindName {
  EventKind kind;
  std::string_view name;
};
// Both directions use this table: kind_name writes from it and read_event looks words up in it.
// Changing a word makes journals that hold the old one unreadable, and a new EventKind without a
// row would be written as "close".
constexpr std::array<KindName, 8> kKindNames = {{{EventKind::mouse_move, "move"},
                                                 {EventKind::mouse_down, "down"},
                                                 {EventKind::mouse_up, "up"},
                                                 {EventKind::mouse_wheel, "wheel"},
                                                 {EventKind::key_down, "key-down"},
                                                 {EventKind::key_up, "key-up"},
                                                 {EventKind::text, "text"},
                                                 {EventKind::close_requested, "close"}}};

// MouseButton::none has no row, so button_of never yields it and a button event read from a
// journal names a real button.
constexpr std::array<std::pair<MouseButton, std::string_view>, 3> kButtonNames = {
    {{MouseButton::left, "left"}, {MouseButton::right, "right"}, {MouseButton::middle, "middle"}}};

std::string_view kind_name(EventKind kind) {
  for (const auto& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  return "close";
}

std::string_view button_name(MouseButton button) {
  for (const auto& [b, name] : kButtonNames) {
    if (b == button) return name;
  }
  return "left";
}

// The letters come in the fixed order s, c, a, so shift with alt gives "sa". No modifier gives
// "-", because split_words would drop an empty word and leave the line one word short.
std::string modifiers_word(const Modifiers& m) {
  std::string word = std::string(m.shift ? "s" : "") + (m.control ? "c" : "") + (m.alt ? "a" : "");
  return word.empty() ? "-" : word;
}

// Relies on the order of EventKind: the mouse kinds come first and mouse_wheel is the last of
// them. A kind inserted before it would be written and read with a position.
bool is_mouse(EventKind kind) { return kind <= EventKind::mouse_wheel; }

// Why an entry at call and time cannot follow the journal's last event, or "".
std::string out_of_order(const Journal& journal, std::uint64_t call, std::uint64_t time, bool end) {
  // With no event yet, the comparison is with call 0 at time 0, so the limits below also hold
  // between the session's start and its first entry.
  const JournalEvent* last = journal.events.empty() ? nullptr : &journal.events.back();
  const std::uint64_t last_call = last ? last->call : 0, last_time = last ? last->time_ms : 0;
  // An event needs a higher call than the last one, so a call hands over at most one event; equal
  // times are fine. The end may share the last event's call. This test has to come before the
  // subtractions below, which are unsigned and would wrap to huge values.
  if (end ? call < last_call || time < last_time : call <= last_call || time < last_time) {
    return end ? "the end lies before the last event" : "the events are out of order";
  }
  if (time - last_time > kLongestPauseMs) return "more than a day passes between two lines";
  if (call - last_call > kSpareCalls + kCallsPerMs * (time - last_time)) return "far more calls than time pass between two lines";
  return "";
}

// Splits at blanks only and skips runs of them, so no word is ever empty. The words are views into
// line and stay valid only as long as its characters do.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    // When no blank is left, find gives npos and min turns it into the line's end; at then moves
    // past that and the loop stops.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The whole word must be digits. from_chars stops at the first other character, so "12x" leaves
// end short of the word's end and is refused; a value too large for 64 bits comes back as an
// error, and a sign is not accepted.
std::optional<std::uint64_t> number(std::string_view word, std::uint64_t high = kLastNumber) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value > high) return std::nullopt;
  return value;
}

// As number, but a leading minus is read; a leading plus is still refused.
std::optional<int> signed_number(std::string_view word, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Modifiers> modifiers_of(std::string_view word) {
  Modifiers m;
  if (word == "-") return m;
  for (char c : word) {
    // A letter other than s and c picks alt here, but the next line refuses all but a before the
    // flag is set. A flag that is already set means a repeated letter: "ss" is refused, while "as"
    // reads the same as "sa".
    bool& flag = c == 's' ? m.shift : c == 'c' ? m.control : m.alt;
    if ((c != 's' && c != 'c' && c != 'a') || flag) return std::nullopt;
    flag = true;
  }
  return word.empty() ? std::nullopt : std::optional<Modifiers>(m);
}

std::optional<MouseButton> button_of(std::string_view word) {
  for (const auto& [button, name] : kButtonNames) {
    if (name == word) return button;
  }
  return std::nullopt;
}

// The kind's own words after "event CALL TIME KIND"; "" or why not.
std::string read_mouse(const std::vector<std::string_view>& w, InputEvent& e) {
  // Each mouse kind but the move has one more word between position and modifiers, the button or
  // the wheel steps. So "event 5 120 down 10 20 left -" has 8 words, and a move has 7.
  const bool with_third = e.kind == EventKind::mouse_down || e.kind == EventKind::mouse_up ||
                          e.kind == EventKind::mouse_wheel;
  if (w.size() != (with_third ? 8u : 7u)) return "a mouse event has the wrong number of words";
  const auto x = signed_number(w[4], 0, kSurfaceWidth - 1), y = signed_number(w[5], 0, kSurfaceHeight - 1);
  if (!x || !y) return "a mouse position lies outside the 800 x 600 surface";
  e.x = *x;
  e.y = *y;
  if (e.kind == EventKind::mouse_wheel) {
    const auto steps = signed_number(w[6], -kLongestWheel, kLongestWheel);
    if (!steps || *steps == 0) return "a wheel event has no steps between -1000 and 1000 but 0";
    e.wheel = *steps;
  } else if (with_third) {
    const auto button = button_of(w[6]);
    if (!button) return "a mouse button is not left, right or middle";
    e.button = *button;
  }
  const auto m = modifiers_of(w.back());
  if (!m) return "the modifiers are not \"-\" or some of s, c and a";
  e.modifiers = *m;
  return "";
}

// The word counts must match what journal_line writes for the kind. The count is tested before a
// word is used, so a short line gives a message instead of a read past the end of w.
std::string read_kind_words(const std::vector<std::string_view>& w, InputEvent& e) {
  if (is_mouse(e.kind)) return read_mouse(w, e);
  if (e.kind == EventKind::close_requested) return w.size() == 4 ? "" : "a close event has words after it";
  if (e.kind == EventKind::text) {
    const auto text = w.size() == 5 ? unescape_word(w[4]) : std::nullopt;
    if (!text || text->empty()) return "a text event has no text";
    e.text = *text;
    return "";
  }
  const auto key = w.size() == 6 ? signed_number(w[4], 1, kKeyLimit - 1) : std::nullopt;
  const auto m = w.size() == 6 ? modifiers_of(w[5]) : std::nullopt;
  if (!key || !m) return "a key event has no key number 1..255 and modifiers";
  e.key = *key;
  e.modifiers = *m;
  return "";
}

// Builds the entry on the side and appends it last, so a refused line leaves journal as it was.
// The order check compares with the last event read, so lines must be passed in the order they
// were written.
std::string read_event(const std::vector<std::string_view>& w, Journal& journal) {
  if (w.size() < 4) return "an event line has too few words";
  JournalEvent entry;
  const auto call = number(w[1]), time = number(w[2]);
  if (!call || !time || *call == 0) return "an event's call or time is not a number";
  if (std::string why = out_of_order(journal, *call, *time, false); !why.empty()) return why;
  entry.call = *call;
  entry.time_ms = *time;
  const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(), [&](const KindName& k) { return k.name == w[3]; });
  // Only the first 40 characters of an unknown word are quoted, to keep the message short on a
  // damaged line.
  if (kind == kKindNames.end()) return "\"" + std::string(w[3].substr(0, 40)) + "\" is not an event";
  entry.event.kind = kind->kind;
  if (std::string why = read_kind_words(w, entry.event); !why.empty()) return why;
  entry.event.time_ms = entry.time_ms;
  journal.events.push_back(std::move(entry));
  return "";
}

// Answers carry neither call nor time, so they go into their own list in line order and are not
// checked against the events.
std::string read_answer(const std::vector<std::string_view>& w, Journal& journal) {
  DesktopAnswer answer;
  if (w[0] == "open") {
    const auto error = w.size() == 2 ? unescape_word(w[1]) : std::nullopt;
    if (!error) return "an open answer is not one word";
    answer.open_error = *error;
  } else {
    const auto saved = w.size() == 4 ? unescape_word(w[2]) : std::nullopt;
    const auto error = w.size() == 4 ? unescape_word(w[3]) : std::nullopt;
    // A line of another length leaves saved and error without a value and is refused through them;
    // w[1] is looked at only when there are four words.
    if ((w.size() == 4 && w[1] != "0" && w[1] != "1") || !saved || !error) return "a mail answer is not 0 or 1 and two words";
    answer.kind = DesktopAnswer::Kind::mail;
    answer.mail = {w[1] == "1", *saved, *error};
  }
  journal.answers.push_back(std::move(answer));
  return "";
}

// Unlike an event, the end may stand at call 0, for a session that stopped before asking for
// input. Once journal.end is set, read_journal_line refuses whatever follows.
std::string read_end(const std::vector<std::string_view>& w, Journal& journal) {
  const auto call = w.size() == 3 ? number(w[1]) : std::nullopt;
  const auto time = w.size() == 3 ? number(w[2]) : std::nullopt;
  if (!call || !time) return "the end line has no call and time";
  if (std::string why = out_of_order(journal, *call, *time, true); !why.empty()) return why;
  journal.end = JournalEnd{*call, *time};
  return "";
}

// Lower-case hex digits are refused, as escape_word writes upper-case ones only.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The result holds no blank, so split_words keeps it in one piece. A '-' in the text is escaped
// because a bare one stands for the empty word: "a-b c" becomes "a%2Db%20c", and "-" becomes
// "%2D".
std::string escape_word(std::string_view text) {
  if (text.empty()) return "-";
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string word;
  for (const char c : text) {
    // Where char is signed, a byte past ASCII would be negative and would index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7f && c != '%' && c != '-') {
      word += c;
    } else {
      word += '%';
      word += kHex[byte >> 4];
      word += kHex[byte & 15];
    }
  }
  return word;
}

std::optional<std::string> unescape_word(std::string_view word) {
  if (word == "-") return std::string();
  if (word.empty() || word.size() > kLongestWord) return std::nullopt;
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '-') return std::nullopt;
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    // Two characters must follow the '%'. A missing or bad first digit makes high -1, which keeps
    // low at -1 too, so the one test on low covers both.
    const int high = i + 2 < word.size() ? hex_digit(word[i + 1]) : -1;
    const int low = high >= 0 ? hex_digit(word[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return text;
}

// The words and their order must match what read_kind_words expects. Text and close events return
// without a modifiers word, so their modifiers are not kept.
std::string journal_line(const JournalEvent& entry) {
  const InputEvent& e = entry.event;
  std::string line = "event " + std::to_string(entry.call) + " " + std::to_string(entry.time_ms) + " ";
  line += kind_name(e.kind);
  if (is_mouse(e.kind)) {
    line += " " + std::to_string(e.x) + " " + std::to_string(e.y);
    if (e.kind == EventKind::mouse_wheel) line += " " + std::to_string(e.wheel);
    if (e.kind == EventKind::mouse_down || e.kind == EventKind::mouse_up) line += " " + std::string(button_name(e.button));
  } else if (e.kind == EventKind::key_down || e.kind == EventKind::key_up) {
    line += " " + std::to_string(e.key);
  } else if (e.kind == EventKind::text) {
    return line + " " + escape_word(e.text);
  }
  return e.kind == EventKind::close_requested ? line : line + " " + modifiers_word(e.modifiers);
}

// An empty path or error is still written, as "-", so that read_answer finds its four words.
std::string journal_line(const DesktopAnswer& answer) {
  if (answer.kind == DesktopAnswer::Kind::open) return "open " + escape_word(answer.open_error);
  const MailHandoff& m = answer.mail;
  return std::string("mail ") + (m.by_mail_program ? "1 " : "0 ") + escape_word(m.saved_file.string()) + " " +
         escape_word(m.error);
}

std::string journal_line(const JournalEnd& end) {
  return "end " + std::to_string(end.call) + " " + std::to_string(end.time_ms);
}

// The readers change journal only after their whole line has passed, so entries read before a
// refused line stay intact.
std::string read_journal_line(std::string_view line, Journal& journal) {
  if (journal.end) return "a line follows the end line";
  const std::vector<std::string_view> words = split_words(line);
  if (words.empty()) return "a line is empty";
  if (words[0] == "event") return read_event(words, journal);
  if (words[0] == "open" || words[0] == "mail") return read_answer(words, journal);
  if (words[0] == "end") return read_end(words, journal);
  return "\"" + std::string(words[0].substr(0, 40)) + "\" is not a line of a replay";
}

}  // namespace thalvane::platform
