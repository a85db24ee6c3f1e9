// Oscillators, noise, filters and envelopes for the sound effects.
#include "datagen/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace thalvane::datagen::synth {

// Builds sounds by adding layers into one buffer of doubles. A recipe starts from silence, mixes
// in tones and noise bursts, perhaps an echo of what is there so far, and calls finish last, since
// it fades the ends and sets the peak of the whole mix. to_pcm16 then rounds the result. Layers
// may exceed full scale until finish scales them, and whatever runs past the buffer's end is cut
// off.
double sine(double turns) {
  double p = turns - std::floor(turns);  // 0 .. 1
  if (p >= 0.5) p -= 1.0;                // -0.5 .. 0.5
  if (p > 0.25) p = 0.5 - p;             // fold onto -0.25 .. 0.25
  if (p < -0.25) p = -0.5 - p;
  const double x = 2.0 * kPi * p;
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int k = 1; k <= 7; ++k) {
    term *= -x2 / ((2.0 * k) * (2.0 * k + 1.0));
    sum += term;
  }
  return sum;
}

double exponential(double x) {
  constexpr double kLn2 = 0.69314718055994530942;
  // Splits x into k halvings or doublings and a small rest, for which the short series is
  // accurate: x = 1 gives k = 1 and r = 0.307. ldexp then multiplies by 2 to the k.
  const double k = std::round(x / kLn2);
  const double r = x - k * kLn2;  // |r| <= ln 2 / 2
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 14; ++n) {
    term *= r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

Buffer silence(double seconds) {
  return Buffer(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

std::size_t index_at(const Buffer& buffer, double seconds) {
  const long i = std::lround(seconds * kSampleRate);
  // The upper limit is the size itself, not the last sample, because callers use the result as an
  // exclusive end.
  return static_cast<std::size_t>(std::clamp<long>(i, 0, static_cast<long>(buffer.size())));
}

double Noise::next() {
  // These shifts never turn a non-zero state into zero, where the generator would stick; the
  // constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Lowpass::step(double x, double cutoff_hz) {
  // Recomputed for each sample so that the cutoff can glide; 900 Hz gives a of about 0.23.
  const double a = 1.0 - exponential(-2.0 * kPi * cutoff_hz / kSampleRate);
  first_ += a * (x - first_);
  second_ += a * (first_ - second_);
  return second_;
}

double Envelope::at(double t) const {
  if (t < 0.0 || t >= length) return 0.0;
  // With an attack of 0 this test fails for every t left, so nothing is divided by zero.
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1.0;
  return exponential(-(t - hold) / tau);
}

void add_tone(Buffer& buffer, const Tone& tone, Harmonics harmonics) {
  const Envelope& env = tone.envelope;
  const std::size_t first = index_at(buffer, tone.start);
  const std::size_t last = index_at(buffer, tone.start + env.length);
  double phase = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    double f = tone.f0 + (tone.f1 - tone.f0) * t / env.length;
    f *= 1.0 + tone.vibrato * sine(5.5 * t);
    // Phase is summed step by step, so the wave stays continuous while the pitch changes.
    phase += f / kSampleRate;
    double v = 0.0;
    for (std::size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * sine((h + 1.0) * phase);
    buffer[i] += tone.gain * env.at(t) * v;
  }
}

void add_burst(Buffer& buffer, const Burst& burst) {
  const Envelope& env = burst.envelope;
  const std::size_t first = index_at(buffer, burst.start);
  const std::size_t last = index_at(buffer, burst.start + env.length);
  Noise noise(burst.seed);
  Lowpass filter;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    // By the end exp(-4), about 0.018, of the span remains: 5000 to 600 Hz ends near 681.
    const double cutoff =
        burst.dark_hz + (burst.bright_hz - burst.dark_hz) * exponential(-4.0 * t / env.length);
    buffer[i] += burst.gain * env.at(t) * filter.step(noise.next(), cutoff);
  }
}

void add_echo(Buffer& buffer, double delay, double gain, double cutoff_hz) {
  // Reading from a copy gives a single echo; reading the buffer itself would echo the echoes
  // again.
  const Buffer dry = buffer;
  const std::size_t offset = index_at(buffer, delay);
  Lowpass filter;
  for (std::size_t i = 0; i + offset < buffer.size(); ++i)
    buffer[i + offset] += gain * filter.step(dry[i], cutoff_hz);
}

namespace {

// 0 at k = 0 rising to 1 at k = n along a half cosine.
double half_cosine(std::size_t k, std::size_t n) {
  // sine(0.25) is 1 and sine(0.75) is -1, which gives the ends 0 and 1.
  return 0.5 - 0.5 * sine(0.25 + 0.5 * static_cast<double>(k) / static_cast<double>(n));
}

}  // namespace

void finish(Buffer& buffer, double fade_in, double fade_out, double peak) {
  const std::size_t n = buffer.size();
  const std::size_t in = std::min(n, index_at(buffer, fade_in));
  const std::size_t out = std::min(n, index_at(buffer, fade_out));
  for (std::size_t k = 0; k < in; ++k) buffer[k] *= half_cosine(k, in);
  // Counts back from the end, so the very last sample becomes zero.
  for (std::size_t k = 0; k < out; ++k) buffer[n - 1 - k] *= half_cosine(k, out);
  double loudest = 0.0;
  for (double v : buffer) loudest = std::max(loudest, std::fabs(v));
  // A silent buffer has no peak to scale by and stays as it is.
  if (loudest == 0.0) return;
  for (double& v : buffer) v *= peak / loudest;
}

std::vector<std::int16_t> to_pcm16(const Buffer& buffer) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(buffer.size());
  // Clamping comes before the narrowing cast, which would otherwise wrap loud samples round to the
  // opposite sign.
  for (double v : buffer) pcm.push_back(static_cast<std::int16_t>(std::clamp<long>(std::lround(v * 32767.0), -32767, 32767)));
  return pcm;
}

}  // namespace thalvane::datagen::synth
