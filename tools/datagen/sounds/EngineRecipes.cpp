// Engines and signals: what a unit sounds like when it starts to move, and
// the click of a button.
#include "datagen/sounds/EffectRecipes_local.h"

namespace thalvane::datagen::recipes {

using namespace synth;

namespace {

constexpr double kPure[] = {1.0};
constexpr double kReed[] = {1.0, 0.8, 0.6, 0.45, 0.35, 0.25, 0.18, 0.12};
constexpr double kHorn[] = {1.0, 0.6, 0.45, 0.3, 0.2, 0.12};
constexpr double kBuzz[] = {1.0, 0.5, 0.33, 0.25, 0.2, 0.17, 0.14, 0.12, 0.11, 0.1};

// A diesel's chugging: one short dark puff per firing stroke.
void add_chug(Buffer& b, double from, double to, double rate_hz, double gain) {
  std::uint32_t seed = 11;
  for (double t = from; t < to; t += 1.0 / rate_hz)
    add_burst(b, {.start = t, .bright_hz = 900, .dark_hz = 250, .gain = gain, .seed = seed++,
                  .envelope = {.attack = 0.003, .hold = 0.0, .tau = 0.025, .length = 0.07}});
}

}  // namespace

// Two short whistle blasts of a small ship over its engine.
Buffer light_ship() {
  Buffer b = silence(0.7);
  add_chug(b, 0.0, 0.65, 14.0, 2.2);
  for (double start : {0.04, 0.34})
    add_tone(b, {.start = start, .f0 = 587, .f1 = 584, .gain = 0.35, .vibrato = 0.003,
                 .envelope = {.attack = 0.02, .hold = 0.15, .tau = 0.03, .length = 0.24}}, kReed);
  finish(b, 0.003, 0.05, kPeak);
  return b;
}

// A submarine's sonar: one clear ping and its faint return.
Buffer sonar_ping() {
  Buffer b = silence(0.9);
  constexpr double kPing[] = {1.0, 0.08};
  add_tone(b, {.start = 0.0, .f0 = 1320, .f1 = 1316, .gain = 1.0, .vibrato = 0.002,
               .envelope = {.attack = 0.004, .hold = 0.03, .tau = 0.09, .length = 0.5}}, kPing);
  add_echo(b, 0.42, 0.3, 2500);
  finish(b, 0.003, 0.05, kPeak);
  return b;
}

// A cruiser's horn over the rumble of its turbines.
Buffer cruiser() {
  Buffer b = silence(0.85);
  add_burst(b, {.start = 0.0, .bright_hz = 260, .dark_hz = 140, .gain = 6.0, .seed = 21,
                .envelope = {.attack = 0.1, .hold = 0.55, .tau = 0.15, .length = 0.85}});
  add_tone(b, {.start = 0.02, .f0 = 228, .f1 = 233, .gain = 0.5, .vibrato = 0.004,
               .envelope = {.attack = 0.06, .hold = 0.5, .tau = 0.08, .length = 0.8}}, kHorn);
  finish(b, 0.005, 0.08, kPeak);
  return b;
}

// The deep steam horn of a battleship or carrier, a fifth apart, settling
// into pitch as the steam comes up.
Buffer capital_ship() {
  Buffer b = silence(1.0);
  add_burst(b, {.start = 0.0, .bright_hz = 180, .dark_hz = 90, .gain = 9.0, .seed = 31,
                .envelope = {.attack = 0.15, .hold = 0.65, .tau = 0.15, .length = 1.0}});
  add_tone(b, {.start = 0.03, .f0 = 91, .f1 = 98, .gain = 0.6, .vibrato = 0.003,
               .envelope = {.attack = 0.1, .hold = 0.62, .tau = 0.1, .length = 0.97}}, kReed);
  add_tone(b, {.start = 0.03, .f0 = 137, .f1 = 147, .gain = 0.35, .vibrato = 0.003,
               .envelope = {.attack = 0.12, .hold = 0.6, .tau = 0.1, .length = 0.97}}, kHorn);
  finish(b, 0.005, 0.1, kPeak);
  return b;
}

// Two piston engines passing overhead: the drone swells, beats and falls in
// pitch as the aircraft goes by.
Buffer aircraft() {
  Buffer b = silence(0.9);
  const Envelope pass{.attack = 0.3, .hold = 0.2, .tau = 0.15, .length = 0.9};
  add_tone(b, {.start = 0.0, .f0 = 122, .f1 = 84, .gain = 0.6, .envelope = pass}, kBuzz);
  add_tone(b, {.start = 0.0, .f0 = 126, .f1 = 87, .gain = 0.4, .envelope = pass}, kBuzz);
  add_burst(b, {.start = 0.0, .bright_hz = 2600, .dark_hz = 1400, .gain = 0.9, .seed = 41, .envelope = pass});
  finish(b, 0.005, 0.1, kPeak);
  return b;
}

// A short, bright tick.
Buffer button_click() {
  Buffer b = silence(0.045);
  add_tone(b, {.start = 0.0, .f0 = 2100, .f1 = 2000, .gain = 0.6,
               .envelope = {.attack = 0.0005, .hold = 0.0, .tau = 0.006, .length = 0.045}}, kPure);
  add_burst(b, {.start = 0.0, .bright_hz = 7000, .dark_hz = 3000, .gain = 1.0, .seed = 51,
                .envelope = {.attack = 0.0003, .hold = 0.0, .tau = 0.002, .length = 0.012}});
  finish(b, 0.001, 0.01, kPeak);
  return b;
}

}  // namespace thalvane::datagen::recipes
