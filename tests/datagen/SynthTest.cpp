// The arithmetic the effects are made of: our own sine and exponential must
// match the library's closely, and the finishing step must leave clean ends.
#include "datagen/sounds/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace thalvane::datagen::synth {
namespace {

TEST(Synth, SineAndExponentialMatchTheLibrary) {
  for (double turns = -3.0; turns <= 3.0; turns += 0.001)
    ASSERT_NEAR(sine(turns), std::sin(2.0 * kPi * turns), 1e-9) << turns;
  // The ratio tests relative error: near x = -200 the true value is so small that an absolute
  // tolerance would accept plain zero.
  for (double x = -200.0; x <= 50.0; x += 0.37)
    ASSERT_NEAR(exponential(x) / std::exp(x), 1.0, 1e-9) << x;
}

TEST(Synth, FinishFadesTheEndsAndSetsThePeak) {
  Buffer b(2205, 0.0);
  // The negative samples are the louder ones, so the peak must be taken by magnitude: scaling 2.0
  // to 0.5 would leave -3.0 at -0.75.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = (i % 2 ? -3.0 : 2.0);
  finish(b, 0.01, 0.02, 0.5);
  EXPECT_NEAR(b.front(), 0.0, 1e-9);
  EXPECT_NEAR(b.back(), 0.0, 1e-9);
  double loudest = 0.0;
  for (double v : b) loudest = std::max(loudest, std::fabs(v));
  EXPECT_DOUBLE_EQ(loudest, 0.5);
}

TEST(Synth, PcmRoundsAndClampsToSixteenBits) {
  // With a scale of 32767, 0.5 gives 16383.5, which rounds away from zero to 16384. Both ends stop
  // at 32767 in size, so -32768 is not used.
  const auto pcm = to_pcm16({0.0, 0.5, -0.5, 1.0, -1.0, 2.0, -2.0});
  const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767};
  EXPECT_EQ(pcm, expected);
}

TEST(Synth, NoiseIsRepeatableAndSpreadOverItsRange) {
  // Equal seeds must give exactly equal values at every step, and fixed seeds make the limits
  // below pass or fail alike on each run.
  Noise a(7), b(7);
  double low = 1.0, high = -1.0, sum = 0.0;
  for (int i = 0; i < 100000; ++i) {
    const double v = a.next();
    ASSERT_EQ(v, b.next());
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
  }
  EXPECT_LT(low, -0.999);
  EXPECT_GT(high, 0.999);
  EXPECT_NEAR(sum / 100000, 0.0, 0.01);
}

}  // namespace
}  // namespace thalvane::datagen::synth
