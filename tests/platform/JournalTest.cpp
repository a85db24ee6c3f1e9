// Journal lines: every kind of entry read back as it was written, and the
// lines a damaged or foreign file may hold refused with a reason.
#include "platform/Journal.h"

#include <gtest/gtest.h>

namespace thalvane::platform {
namespace {

// Takes every field that is compared after reading, so a row also states the zeros a kind of event
// must come back with, such as no wheel steps on a key press.
InputEvent event_of(EventKind kind, int x, int y, MouseButton button, int wheel, int key, Modifiers m, std::string text) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  e.wheel = wheel;
  e.key = key;
  e.modifiers = m;
  e.text = std::move(text);
  return e;
}

TEST(Journal, ReadsEveryKindOfEventBackAsItWasWritten) {
  const Modifiers none, all{true, true, true}, control{false, true, false};
  // The positions touch the edges of the 800 x 600 surface, the wheel goes backwards, and the text
  // holds a blank, a dash, a percent sign and a two-byte letter, the characters most likely to
  // upset a line of words.
  const InputEvent events[] = {
      event_of(EventKind::mouse_move, 0, 599, MouseButton::none, 0, 0, none, ""),
      event_of(EventKind::mouse_down, 799, 0, MouseButton::right, 0, 0, all, ""),
      event_of(EventKind::mouse_up, 12, 34, MouseButton::middle, 0, 0, control, ""),
      event_of(EventKind::mouse_wheel, 400, 300, MouseButton::none, -3, 0, none, ""),
      event_of(EventKind::key_down, 0, 0, MouseButton::none, 0, KEY_F4, all, ""),
      event_of(EventKind::key_up, 0, 0, MouseButton::none, 0, 'A', none, ""),
      event_of(EventKind::text, 0, 0, MouseButton::none, 0, 0, none, "a b-%\xc3\xa9"),
      event_of(EventKind::close_requested, 0, 0, MouseButton::none, 0, 0, none, ""),
  };
  Journal journal;
  // Starts at 1 because a call number of 0 is refused. Call and time both grow from event to
  // event, since all lines go into one journal and it refuses any that are out of order.
  std::uint64_t call = 1;
  for (const InputEvent& e : events) {
    const std::string line = journal_line(JournalEvent{call, call * 10, e});
    // An empty answer means that the line was taken and added to the journal; anything else is the
    // reason for refusing it. The ASSERT guards the back() below, which needs at least one event.
    ASSERT_EQ(read_journal_line(line, journal), "") << line;
    const JournalEvent& back = journal.events.back();
    EXPECT_EQ(back.call, call);
    EXPECT_EQ(back.time_ms, call * 10);
    EXPECT_EQ(back.event.kind, e.kind) << line;
    EXPECT_EQ(back.event.x, e.x) << line;
    EXPECT_EQ(back.event.y, e.y) << line;
    EXPECT_EQ(back.event.button, e.button) << line;
    EXPECT_EQ(back.event.wheel, e.wheel) << line;
    EXPECT_EQ(back.event.key, e.key) << line;
    EXPECT_EQ(back.event.text, e.text) << line;
    EXPECT_EQ(back.event.modifiers.shift, e.modifiers.shift) << line;
    EXPECT_EQ(back.event.modifiers.control, e.modifiers.control) << line;
    EXPECT_EQ(back.event.modifiers.alt, e.modifiers.alt) << line;
    ++call;
  }
}

TEST(Journal, ReadsDesktopAnswersAndTheEndBack) {
  // The first answer keeps its defaults, an open without an error, and has to stay apart from the
  // refused one after reading.
  DesktopAnswer opened, refused, mailed;
  refused.open_error = "No program opens help.htm.";
  mailed.kind = DesktopAnswer::Kind::mail;
  // The fields are whether a mail program took it, the saved file and the error. Both texts hold
  // blanks, which would split them into several words if they were written as they are.
  mailed.mail = {false, "MAIL/my score.eml", "no mail program"};
  Journal journal;
  for (const DesktopAnswer& answer : {opened, refused, mailed}) {
    ASSERT_EQ(read_journal_line(journal_line(answer), journal), "") << journal_line(answer);
  }
  // The end carries a call number and a time like an event does, and is accepted here although the
  // journal holds answers but no events.
  ASSERT_EQ(read_journal_line(journal_line(JournalEnd{7, 70}), journal), "");
  ASSERT_EQ(journal.answers.size(), 3u);
  EXPECT_EQ(journal.answers[0].open_error, "");
  EXPECT_EQ(journal.answers[1].open_error, refused.open_error);
  EXPECT_EQ(journal.answers[2].mail.saved_file, "MAIL/my score.eml");
  EXPECT_EQ(journal.answers[2].mail.error, "no mail program");
  EXPECT_FALSE(journal.answers[2].mail.by_mail_program);
  ASSERT_TRUE(journal.end);
  EXPECT_EQ(journal.end->call, 7u);
  EXPECT_EQ(journal.end->time_ms, 70u);
}

TEST(Journal, RefusesDamagedLinesWithAReason) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Some lines sit just past a limit: x = 800 on a surface whose last column is 799, and
  // 86,400,001 ms where a day has 86,400,000. The number with twenty digits is too large for 64
  // bits and must be refused, not wrapped.
  const Case cases[] = {
      {"", "empty"},
      {"hello 1 2", "is not a line of a replay"},
      {"event 1 2", "too few words"},
      {"event x 2 close", "not a number"},
      {"event 0 2 close", "not a number"},
      {"event 1 99999999999999999999 close", "not a number"},
      {"event 1 2 jump", "is not an event"},
      {"event 1 2 move 800 10 -", "outside the 800 x 600"},
      {"event 1 2 move -1 10 -", "outside the 800 x 600"},
      {"event 1 2 move 10 10", "wrong number of words"},
      {"event 1 2 down 10 10 left sx", "modifiers"},
      {"event 1 2 down 10 10 left ss", "modifiers"},
      {"event 1 2 down 10 10 none -", "not left, right or middle"},
      {"event 1 2 wheel 10 10 0 -", "no steps"},
      {"event 1 2 key-down 256 -", "key number"},
      {"event 1 2 key-down 13", "key number"},
      {"event 1 2 text -", "no text"},
      {"event 1 2 text a%4", "no text"},
      {"event 1 2 text a-b", "no text"},
      {"event 1 2 close now", "words after it"},
      {"open", "not one word"},
      {"mail 2 - -", "0 or 1"},
      {"mail 1 -", "0 or 1"},
      {"end 1", "no call and time"},
      {"event 1 86400001 close", "more than a day"},
      {"event 10001 0 close", "far more calls than time"},
  };
  for (const Case& c : cases) {
    // A fresh journal for every line, so that no refusal can come from the order of an earlier
    // one.
    Journal journal;
    const std::string why = read_journal_line(c.line, journal);
    EXPECT_NE(why.find(c.says), std::string::npos) << "\"" << c.line << "\": " << why;
    // A refused line must leave no trace: the reader may add to the journal only after the whole
    // line has passed.
    EXPECT_TRUE(journal.events.empty() && journal.answers.empty() && !journal.end) << c.line;
  }
}

