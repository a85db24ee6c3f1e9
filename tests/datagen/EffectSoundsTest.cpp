// The effect files read back as a player's sound system would read them:
// a well-formed 16-bit mono WAV at 22050 Hz, of a length that fits its use,
// never clipping and starting and ending in silence.
#include "datagen/sounds/EffectSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "datagen/TempTree.h"

namespace thalvane::datagen {
namespace {

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string tag_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

// The samples of a canonical PCM WAV, after checking every header field.
std::vector<std::int16_t> read_wav(const std::vector<std::uint8_t>& b) {
  EXPECT_GE(b.size(), 44u);
  EXPECT_EQ(tag_at(b, 0), "RIFF");
  EXPECT_EQ(u32_at(b, 4), b.size() - 8);
  EXPECT_EQ(tag_at(b, 8), "WAVE");
  EXPECT_EQ(tag_at(b, 12), "fmt ");
  EXPECT_EQ(u32_at(b, 16), 16u);
  EXPECT_EQ(u16_at(b, 20), 1);          // PCM
  EXPECT_EQ(u16_at(b, 22), 1);          // mono
  EXPECT_EQ(u32_at(b, 24), 22050u);     // sample rate
  EXPECT_EQ(u32_at(b, 28), 44100u);     // byte rate
  EXPECT_EQ(u16_at(b, 32), 2);          // block align
  EXPECT_EQ(u16_at(b, 34), 16);         // bits
  EXPECT_EQ(tag_at(b, 36), "data");
  EXPECT_EQ(u32_at(b, 40), b.size() - 44);
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < b.size(); at += 2) samples.push_back(static_cast<std::int16_t>(u16_at(b, at)));
  return samples;
}

struct Expected {
  const char* file;
  double min_seconds, max_seconds;
};

// What each file plays and how long it may last: engines 0.6-1.0 s,
// explosions 0.5-1.2 s, the sinking 1.5-2 s, the click 30-60 ms.
constexpr Expected kExpected[] = {
    {"SIR10.WAV", 0.6, 1.0},     {"SIR_SON.WAV", 0.6, 1.0},  {"SIR20.WAV", 0.6, 1.0},
    {"SIR30.WAV", 0.6, 1.0},     {"SIR_AV.WAV", 0.6, 1.0},   {"BUM_FRCO.WAV", 0.5, 1.2},
    {"BUM_SUB.WAV", 0.5, 1.2},   {"BUM_DE.WAV", 0.5, 1.2},   {"BUM_CR.WAV", 0.5, 1.2},
    {"BUM_BB.WAV", 0.5, 1.2},    {"BUM_AV.WAV", 0.5, 1.2},   {"BUM_ART.WAV", 0.5, 1.2},
    {"POTOP.WAV", 1.5, 2.0},     {"1CLICK.wav", 0.03, 0.06},
};

constexpr int kMinusOneDbfs = 29205;  // 32767 * 10^(-1/20), rounded up

class EffectFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tree_ = new TempTree;
    generate_effects(tree_->tree());
  }
  static void TearDownTestSuite() { delete tree_; }
  static std::vector<std::uint8_t> file(const std::string& name) { return tree_->bytes("EFF/" + name); }
  static TempTree* tree_;
};
TempTree* EffectFiles::tree_ = nullptr;

TEST_F(EffectFiles, EveryFileTheGamePlaysIsThereUnderItsExactName) {
  ASSERT_EQ(effect_sounds().size(), std::size(kExpected));
  for (const Expected& e : kExpected) EXPECT_FALSE(file(e.file).empty()) << e.file;
  std::size_t written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tree_->root() / "EFF")) written += entry.is_regular_file();
  EXPECT_EQ(written, std::size(kExpected));
}

TEST_F(EffectFiles, LengthLevelAndEndsFitEachEffect) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.file);
    const auto samples = read_wav(file(e.file));
    ASSERT_FALSE(samples.empty());
    const double seconds = static_cast<double>(samples.size()) / 22050.0;
    EXPECT_GE(seconds, e.min_seconds);
    EXPECT_LE(seconds, e.max_seconds);
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, kMinusOneDbfs);
    EXPECT_GE(peak, kMinusOneDbfs - 2);  // normalised, not left quiet
    EXPECT_LE(std::abs(samples.front()), 1);
    EXPECT_LE(std::abs(samples.back()), 1);
  }
}

TEST_F(EffectFiles, SameBytesEveryTimeAndNoTwoAlike) {
  std::map<std::vector<std::uint8_t>, std::string> seen;
  for (const EffectSound& effect : effect_sounds()) {
    const auto bytes = file(std::string(effect.file));
    EXPECT_EQ(effect_wav(effect), bytes) << effect.file;
    const auto [it, fresh] = seen.emplace(bytes, std::string(effect.file));
    EXPECT_TRUE(fresh) << effect.file << " repeats " << it->second;
  }
}

}  // namespace
}  // namespace thalvane::datagen
