// Sound effects by number (rules/EffectNumbers.h): every button sends a
// click, a unit that starts to move its type code, a shot that leaves its
// target afloat 100 + the firing unit's type code, a sinking its own number.
// The effect plays while the game goes on; a new effect cuts off the one
// still playing.
#pragma once

#include <cstdint>

#include "platform/AudioOut.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/ui/Application.h"

namespace thalvane {

// The file under "\EFF\" that effect number plays; nullptr for a number that
// plays nothing. (Also for checking that the data tree has every file.)
const char* effect_file(std::uint8_t number);

// Starts the effect's file (found case-blind under the base directory's
// "\EFF\") and waits where the effect asks for it. A number without a file
// plays nothing and returns at once; a missing file plays nothing quietly.
void play_effect(platform::AudioOut& audio, platform::Clock& clock, const platform::BaseDirectory& base,
                 std::uint8_t number);

// The same on a screen: the application's sound output and clock.
void play_effect(platform::Application& app, const platform::BaseDirectory& base, std::uint8_t number);

// Starts the effect's file without its wait, for a caller that paces the
// wait itself (the battle window, by the animation speed).
void start_effect(platform::Application& app, const platform::BaseDirectory& base, std::uint8_t number);

// How long the game waits after starting effect number: the air attack's
// and the submarine hit's sounds are let play before the game goes on.
int effect_wait_ms(std::uint8_t number);

}  // namespace thalvane
