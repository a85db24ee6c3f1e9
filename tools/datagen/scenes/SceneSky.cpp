// The sky: a gradient of the light, the glow and disc of the sun or moon,
// stars at night, and banks of cloud from layered noise, lit from above
// and thinning towards the horizon.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

// Cloud density at a pixel: 0 clear .. 1 solid.
float cloud_density(const Stage& s, float value) {
  const float threshold = 0.62f - 0.30f * s.spec.sky.clouds;
  return smoothstep(threshold, threshold + 0.14f, value);
}

// The noise value of the cloud layer at (x, y); clouds flatten and shrink
// towards the horizon as they would over a plane seen from below.
float cloud_value(const Stage& s, float x, float y) {
  const float height = std::max(0.f, 1.f - y / s.horizon);  // 1 at the top, 0 at the horizon
  const float distance = 1.f / (height + 0.18f);
  const float scale = 2.4f / s.spec.sky.cloud_scale;
  const float u = (x - float(s.w) / 2) / float(s.w) * distance * scale * 0.8f + 50.f;
  const float v = distance * scale * 0.9f + 20.f;
  return s.noise.fbm(u, v, 5, 0.5f);
}

Rgb cloud_colour(const Stage& s, float x, float y, float value, float density) {
  const Palette& p = s.palette;
  const float below = cloud_value(s, x, y + float(s.h) * 0.012f);
  const float lit = clamp01(0.55f + (below - value) * 9.f);  // tops lit, undersides dark
  Rgb c = mix(p.cloud_shadow, p.cloud_light, lit * (0.45f + 0.55f * (1 - density * 0.5f)));
  const float sun = std::hypot(x - s.px(s.spec.sky.sun_x), y - s.py(s.spec.sky.sun_y)) / float(s.w);
  c = c + p.sun * (0.35f * s.spec.sky.glow * std::exp(-sun * 6.f) * (1 - density * 0.6f));  // silver linings
  return mix(c, p.haze, 0.55f * smoothstep(0.35f, 1.f, y / s.horizon));
}

void paint_stars(Stage& s) {
  for (int y = 0; y < int(s.horizon); ++y)
    for (int x = 0; x < s.w; ++x) {
      const std::uint32_t h = hash32(std::uint32_t(y * 7919 + x) ^ 0xA5A5u);
      if (h % 1000 >= 3) continue;
      const float bright = float(h >> 20 & 0xFF) / 255.f * (1 - y / s.horizon);
      s.image.add(x, y, {0.85f, 0.88f, 1.f}, 0.25f + 0.6f * bright);
    }
}

void paint_disc(Stage& s) {
  const SkySpec& sky = s.spec.sky;
  if (sky.sun_size <= 0) return;
  const Vec c{s.px(sky.sun_x), s.py(sky.sun_y)};
  const float r = s.px(sky.sun_size);
  for (int y = int(c.y - r - 2); y <= int(c.y + r + 2); ++y)
    for (int x = int(c.x - r - 2); x <= int(c.x + r + 2); ++x) {
      const float d = std::hypot(float(x) + 0.5f - c.x, float(y) + 0.5f - c.y);
      const float cover = clamp01(r - d + 0.5f);
      if (cover <= 0 || y >= int(s.horizon)) continue;
      const float mottle = s.dark() ? 0.85f + 0.15f * s.noise.fbm(float(x) * 0.15f, float(y) * 0.15f, 3) : 1.f;
      s.image.blend(x, y, s.palette.sun * mottle, cover);
    }
}

}  // namespace

Rgb Stage::sky_at(float y) const {
  const float t = clamp01(y / horizon);
  if (t < 0.55f) return mix(palette.sky_top, palette.sky_mid, smoothstep(0, 1, t / 0.55f));
  return mix(palette.sky_mid, palette.sky_horizon, smoothstep(0, 1, (t - 0.55f) / 0.45f));
}

void paint_sky(Stage& s) {
  const SkySpec& sky = s.spec.sky;
  const Vec sun{s.px(sky.sun_x), s.py(sky.sun_y)};
  const int rows = std::min(s.h, int(std::ceil(s.horizon)) + 1);
  const float core = sky.sun_size > 0 ? 0.55f : 0.25f;  // a hidden sun only brightens the sky
  for (int y = 0; y < rows; ++y) {
    const Rgb base = s.sky_at(float(y));
    for (int x = 0; x < s.w; ++x) {
      const float d = std::hypot(float(x) - sun.x, (float(y) - sun.y) * 1.3f) / float(s.w);
      Rgb c = base + s.palette.sun * (sky.glow * (core * std::exp(-d * d * 60.f) + 0.16f * std::exp(-d * 3.5f)));
      s.image.at(x, y) = c;
    }
  }
  if (s.palette.stars) paint_stars(s);
  paint_disc(s);
  if (sky.clouds <= 0) return;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < s.w; ++x) {
      const float v = cloud_value(s, float(x), float(y));
      const float density = cloud_density(s, v) * smoothstep(0.f, 0.06f, 1.f - float(y) / s.horizon + 0.02f);
      if (density > 0.002f) s.image.blend(x, y, cloud_colour(s, float(x), float(y), v, density), density * 0.96f);
    }
}

}  // namespace thalvane::datagen::scene
