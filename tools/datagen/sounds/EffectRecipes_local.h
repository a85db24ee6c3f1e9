// The recipes of the single effects, shared by EffectSounds.cpp only.
#pragma once

#include "datagen/sounds/Synth.h"

namespace thalvane::datagen::recipes {

// Peak level of every finished effect: -1 dBFS.
constexpr double kPeak = 0.8912509381337456;

// Engines and signals of moving units (EngineRecipes.cpp).
synth::Buffer light_ship();
synth::Buffer sonar_ping();
synth::Buffer cruiser();
synth::Buffer capital_ship();
synth::Buffer aircraft();
synth::Buffer button_click();

// Gunfire, explosions and the sinking (BlastRecipes.cpp).
synth::Buffer light_gun();
synth::Buffer torpedo_hit();
synth::Buffer destroyer_gun();
synth::Buffer cruiser_salvo();
synth::Buffer battleship_salvo();
synth::Buffer air_attack();
synth::Buffer coastal_gun();
synth::Buffer sinking();

}  // namespace thalvane::datagen::recipes
