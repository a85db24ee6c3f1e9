// Building blocks for synthesising the sound effects: oscillators, a noise
// source, filters and envelopes over a mono buffer at the game's sample rate.
// Everything is plain arithmetic of our own (no library sine, exponential or
// random distribution), so the same program always writes the same samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thalvane::datagen::synth {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// sin(2 pi turns), by range reduction and a polynomial; error below 1e-9.
double sine(double turns);
// e to the power x, for |x| up to a few hundred; relative error below 1e-6.
double exponential(double x);
// A buffer of silence lasting the given time.
Buffer silence(double seconds);
// The sample index of a moment, clamped to the buffer.
std::size_t index_at(const Buffer& buffer, double seconds);

// White noise in [-1, 1) from a 32-bit xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double next();
  // A fraction in [0, 1), for choosing things at random.
  double fraction() { return (next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// A two-pole low-pass (two one-pole stages); the cutoff may change per sample.
class Lowpass {
 public:
  double step(double x, double cutoff_hz);

 private:
  double first_ = 0.0;
  double second_ = 0.0;
};

// Rises linearly over attack, holds, then decays exponentially with time
// constant tau; zero outside [0, length).
struct Envelope {
  double attack = 0.002;
  double hold = 0.0;
  double tau = 0.1;
  double length = 1.0;
  double at(double t) const;
};

// The harmonic weights of a tone: 1.0 for a pure sine.
using Harmonics = std::span<const double>;

// A tone starting at `start` whose pitch glides exponentially from f0 to f1
// over the envelope's length, with a slow vibrato of the given depth (a
// fraction of the pitch) at 5.5 Hz.
struct Tone {
  double start = 0.0;
  double f0 = 440.0;
  double f1 = 440.0;
  double gain = 1.0;
  double vibrato = 0.0;
  Envelope envelope;
};
void add_tone(Buffer& buffer, const Tone& tone, Harmonics harmonics);

// Low-passed noise starting at `start` whose cutoff falls exponentially from
// bright to dark over the envelope's length.
struct Burst {
  double start = 0.0;
  double bright_hz = 3000.0;
  double dark_hz = 300.0;
  double gain = 1.0;
  std::uint32_t seed = 1;
  Envelope envelope;
};
void add_burst(Buffer& buffer, const Burst& burst);

// Adds a copy of [0, end) delayed by `delay` and scaled by `gain`, low-passed
// at `cutoff_hz`: an echo off distant land or the sea floor.
void add_echo(Buffer& buffer, double delay, double gain, double cutoff_hz);

// Fades the first and last moments in and out (half cosines) and scales the
// whole so that its peak stands at `peak` of full scale.
void finish(Buffer& buffer, double fade_in, double fade_out, double peak);
// Rounds to 16-bit samples; values beyond full scale are clamped.
std::vector<std::int16_t> to_pcm16(const Buffer& buffer);

}  // namespace thalvane::datagen::synth
