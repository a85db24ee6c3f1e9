// The table of effect numbers, their files and their waits.
#include "gui/SoundEffects.h"

#include <string>

#include "rules/EffectNumbers.h"

namespace thalvane {

namespace {

struct EffectRange {
  std::uint8_t first, last;  // inclusive
  const char* file;
  int wait_ms;  // the air attack's and the submarine hit's sounds are let play before the game goes on
};

// Moves by type code, hits by 100 + type code. Numbers in no range (0, 1,
// 100, 101, 131-139, 210-249, the HQ's 251 and 252, 255) play nothing.
constexpr EffectRange kEffects[] = {
    {2, 9, "SIR10.WAV", 0},        {10, 19, "SIR_SON.WAV", 0},     {20, 49, "SIR10.WAV", 0},
    {50, 59, "SIR20.WAV", 0},      {60, 79, "SIR30.WAV", 0},       {80, 89, "SIR_AV.WAV", 0},
    {90, 99, "SIR10.WAV", 0},      {102, 109, "BUM_FRCO.WAV", 0},  {110, 119, "BUM_SUB.WAV", 220},
    {120, 130, "BUM_FRCO.WAV", 0}, {140, 149, "BUM_DE.WAV", 0},    {150, 159, "BUM_CR.WAV", 0},
    {160, 169, "BUM_BB.WAV", 0},   {170, 189, "BUM_AV.WAV", 500},  {190, 199, "BUM_FRCO.WAV", 0},
    {200, 209, "BUM_ART.WAV", 0},  {EFFECT_SINKING, EFFECT_SINKING, "POTOP.WAV", 0},
    {EFFECT_CLICK, EFFECT_PURCHASE_CLICK, "1CLICK.wav", 0},
};

const EffectRange* find_effect(std::uint8_t number) {
  for (const auto& range : kEffects) {
    if (number >= range.first && number <= range.last) return &range;
  }
  return nullptr;
}

}  // namespace

const char* effect_file(std::uint8_t number) {
  const EffectRange* effect = find_effect(number);
  return effect ? effect->file : nullptr;
}

namespace {

void start_effect(platform::AudioOut& audio, const platform::BaseDirectory& base, const EffectRange& effect) {
  audio.play_wav(base.find(std::string("\\EFF\\") + effect.file));
}

}  // namespace

void play_effect(platform::AudioOut& audio, platform::Clock& clock, const platform::BaseDirectory& base,
                 std::uint8_t number) {
  const EffectRange* effect = find_effect(number);
  if (effect == nullptr) return;
  start_effect(audio, base, *effect);
  if (effect->wait_ms > 0) clock.wait(effect->wait_ms);
}

void play_effect(platform::Application& app, const platform::BaseDirectory& base, std::uint8_t number) {
  play_effect(app.backend().audio(), app.clock(), base, number);
}

void start_effect(platform::Application& app, const platform::BaseDirectory& base, std::uint8_t number) {
  if (const EffectRange* effect = find_effect(number)) start_effect(app.backend().audio(), base, *effect);
}

int effect_wait_ms(std::uint8_t number) {
  const EffectRange* effect = find_effect(number);
  return effect ? effect->wait_ms : 0;
}

}  // namespace thalvane
