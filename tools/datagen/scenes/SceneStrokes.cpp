// Strokes the painters share: soft spots, glows, smoke, flags, shapes cut
// at the waterline and their reflections.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

using FlagPattern = Rgb (*)(float u, float v);  // u from the hoist, v from the top, both 0..1

constexpr Rgb kWhite = hex(0xEEEEEA), kRed = hex(0xB8242A), kBlue = hex(0x1E2F6A), kBlack = hex(0x141414);

// The canton is tested first so that it covers the stripes. int(v * 13) runs from 0 to 12 and even
// stripes are red, so both the top and bottom stripes are red; v = 0.5 gives stripe 6, red.
Rgb usa_flag(float u, float v) {
  if (u < 0.42f && v < 0.54f) return kBlue;
  return int(v * 13.f) % 2 == 0 ? kRed : kWhite;
}

// A plain black cross on white with a canton of black, white and red bands.
Rgb german_flag(float u, float v) {
  if (u < 0.3f && v < 0.36f) return v < 0.12f ? kBlack : (v < 0.24f ? kWhite : kRed);
  if ((v > 0.42f && v < 0.58f) || (u > 0.34f && u < 0.46f)) return kBlack;
  return kWhite;
}

Rgb british_flag(float u, float v) {
  // The canton is stretched to its own 0..1 square, and the order of the tests sets what lies on
  // top: upright red cross, white diagonals, blue ground. u = v = 0.05 gives a = b = 0.1, a white
  // diagonal.
  if (u < 0.5f && v < 0.5f) {
    const float a = u * 2, b = v * 2;
    if (std::abs(a - 0.5f) < 0.1f || std::abs(b - 0.5f) < 0.1f) return kRed;
    if (std::abs(a - b) < 0.12f || std::abs(a + b - 1) < 0.12f) return kWhite;
    return kBlue;
  }
  if (std::abs(v - 0.5f) < 0.09f || std::abs(u - 0.5f) < 0.06f) return kRed;
  return kWhite;
}

Rgb japanese_flag(float u, float v) {
  // Widening dx by 1.5 roughly offsets the flag being longer than tall, which keeps the disc
  // nearly round.
  const float dx = (u - 0.42f) * 1.5f, dy = v - 0.5f;
  if (dx * dx + dy * dy < 0.07f) return kRed;
  const float a = std::atan2(dy, dx);
  // The angle becomes one of sixteen sectors, red on even numbers. Adding 16.25 keeps the number
  // positive for the remainder test, and both ends of the atan2 range (8.25 and 24.25) land on
  // even sectors, so no seam shows.
  return int(std::floor(a / 3.14159265f * 8.f + 16.25f)) % 2 == 0 ? kRed : kWhite;
}

FlagPattern pattern_of(Nation n) {
  switch (n) {
    case Nation::usa: return usa_flag;
    case Nation::germany: return german_flag;
    case Nation::britain: return british_flag;
    case Nation::japan: return japanese_flag;
    case Nation::none: break;
  }
  // No pattern tells paint_flag to draw nothing.
  return nullptr;
}

}  // namespace

void soft_oval(Raster& out, Vec c, float rx, float ry, Rgb colour, float alpha) {
  if (rx <= 0.3f || ry <= 0.3f) return;
  for (int y = int(c.y - ry); y <= int(c.y + ry); ++y)
    for (int x = int(c.x - rx); x <= int(c.x + rx); ++x) {
      // Distance from the pixel's centre in units of the radii, so 1 is the rim whatever the
      // oval's proportions.
      const float d = std::hypot((float(x) + 0.5f - c.x) / rx, (float(y) + 0.5f - c.y) / ry);
      if (d < 1) out.blend(x, y, colour, alpha * (1 - smoothstep(0.45f, 1.f, d)));
    }
}

void soft_blob(Raster& out, Vec c, float r, Rgb colour, float alpha) { soft_oval(out, c, r, r, colour, alpha); }

// Adds light instead of covering what is there, so overlapping glows brighten each other. The
// fall-off is squared: halfway out, a quarter of amount is left.
void glow(Raster& out, Vec c, float r, Rgb colour, float amount) {
  for (int y = int(c.y - r); y <= int(c.y + r); ++y)
    for (int x = int(c.x - r); x <= int(c.x + r); ++x) {
      const float d = std::hypot(float(x) + 0.5f - c.x, float(y) + 0.5f - c.y) / r;
      if (d < 1) out.add(x, y, colour, amount * (1 - d) * (1 - d));
    }
}

