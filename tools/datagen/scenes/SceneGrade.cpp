// The finish: the period tint (the colours pulled towards a ramp from the
// brightness), contrast, a darkened edge and a fine even grain.
#include <array>
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

struct Ramp {
  Rgb dark, middle, light;
};

// In the order of Tint (none has no ramp).
const std::array<Ramp, 5> kRamps = {{
    {},
    {hex(0x22180F), hex(0x9A8064), hex(0xF6EEDC)},  // sepia
    {hex(0x10161C), hex(0x76848E), hex(0xEEF2F2)},  // blue-grey
    {hex(0x201410), hex(0xA27A5A), hex(0xFBEBD2)},  // warm
    {hex(0x0C1420), hex(0x64809A), hex(0xE8F0F6)},  // cold
}};

Rgb on_ramp(const Ramp& r, float l) {
  return l < 0.5f ? mix(r.dark, r.middle, l * 2) : mix(r.middle, r.light, (l - 0.5f) * 2);
}

}  // namespace

void paint_grade(Stage& s) {
  const GradeSpec& g = s.spec.grade;
  const float cx = float(s.w) / 2, cy = float(s.h) / 2, reach = std::hypot(cx, cy);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      Rgb c = s.image.at(x, y);
      c = {clamp01(c.r), clamp01(c.g), clamp01(c.b)};
      if (g.tint != Tint::none) c = mix(c, on_ramp(kRamps[std::size_t(g.tint)], c.luma()), g.strength);
      c = Rgb{0.5f, 0.5f, 0.5f} + (c - Rgb{0.5f, 0.5f, 0.5f}) * g.contrast;
      const float r = std::hypot(float(x) - cx, float(y) - cy) / reach;
      c = c * (1 - g.vignette * smoothstep(0.45f, 1.05f, r));
      const float grain = (float(hash32(std::uint32_t(y * s.w + x) ^ 0x5bd1e995u) >> 8) / 16777216.f - 0.5f) * g.grain;
      s.image.at(x, y) = c + Rgb{grain, grain, grain};
    }
}

}  // namespace thalvane::datagen::scene
