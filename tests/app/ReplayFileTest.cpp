// The replay file: each way a game starts written and read back, and the
// damaged and foreign files refused, each with its line and its reason.
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/Commands.h"
#include "app/RecordReplay.h"
#include "platform/TempFolder.h"

namespace thalvane::app {
namespace {

// Replay text is made by replay_header from a ReplayFile built in memory, or typed by hand, and
// given to parse_replay, which returns the parts again, or nothing and a message naming the line
// at fault. The helpers sample and scenario build the values to be written. The last test goes
// through run_thalvane with files on disk, where the program name that sample puts in gets an
// otherwise well-formed file refused.
ReplayFile sample(std::optional<QuickStart> start, std::string save = "") {
  ReplayFile file;
  file.program = "Ver 9.99";
  file.headless = true;
  file.clock_start_ms = 43'200'000;
  file.speed = AnimationSpeed::fast;
  file.start = std::move(start);
  file.save = std::move(save);
  return file;
}

// A start without a seed is not a start with seed 0: the file has a dash for it, as in "start
// scenario 1 2 - 0".
QuickStart scenario(int record, int difficulty, std::optional<std::uint32_t> seed, bool developer) {
  QuickStart start;
  start.scenario = record;
  start.difficulty = difficulty;
  start.seed = seed;
  start.developer = developer;
  return start;
}

TEST(ReplayFile, ReadsEveryStartBackAsItWasWritten) {
  std::string save;
  // Steps of 7 modulo 256 give no value twice and bring in the awkward ones: i = 0 is a zero byte,
  // i = 19 is 133, negative where char is signed, and i = 38 is 266, so 10, a newline, which would
  // break the lines if written raw.
  for (int i = 0; i < 150; ++i) save += static_cast<char>(i * 7);  // three lines, the last one short
  QuickStart load;
  load.developer = true;
  const ReplayFile files[] = {sample(std::nullopt), sample(scenario(38, ADMIRAL, 77, false)),
                              sample(scenario(1, CADET, std::nullopt, true)), sample(load, save)};
  for (const ReplayFile& file : files) {
    const std::string text = replay_header(file) + "event 3 20 key-down 13 -\nend 9 90\n";
    std::string error;
    const auto back = parse_replay(text, error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_EQ(back->program, file.program);
    EXPECT_TRUE(back->headless);
    EXPECT_EQ(back->clock_start_ms, file.clock_start_ms);
    EXPECT_EQ(back->speed, AnimationSpeed::fast);
    // Has to stop the test on a mismatch: the checks below read back->start whenever file.start is
    // set, which is undefined on an empty optional.
    ASSERT_EQ(back->start.has_value(), file.start.has_value());
    if (file.start) {
      EXPECT_EQ(back->start->scenario, file.start->scenario);
      EXPECT_EQ(back->start->difficulty, file.start->difficulty);
      EXPECT_EQ(back->start->seed, file.start->seed);
      EXPECT_EQ(back->start->developer, file.start->developer);
    }
    EXPECT_EQ(back->save, file.save);
    EXPECT_EQ(back->journal.events.size(), 1u);
    EXPECT_TRUE(back->journal.end);
  }
}

TEST(ReplayFile, LeavesOutALastLineCutOffByACrash) {
  // The second event lacks the newline that ends a whole line, so it is dropped without an error;
  // the first one stays, and with no end line journal.end stays unset.
  const std::string text = replay_header(sample(std::nullopt)) + "event 3 20 key-down 13 -\nevent 4 2";
  std::string error;
  const auto back = parse_replay(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->journal.events.size(), 1u);
  EXPECT_FALSE(back->journal.end);
}

TEST(ReplayFile, RefusesDamagedAndForeignFilesNamingTheLine) {
  const std::string head = "thalvane-replay 1\nprogram Ver%202.22\nwindow\nclock 1000\nspeed normal\n";
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  // Limits are tried just outside: 86400000 is a whole day in milliseconds, 256 is one more than a
  // byte holds, 4294967296 is 2^32, one more than the 32-bit seed holds. "save 0102" is two bytes
  // where three were announced; "0x02" has the right length for two, so the x is what is refused.
  // In the events out of order the second number rises, and the first falling from 2 to 1 is
  // enough.
  const Case cases[] = {
      {"an empty file", "", "line 1: this is not a replay"},
      {"a picture", "\x89PNG\r\n\x1a\n", "line 1: this is not a replay"},
      {"a newer format", "thalvane-replay 2\n", "line 1: the replay's format is not 1"},
      {"no program line", "thalvane-replay 1\nwindow\n", "line 2: the program line"},
      {"no mode", "thalvane-replay 1\nprogram x\nclock 5\n", "line 3: the line is not \"window\""},
      {"a clock past midnight", "thalvane-replay 1\nprogram x\nwindow\nclock 86400000\n", "line 4: the clock"},
      {"a clock that is no number", "thalvane-replay 1\nprogram x\nwindow\nclock noon\n", "line 4: the clock"},
      {"no speed", "thalvane-replay 1\nprogram x\nwindow\nclock 5\nstart menu\n", "line 5: the speed line"},
      {"an unknown speed", "thalvane-replay 1\nprogram x\nwindow\nclock 5\nspeed slow\n", "line 5: the speed line"},
      {"no start", head, "line 6: the start is not"},
      {"an unknown start", head + "start tutorial\n", "line 6: the start is not"},
      {"a record out of range", head + "start scenario 256 2 - 0\n", "line 6: the scenario"},
      {"a difficulty out of range", head + "start scenario 1 4 - 0\n", "line 6: the scenario"},
      {"a seed out of range", head + "start scenario 1 2 4294967296 0\n", "line 6: the scenario"},
      {"a developer flag of 2", head + "start scenario 1 2 - 2\n", "line 6: the developer flag"},
      {"an empty saved game", head + "start load 0 0\n", "line 6: the saved game's size"},
      {"a huge saved game", head + "start load 99999999999 0\n", "line 6: the saved game's size"},
      {"a saved game cut short", head + "start load 3 0\nsave 0102\n", "line 7: the saved game's lines"},
      {"a saved game missing", head + "start load 3 0\n", "line 7: the saved game's lines"},
      {"a saved game not in hex", head + "start load 2 0\nsave 0x02\n", "line 7: the saved game holds"},
      {"a damaged event", head + "start menu\nevent 1 2 move 900 1 -\n", "line 7: a mouse position"},
      {"events out of order", head + "start menu\nevent 2 2 close\nevent 1 3 close\n", "line 8: the events are out"},
      {"a foreign line", head + "start menu\n#!/bin/sh\n", "line 7: \"#!/bin/sh\" is not a line"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_replay(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
  }
}

// The program refuses a replay it cannot play, saying why, before a window opens.
TEST(ReplayFile, TheProgramRefusesAReplayItCannotPlay) {
  const platform::testing::TempFolder folder;
  const auto write = [&folder](const char* name, const std::string& text) {
    const std::string file = (folder.path() / name).string();
    // Binary keeps the newlines as they are, and the temporary stream closes at the end of this
    // statement, before the program reads the file.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  };
  const std::string other = write("other.replay", replay_header(sample(std::nullopt)));
  const std::string damaged = write("damaged.replay", "thalvane-replay 1\nprogram\n");
  struct Case {
    const char* what;
    std::vector<std::string> words;
    int status;
    const char* says;
  };
  // A replay or options at fault give 2, a recording that cannot begin gives 1. The file other is
  // of another version in each case, yet beside --scenario or --script the message is about the
  // options, so those are judged first. The file r can be written, which leaves the missing saved
  // game as the reason there.
  const Case cases[] = {
      {"a file that is not there", {"--replay", (folder.path() / "none.replay").string()}, 2, "cannot read the replay"},
      {"a damaged file", {"--replay", damaged}, 2, "damaged.replay: line 2: the program line"},
      {"another version's file", {"--replay", other}, 2, "recorded by Thalvane Ver 9.99"},
      {"a replay with a start", {"--replay", other, "--scenario", "1"}, 2, "give it no --scenario"},
      {"a replay with a script", {"--replay", other, "--script", other}, 2, "give it no --scenario"},
      {"a record of a saved game not there", {"--record", write("r", ""), "--load", "/no/such.sav"}, 1,
       "cannot read the saved game"},
      {"a record that cannot be written", {"--record", (folder.path() / "no" / "r").string(), "--scenario", "1"}, 1,
       "cannot write the record"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.words;
    words.insert(words.end(), {"--headless", "--base", THALVANE_DATA_DIR});
    ::testing::internal::CaptureStderr();
    const int status = run_thalvane(words);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.what << ": " << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
  }
}

}  // namespace
}  // namespace thalvane::app