void smoke_column(Stage& s, Vec base, float height, float drift, float width, Rgb colour, float opacity) {
  // Puffs stand about a quarter of width apart so that they overlap: height 200 and width 40 give
  // 20. The minimum of four also keeps the divisor puffs - 1 above zero.
  const int puffs = std::max(4, int(height / std::max(width * 0.25f, 1.f)));
  for (int i = 0; i < puffs; ++i) {
    const float t = float(i) / float(puffs - 1);
    const float wobble = (s.noise.value(t * 6.f + base.x * 0.1f, base.y * 0.1f) - 0.5f) * width * 0.8f;
    // Drift grows with the square of the height, so the column leaves its base upright and bends
    // over later: halfway up it has moved a quarter of drift.
    const Vec c{base.x + drift * t * t + wobble, base.y - height * t};
    const float r = width * (0.25f + 0.75f * std::sqrt(t)) * (0.7f + 0.3f * s.dice.unit());
    const Rgb shade = mix(colour, s.palette.haze, 0.35f * t);
    soft_blob(s.image, c, r, shade, opacity * (1 - 0.75f * t) * 0.55f);
  }
}

void paint_flag(Stage& s, Vec pole, float fly, Nation nation, float dir, float fade) {
  const FlagPattern pattern = pattern_of(nation);
  // A flag under three pixels long is skipped, which also keeps fly and tall from being zero in
  // the divisions below.
  if (!pattern || fly < 3) return;
  const float tall = fly * 0.62f;
  for (int y = int(pole.y - 1); y <= int(pole.y + tall + 2); ++y)
    for (int i = 0; i <= int(fly); ++i) {
      const float u = (float(i) + 0.5f) / fly;
      // The factor u holds the cloth still at the pole and lets the ripple grow towards the free
      // end.
      const float wave = std::sin(u * 5.f) * fly * 0.05f * u;
      const float v = (float(y) + 0.5f - pole.y - wave) / tall;
      if (v < 0 || v >= 1 || u >= 1) continue;
      // u counts from the pole in both directions, so a flag flying left is mirrored with its
      // canton still at the hoist.
      const int x = int(pole.x + dir * (float(i) + 0.5f));
      s.image.blend(x, y, mix(pattern(u, v), s.palette.haze, fade), 0.95f);
    }
}

void fill_above(Raster& out, const Coverage& cover, const std::function<Rgb(int x, int y)>& colour, float clip,
                float alpha) {
  for (int y = cover.y0(); y < cover.y0() + cover.height(); ++y) {
    // The row that clip passes through is drawn in part: with clip 100.4, row 99 is kept whole,
    // row 100 at 0.4, and row 101 ends the loop, as lower rows can only be further under.
    const float keep = clamp01(clip - float(y));
    if (keep <= 0) break;
    for (int x = cover.x0(); x < cover.x0() + cover.width(); ++x)
      if (const float c = cover.at(x, y); c > 0) out.blend(x, y, colour(x, y), c * alpha * keep);
  }
}

void reflect(Stage& s, const Coverage& cover, float axis, Rgb colour, float alpha) {
  // Waves weaken the mirror image but never remove it: a sea of 1 still leaves a fifth.
  const float calm = 1 - 0.8f * s.spec.sea.waves;
  const int depth = int(float(cover.y0() + cover.height()) - axis);
  for (int dy = 1; dy < depth; ++dy) {
    const int y = int(axis) + dy;
    if (y >= s.h) break;
    const float fade = alpha * calm * (1 - float(dy) / float(depth));
    // One shift serves the whole row, so rows slide sideways against each other and the image
    // ripples.
    const float shift = std::sin(float(y) * 0.9f) * 1.5f + (s.noise.value(float(y) * 0.7f, 3.f) - 0.5f) * 4.f;
    // Row axis + dy shows row axis - dy: with the axis at 200, row 205 takes its pixels from row
    // 195.
    const int source = int(axis) - dy;
    for (int x = cover.x0(); x < cover.x0() + cover.width(); ++x) {
      const float c = cover.at(int(float(x) + shift), source);
      // Every third pixel is left out, one column over on each new row, so water shows through in
      // slanting gaps.
      if (c > 0 && (dy + x) % 3 != 0) s.image.blend(x, y, colour, c * fade);
    }
  }
}

}  // namespace thalvane::datagen::scene
