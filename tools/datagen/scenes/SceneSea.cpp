// The sea: darker towards the viewer, crossed by waves that shrink into
// the distance, with the light of the sun or moon on the water, white caps
// in a heavy sea, and a soft band of haze on the horizon.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

struct WaterPoint {
  float near;   // 0 on the horizon .. 1 at the bottom edge
  float waves;  // wave height 0..1
  float fine;   // small ripples 0..1
};

// The water at a pixel, found by laying the picture over a plane.
WaterPoint water_at(const Stage& s, float x, float y) {
  const float dy = std::max(y - s.horizon, 0.5f);
  const float near = clamp01(dy / (float(s.h) - s.horizon));
  const float depth = float(s.h) * 0.35f / dy;        // distance along the plane
  const float across = (x - float(s.w) / 2) / float(s.h) * depth;
  const float size = 0.9f - 0.4f * s.spec.sea.waves;
  const float waves = s.noise.fbm(across * 1.3f / size + 7.f, depth * 5.f / size, 4, 0.55f);
  const float fine = s.noise.fbm(across * 9.f + 3.f, depth * 30.f, 2);
  return {near, waves, fine};
}

Rgb water_colour(const Stage& s, float x, const WaterPoint& p) {
  const Palette& pal = s.palette;
  const SeaSpec& sea = s.spec.sea;
  Rgb c = mix(pal.sea_horizon, pal.sea_deep, smoothstep(0.f, 1.f, std::sqrt(p.near)));
  const float amplitude = (0.25f + 0.55f * sea.waves) * smoothstep(0.f, 0.12f, p.near);
  const float relief = (p.waves - 0.5f) * 2.f * amplitude + (p.fine - 0.5f) * 0.25f * amplitude;
  c = relief > 0 ? mix(c, pal.sky_horizon, relief * 0.45f) : c * (1 + relief * 0.6f);
  const float sun_x = s.px(s.spec.sky.sun_x);
  const float width = float(s.w) * (0.015f + 0.22f * p.near) * (0.6f + s.spec.sky.glow);
  const float path = std::exp(-(x - sun_x) * (x - sun_x) / (width * width)) * sea.glitter;
  c = mix(c, pal.sun * 0.8f + pal.sky_horizon * 0.2f, path * 0.28f * (1 - p.near * 0.6f));
  const float sparkle = smoothstep(0.6f, 0.85f, p.fine * 0.5f + p.waves * 0.6f);
  c = c + pal.sun * (path * sparkle * 0.9f);
  if (sea.waves > 0.45f) {
    const float caps = smoothstep(0.74f, 0.8f, p.waves + p.fine * 0.12f) * (sea.waves - 0.45f) * 1.8f;
    c = mix(c, pal.foam * 0.9f, clamp01(caps) * smoothstep(0.f, 0.25f, p.near));
  }
  return mix(c, pal.haze, 0.55f * (1 - smoothstep(0.f, 0.08f, p.near)) * s.spec.haze);
}

}  // namespace

void paint_sea(Stage& s) {
  const int first = std::max(0, int(std::floor(s.horizon)));
  for (int y = first; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const Rgb c = water_colour(s, float(x), water_at(s, float(x) + 0.5f, float(y) + 0.5f));
      const float cover = y == first ? clamp01(float(first + 1) - s.horizon) : 1.f;  // the horizon's soft edge
      s.image.blend(x, y, c, cover);
    }
}

}  // namespace thalvane::datagen::scene
