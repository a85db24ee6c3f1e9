// Recording and replaying a session over the headless backend: a replay
// gives the game the same events at the same calls and clock readings, so a
// game that waits and re-reads the clock as it goes takes the same path;
// a game that goes another way stops the replay with a reason.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/RecordingBackend.h"
#include "platform/ReplayBackend.h"
#include "platform/headless/HeadlessBackend.h"

namespace thalvane::platform {
namespace {

// A stand-in for the game: it takes input as the toolkit's loop does, and
// what it does depends on what it takes (a key makes it pause). It writes
// down what it saw; an extra pause at the start sends it another way.
std::vector<std::string> play(Backend& backend, int steps, int first_pause = 0) {
  std::vector<std::string> seen;
  backend.clock().wait(first_pause);
  for (int step = 0; step < steps; ++step) {
    InputEvent e;
    const bool got = step % 3 == 0 ? backend.poll_event(e) : backend.wait_event(e, 10);
    if (got && e.kind == EventKind::key_down) backend.clock().wait(e.key);
    if (got) seen.push_back(std::to_string(step) + ": " + std::to_string(static_cast<int>(e.kind)) + " at " +
                            std::to_string(backend.clock().monotonic_ms()) + ", day " +
                            std::to_string(backend.clock().time_of_day_ms()));
  }
  return seen;
}

// Events due at times on the inner clock.
EventSource timed_events(Clock& clock) {
  return [&clock, at = std::size_t{0}]() mutable -> std::optional<InputEvent> {
    constexpr std::uint64_t kDue[] = {5, 40, 41, 120, 300};
    if (at >= std::size(kDue) || clock.monotonic_ms() < 1000 + kDue[at]) return std::nullopt;
    InputEvent e;
    e.kind = at % 2 ? EventKind::key_down : EventKind::mouse_move;
    e.key = 30;
    ++at;
    return e;
  };
}

Journal read_back(const std::string& text) {
  Journal journal;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_EQ(read_journal_line(line, journal), "") << line;
  return journal;
}

struct Recorded {
  std::vector<std::string> seen;
  Journal journal;
};

Recorded record(int steps) {
  HeadlessBackend inner(1000);
  inner.set_event_source(timed_events(inner.clock()));
  std::ostringstream out;
  RecordingBackend recording(inner, out);
  Recorded r{play(recording, steps), {}};
  recording.finish();
  r.journal = read_back(out.str());
  return r;
}

TEST(ReplayBackend, GivesTheGameTheSameEventsAtTheSameTimesAndEndsWhereTheRecordingEnded) {
  const Recorded recorded = record(120);
  ASSERT_EQ(recorded.seen.size(), 5u);
  HeadlessBackend inner(0);
  ReplayBackend replay(inner, recorded.journal, 1000, true);
  int stops = 0;
  replay.set_on_stop([&stops] { ++stops; });
  EXPECT_EQ(play(replay, 120), recorded.seen);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(replay.failure(), "");
  EXPECT_FALSE(replay.replaying());
}

TEST(ReplayBackend, StopsWithAReasonWhenTheGameGoesAnotherWay) {
  const Recorded recorded = record(120);
  HeadlessBackend inner(0);
  ReplayBackend replay(inner, recorded.journal, 1000, true);
  play(replay, 120, 7);
  EXPECT_FALSE(replay.replaying());
  EXPECT_NE(replay.failure().find("does not fall where the game asked for input"), std::string::npos) << replay.failure();
}

// A game that idles past an event's time without asking for input at its
// call has gone another way: the replay stops then, not at that call.
TEST(ReplayBackend, StopsWhenTheGameIdlesPastAnEventsTime) {
  Journal journal;
  ASSERT_EQ(read_journal_line("event 9000 500 close", journal), "");
  HeadlessBackend inner(0);
  ReplayBackend replay(inner, journal, 0, true);
  InputEvent e;
  int calls = 0;
  while (replay.replaying() && calls < 9000) {
    replay.wait_event(e, 10);
    ++calls;
  }
  EXPECT_EQ(calls, 52);  // the first call after the clock passed 500 ms
  EXPECT_NE(replay.failure().find("does not fall where the game asked"), std::string::npos) << replay.failure();
}

TEST(ReplayBackend, AnswersTheDesktopAsRecordedAndStopsWhenAskedForMore) {
  Journal journal;
  ASSERT_EQ(read_journal_line("open No%20browser.", journal), "");
  ASSERT_EQ(read_journal_line("end 10 100", journal), "");
  HeadlessBackend inner(0);
  ReplayBackend replay(inner, journal, 0, true);
  EXPECT_EQ(replay.desktop().open_with_default_program("help.htm"), "No browser.");
  EXPECT_TRUE(replay.replaying());
  replay.desktop().open_with_default_program("help.htm");
  EXPECT_FALSE(replay.replaying());
  EXPECT_NE(replay.failure().find("asked the desktop"), std::string::npos);
}

}  // namespace
}  // namespace thalvane::platform
