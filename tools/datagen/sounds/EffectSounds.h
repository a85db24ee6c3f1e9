// The sound effects of the EFF folder: one synthesised recording per file
// name the game plays (engines and sirens, gunfire and explosions, a sinking,
// a button click).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "datagen/DataTree.h"
#include "datagen/sounds/Synth.h"

namespace thalvane::datagen {

struct EffectSound {
  std::string_view file;       // name in EFF, in the case the game asks for
  synth::Buffer (*render)();   // the finished recording, peak at -1 dBFS
};

// Every effect file, in the order the game's table lists them.
std::span<const EffectSound> effect_sounds();
// The effect as a WAV file: 22050 Hz, 16-bit PCM, mono.
std::vector<std::uint8_t> effect_wav(const EffectSound& effect);
// Writes every effect into EFF/.
void generate_effects(const DataTree& tree);

}  // namespace thalvane::datagen