TEST(Journal, RefusesEventsOutOfOrderAndLinesAfterTheEnd) {
  struct Case {
    const char* first;
    const char* second;
    const char* says;
  };
  // The same call number twice is refused even with a later time, and so is a time that goes back.
  // The limit of a day counts from the event before: 86,400,051 - 50 is one millisecond too many.
  const Case cases[] = {
      {"event 5 50 close", "event 5 60 close", "out of order"},
      {"event 5 50 close", "event 6 40 close", "out of order"},
      {"event 5 50 close", "end 4 50", "before the last event"},
      {"end 5 50", "event 6 60 close", "follows the end"},
      {"event 5 50 close", "event 6 86400051 close", "more than a day"},
      {"event 5 50 close", "end 20000 60", "far more calls than time"},
  };
  for (const Case& c : cases) {
    Journal journal;
    // The first line has to be accepted, or the second would be judged without the state it is
    // meant to clash with.
    ASSERT_EQ(read_journal_line(c.first, journal), "") << c.first;
    const std::string why = read_journal_line(c.second, journal);
    EXPECT_NE(why.find(c.says), std::string::npos) << c.second << ": " << why;
  }
}

TEST(Journal, EscapesWordsSoThatTheyHoldNoBlankAndComeBackWhole) {
  // The empty text and the single dash are both here because each must come back as itself, so the
  // two need different words.
  for (const std::string text : {"", "-", "plain", "two words", "100%", "line\nbreak", "\xc3\xa9t\xc3\xa9"}) {
    const std::string word = escape_word(text);
    // A blank would split the word in two and a line break would split the line, so neither may be
    // left in the escaped form.
    EXPECT_EQ(word.find_first_of(" \n"), std::string::npos) << word;
    EXPECT_EQ(unescape_word(word), text) << word;
  }
}

}  // namespace
}  // namespace thalvane::platform
