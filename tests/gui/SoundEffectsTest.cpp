// Sound effects: which file every number plays, the two waits, the numbers
// that play nothing, and case-blind lookup of the files.
#include "gui/SoundEffects.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/TempFolder.h"
#include "platform/headless/HeadlessBackend.h"
#include "rules/EffectNumbers.h"

namespace thalvane {
namespace {

using platform::testing::TempFolder;

// The effect files with the numbers that play them, as the game's sound
// table lists them.
const std::map<std::string, std::string> kFileNumbers = {
    {"SIR10.WAV", "2-9 20-49 90-99"},  {"SIR_SON.WAV", "10-19"},     {"SIR20.WAV", "50-59"},
    {"SIR30.WAV", "60-79"},            {"SIR_AV.WAV", "80-89"},      {"BUM_FRCO.WAV", "102-109 120-130 190-199"},
    {"BUM_SUB.WAV", "110-119"},        {"BUM_DE.WAV", "140-149"},    {"BUM_CR.WAV", "150-159"},
    {"BUM_BB.WAV", "160-169"},         {"BUM_AV.WAV", "170-189"},    {"BUM_ART.WAV", "200-209"},
    {"POTOP.WAV", "250-250"},          {"1CLICK.wav", "253-254"},
};

// Turns the range lists into one entry per effect number. A number outside all ranges gets no
// entry, which the tests read as "plays nothing": 130 maps to BUM_FRCO.WAV, 131 is absent.
std::map<int, std::string> expected_files() {
  std::map<int, std::string> files;
  for (const auto& [file, ranges] : kFileNumbers) {
    std::istringstream in(ranges);
    int first = 0, last = 0;
    char dash = 0;
    // Takes number, dash and number at a time and stops at the end of the text. A single number
    // must therefore be written as a range too, as in "250-250".
    while (in >> first >> dash >> last) {
      // Both ends count, so "253-254" gives two entries. Should two files claim the same number,
      // the later one in the map's name order would silently win.
      for (int n = first; n <= last; ++n) files[n] = file;
    }
  }
  return files;
}

class Effects : public ::testing::Test {
 protected:
  // Puts a file in place for every table entry so that the lookup can find it. Four letters are
  // enough as content, because the tests compare the paths asked for and not the sound.
  Effects() : base(tree.path()) {
    for (const auto& [file, ranges] : kFileNumbers) tree.write("EFF/" + file, "RIFF");
  }
  // Plays number; the files asked for and the milliseconds it took.
  std::pair<std::vector<std::string>, std::uint64_t> play(int number) {
    // The recorder is shared by all calls within a test, so old requests are dropped first. The
    // clock keeps running on, which is why the wait is taken as a difference from the time before
    // the call.
    backend->recording_audio().clear();
    const auto before = backend->virtual_clock().elapsed_since_start();
    play_effect(backend->audio(), backend->clock(), base, static_cast<std::uint8_t>(number));
    return {backend->recording_audio().requests(), backend->virtual_clock().elapsed_since_start() - before};
  }
  std::string path_of(const std::string& file) const { return (tree.path() / "EFF" / file).string(); }

  // Must stay above base: members are built in the order of declaration, and base takes its path
  // from tree.
  TempFolder tree;
  platform::BaseDirectory base;
  std::unique_ptr<platform::HeadlessBackend> backend = platform::make_headless_backend(0);
};

// Runs through all 256 values the one-byte effect number can hold, so a gap in the table is
// checked as carefully as an entry.
TEST_F(Effects, EveryNumberPlaysItsFileOrNothing) {
  const auto files = expected_files();
  for (int number = 0; number <= 255; ++number) {
    const auto [played, waited] = play(number);
    const auto expected = files.find(number);
    if (expected == files.end()) {
      EXPECT_TRUE(played.empty()) << number;
      EXPECT_EQ(effect_file(static_cast<std::uint8_t>(number)), nullptr) << number;
    } else {
      EXPECT_EQ(played, std::vector<std::string>{path_of(expected->second)}) << number;
    }
    // Two ranges make the caller wait: 170-189 for 500 ms and 110-119 for 220 ms. Other numbers,
    // silent ones included, must leave the virtual clock untouched.
    const std::uint64_t wait = number >= 170 && number <= 189 ? 500 : number >= 110 && number <= 119 ? 220 : 0;
    EXPECT_EQ(waited, wait) << number;
  }
}

TEST_F(Effects, EdgesOfTheTable) {
  struct Case {
    int number;
    const char* file;  // nullptr: nothing plays
    std::uint64_t waited;
  };
  // Pairs of neighbours on either side of a boundary: 130 is the last number of its range and 131
  // is silent, 1 is silent and 2 plays, 254 plays and 255 is silent. They are written out by hand,
  // so a mistake in expanding the ranges cannot hide here.
  const Case cases[] = {
      {130, "BUM_FRCO.WAV", 0}, {131, nullptr, 0}, {185, "BUM_AV.WAV", 500}, {110, "BUM_SUB.WAV", 220},
      {251, nullptr, 0},        {252, nullptr, 0}, {253, "1CLICK.wav", 0},   {254, "1CLICK.wav", 0},
      {0, nullptr, 0},          {1, nullptr, 0},   {2, "SIR10.WAV", 0},      {255, nullptr, 0},
  };
  for (const auto& c : cases) {
    const auto [played, waited] = play(c.number);
    // A silent number must produce no request at all, which is different from one request with an
    // empty name.
    const std::vector<std::string> expected = c.file ? std::vector<std::string>{path_of(c.file)} : std::vector<std::string>{};
    EXPECT_EQ(played, expected) << c.number;
    EXPECT_EQ(waited, c.waited) << c.number;
  }
}

// Neither of the two effects may swallow or overtake the other: both requests have to arrive, the
// sinking sound after the move sound.
TEST_F(Effects, BackToBackEffectsReachTheAudioInOrderTheSecondLast) {
  play_effect(backend->audio(), backend->clock(), base, move_effect(60));
  play_effect(backend->audio(), backend->clock(), base, EFFECT_SINKING);
  EXPECT_EQ(backend->recording_audio().requests(), (std::vector<std::string>{path_of("SIR30.WAV"), path_of("POTOP.WAV")}));
}

TEST(EffectFiles, AreFoundWithoutRegardToCaseAndAMissingOneIsNamedAsWritten) {
  TempFolder tree;
  // Folder, name and extension all differ in case from the table's EFF/1CLICK.wav. POTOP.WAV is
  // left out on purpose, so this test needs its own folder instead of the fixture's complete one.
  tree.write("eff/1click.WAV", "RIFF");
  const platform::BaseDirectory base(tree.path());
  platform::RecordingAudio audio;
  platform::VirtualClock clock;
  play_effect(audio, clock, base, EFFECT_CLICK);
  play_effect(audio, clock, base, EFFECT_SINKING);
  // A file that is found is requested under its spelling on disk. The absent one is still passed
  // on, under the table's spelling, so the audio side receives a usable name for it.
  EXPECT_EQ(audio.requests(), (std::vector<std::string>{(tree.path() / "eff/1click.WAV").string(),
                                                        (tree.path() / "EFF/POTOP.WAV").string()}));
}

}  // namespace
}  // namespace thalvane
