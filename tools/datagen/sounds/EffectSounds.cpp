// The table of effect files and the generator that writes them.
#include "datagen/sounds/EffectSounds.h"

#include <string>

#include "datagen/sounds/EffectRecipes_local.h"
#include "datagen/sounds/Wav.h"

namespace thalvane::datagen {

// Pairs each file name with the recipe that renders it; generating walks this table, renders each
// recipe, converts it to 16-bit samples and writes the encoded WAV under EFF/.
std::span<const EffectSound> effect_sounds() {
  // Static storage keeps the returned span valid after the call.
  static constexpr EffectSound kEffects[] = {
      {"SIR10.WAV", recipes::light_ship},        {"SIR_SON.WAV", recipes::sonar_ping},
      {"SIR20.WAV", recipes::cruiser},           {"SIR30.WAV", recipes::capital_ship},
      {"SIR_AV.WAV", recipes::aircraft},         {"BUM_FRCO.WAV", recipes::light_gun},
      {"BUM_SUB.WAV", recipes::torpedo_hit},     {"BUM_DE.WAV", recipes::destroyer_gun},
      {"BUM_CR.WAV", recipes::cruiser_salvo},    {"BUM_BB.WAV", recipes::battleship_salvo},
      {"BUM_AV.WAV", recipes::air_attack},       {"BUM_ART.WAV", recipes::coastal_gun},
      {"POTOP.WAV", recipes::sinking},           {"1CLICK.wav", recipes::button_click},
  };
  return kEffects;
}

// Nothing is cached: each call runs the whole recipe again.
std::vector<std::uint8_t> effect_wav(const EffectSound& effect) {
  return encode_wav(synth::to_pcm16(effect.render()), synth::kSampleRate);
}

void generate_effects(const DataTree& tree) {
  // The name is copied into a std::string because a string_view cannot be joined to a literal with
  // +.
  for (const EffectSound& effect : effect_sounds()) tree.write("EFF/" + std::string(effect.file), effect_wav(effect));
}

}  // namespace thalvane::datagen
