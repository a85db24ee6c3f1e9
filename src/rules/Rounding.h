// Rounding to the nearest integer with halves to even, done on exact ratios
// so that no binary fraction tips a half either way (75 x 0.14 is 10.5,
// which rounds to 10).
#pragma once

namespace thalvane {

// num / den rounded, halves to even; den must be positive.
constexpr long long rounded_ratio(long long num, long long den) {
  const bool negative = num < 0;
  const long long n = negative ? -num : num;
  long long q = n / den;
  const long long twice_rest = 2 * (n % den);
  if (twice_rest > den || (twice_rest == den && q % 2 == 1)) ++q;
  return negative ? -q : q;
}

}  // namespace thalvane
