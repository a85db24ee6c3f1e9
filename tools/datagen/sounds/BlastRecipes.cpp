// Gunfire and explosions from the small gun of an escort to a battleship's
// salvo, a torpedo striking home, bombs from the air, a coastal battery and a
// ship going down.
#include "datagen/sounds/EffectRecipes_local.h"

namespace thalvane::datagen::recipes {

using namespace synth;

namespace {

constexpr double kThump[] = {1.0, 0.3};
constexpr double kGroan[] = {1.0, 0.7, 0.5, 0.35, 0.25, 0.15};

// One detonation: a bright crack darkening into rumble over a low thump
// whose pitch drops.
struct Blast {
  double bright_hz, dark_hz, tau;
  double thump_from_hz, thump_to_hz, thump_tau;
  double gain = 1.0;
};

void add_blast(Buffer& b, double start, const Blast& blast, std::uint32_t seed) {
  const double rest = static_cast<double>(b.size()) / kSampleRate - start;
  add_burst(b, {.start = start, .bright_hz = blast.bright_hz, .dark_hz = blast.dark_hz,
                .gain = 2.5 * blast.gain, .seed = seed,
                .envelope = {.attack = 0.001, .hold = 0.01, .tau = blast.tau, .length = rest}});
  add_tone(b, {.start = start, .f0 = blast.thump_from_hz, .f1 = blast.thump_to_hz, .gain = 0.8 * blast.gain,
               .envelope = {.attack = 0.003, .hold = 0.0, .tau = blast.thump_tau, .length = rest}}, kThump);
}

// Air bubbles rising after a hit under water: short chirps at random
// moments between from and to.
void add_bubbles(Buffer& b, double from, double to, int count, double gain, std::uint32_t seed) {
  Noise dice(seed);
  for (int i = 0; i < count; ++i) {
    const double start = from + (to - from) * dice.fraction();
    const double pitch = 250 + 650 * dice.fraction();
    add_tone(b, {.start = start, .f0 = pitch, .f1 = 1.8 * pitch, .gain = gain * (0.5 + dice.fraction()),
                 .envelope = {.attack = 0.002, .hold = 0.0, .tau = 0.015, .length = 0.05}}, kThump);
  }
}

}  // namespace

// The sharp bark of a small gun.
Buffer light_gun() {
  Buffer b = silence(0.5);
  add_blast(b, 0.0, {.bright_hz = 5000, .dark_hz = 600, .tau = 0.07,
                     .thump_from_hz = 140, .thump_to_hz = 70, .thump_tau = 0.06}, 101);
  finish(b, 0.001, 0.06, kPeak);
  return b;
}

// A torpedo striking home: a muffled boom under water and its bubbles.
// The boom comes at once, inside the short wait that follows it.
Buffer torpedo_hit() {
  Buffer b = silence(0.5);
  add_blast(b, 0.0, {.bright_hz = 700, .dark_hz = 150, .tau = 0.12,
                     .thump_from_hz = 65, .thump_to_hz = 32, .thump_tau = 0.16, .gain = 1.6}, 111);
  add_bubbles(b, 0.08, 0.4, 14, 0.12, 112);
  finish(b, 0.002, 0.06, kPeak);
  return b;
}

// A destroyer's gun, its report coming back off the water.
Buffer destroyer_gun() {
  Buffer b = silence(0.7);
  add_blast(b, 0.0, {.bright_hz = 3500, .dark_hz = 400, .tau = 0.13,
                     .thump_from_hz = 95, .thump_to_hz = 45, .thump_tau = 0.12}, 141);
  add_echo(b, 0.18, 0.25, 1200);
  finish(b, 0.001, 0.08, kPeak);
  return b;
}

// Two turrets of a cruiser firing a moment apart.
Buffer cruiser_salvo() {
  Buffer b = silence(0.9);
  const Blast turret{.bright_hz = 2800, .dark_hz = 300, .tau = 0.18,
                     .thump_from_hz = 75, .thump_to_hz = 38, .thump_tau = 0.18};
  add_blast(b, 0.0, turret, 151);
  Blast second = turret;
  second.gain = 0.8;
  add_blast(b, 0.11, second, 152);
  finish(b, 0.001, 0.1, kPeak);
  return b;
}

// A battleship's full salvo: three heavy guns and a long rolling rumble.
Buffer battleship_salvo() {
  Buffer b = silence(1.2);
  const Blast gun{.bright_hz = 2000, .dark_hz = 180, .tau = 0.3,
                  .thump_from_hz = 55, .thump_to_hz = 28, .thump_tau = 0.32};
  add_blast(b, 0.0, gun, 161);
  add_blast(b, 0.045, gun, 162);
  add_blast(b, 0.09, gun, 163);
  add_burst(b, {.start = 0.02, .bright_hz = 300, .dark_hz = 80, .gain = 14.0, .seed = 164,
                .envelope = {.attack = 0.05, .hold = 0.1, .tau = 0.4, .length = 1.18}});
  finish(b, 0.001, 0.15, kPeak);
  return b;
}

// A bomb whistling down and bursting, with debris falling after it. The
// burst comes early, well inside the half second the game waits for it.
Buffer air_attack() {
  Buffer b = silence(0.6);
  constexpr double kWhistle[] = {1.0, 0.2};
  add_tone(b, {.start = 0.0, .f0 = 1500, .f1 = 700, .gain = 0.3,
               .envelope = {.attack = 0.01, .hold = 0.09, .tau = 0.03, .length = 0.14}}, kWhistle);
  add_blast(b, 0.12, {.bright_hz = 6000, .dark_hz = 500, .tau = 0.12,
                      .thump_from_hz = 110, .thump_to_hz = 50, .thump_tau = 0.1}, 171);
  std::uint32_t seed = 172;
  for (double t : {0.22, 0.27, 0.33, 0.4})
    add_burst(b, {.start = t, .bright_hz = 4000, .dark_hz = 1500, .gain = 0.7, .seed = seed++,
                  .envelope = {.attack = 0.001, .hold = 0.0, .tau = 0.012, .length = 0.04}});
  finish(b, 0.002, 0.06, kPeak);
  return b;
}

// A heavy coastal gun whose thunder rolls back from the hills behind it.
Buffer coastal_gun() {
  Buffer b = silence(1.0);
  add_blast(b, 0.0, {.bright_hz = 3000, .dark_hz = 250, .tau = 0.2,
                     .thump_from_hz = 70, .thump_to_hz = 34, .thump_tau = 0.2}, 201);
  add_echo(b, 0.3, 0.45, 900);
  finish(b, 0.001, 0.12, kPeak);
  return b;
}

// A ship going down: the last explosion, the groan of the breaking hull,
// rushing water and bubbles.
Buffer sinking() {
  Buffer b = silence(1.8);
  add_blast(b, 0.0, {.bright_hz = 2500, .dark_hz = 200, .tau = 0.25,
                     .thump_from_hz = 60, .thump_to_hz = 30, .thump_tau = 0.3}, 251);
  add_tone(b, {.start = 0.25, .f0 = 62, .f1 = 38, .gain = 0.35, .vibrato = 0.02,
               .envelope = {.attack = 0.35, .hold = 0.4, .tau = 0.3, .length = 1.45}}, kGroan);
  add_burst(b, {.start = 0.2, .bright_hz = 900, .dark_hz = 400, .gain = 4.0, .seed = 252,
                .envelope = {.attack = 0.4, .hold = 0.5, .tau = 0.3, .length = 1.55}});
  add_bubbles(b, 0.4, 1.65, 30, 0.1, 253);
  finish(b, 0.002, 0.2, kPeak);
  return b;
}

}  // namespace thalvane::datagen::recipes
