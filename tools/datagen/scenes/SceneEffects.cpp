// The effects of battle and weather: splashes, explosions, smoke, flak,
// searchlights, star shells, tracers, barrage balloons, gun flashes beyond
// the horizon and depth charges.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

// Paints one EffectSpec onto the Stage's image: paint_effect turns its place and size into pixels
// and picks the painter for its kind, which scales all its measures from that size. The painters
// layer soft shapes, fills and added light, so their calls run from back to front. Scatter comes
// from the Stage's shared dice, so adding, dropping or reordering a draw also alters what is
// painted afterwards from the same seed.
constexpr float kPi = 3.14159265f;

// Stacks 40 puffs from the water up, each wider and fainter than the last. The square root crowds
// them towards the top: a quarter of the way through, they are already at half height. At size 10
// the narrow column's last puff is 32 * 0.9 = 28.8 pixels up, where the crown is then laid.
void splash(Stage& s, Vec base, float size, bool wide) {
  const Rgb foam = s.hazed(s.palette.foam, base.y);
  const float tall = wide ? size * 0.9f : size * 3.2f;
  for (int i = 0; i < 40; ++i) {
    const float t = float(i) / 39.f;
    const float spread = wide ? size * (0.5f + 0.6f * t) : size * (0.3f + 0.5f * t);
    const Vec c{base.x + s.dice.range(-0.5f, 0.5f) * spread, base.y - tall * std::sqrt(t) * 0.9f};
    soft_oval(s.image, c, spread * 0.8f, spread * (wide ? 0.6f : 0.9f), foam, 0.35f * (1 - 0.5f * t));
  }
  soft_oval(s.image, {base.x, base.y - tall * 0.9f}, size * 0.9f, size * 0.7f, mix(foam, s.palette.haze, 0.3f), 0.3f);
  soft_oval(s.image, {base.x, base.y + size * 0.05f}, size * 1.2f, size * 0.15f, foam, 0.6f);
}

void explosion(Stage& s, Vec c, float size) {
  smoke_column(s, {c.x, c.y - size * 0.3f}, size * 3.2f, size * 1.2f, size * 0.9f, hex(0x201C1A), 0.9f);
  glow(s.image, c, size * 2.2f, hex(0xFF8A30), 1.2f);
  for (int i = 0; i < 14; ++i) {
    const float a = s.dice.range(0, 2 * kPi), r = s.dice.range(0, 0.6f) * size;
    const Rgb fire = mix(hex(0xFFE9A0), hex(0xE05010), s.dice.unit());
    soft_blob(s.image, {c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.7f}, size * s.dice.range(0.25f, 0.5f), fire, 0.85f);
  }
  for (int i = 0; i < 10; ++i) {  // debris thrown out
    // These angles have a negative sine, which is upwards here, so nothing flies down. Each streak
    // covers the outer 40 percent of its throw.
    const float a = s.dice.range(-kPi * 0.9f, -kPi * 0.1f), r = size * s.dice.range(0.8f, 1.8f);
    Shape bit;
    bit.line({c.x + std::cos(a) * r * 0.6f, c.y + std::sin(a) * r * 0.6f}, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 1.2f);
    fill(s.image, bit, hex(0x2A2018), 0.8f);
  }
  // The blast's light on the water: just under the horizon for a burst above it, otherwise a
  // little below the burst. With horizon 300 and size 40, a burst at 250 lights row 308 and one at
  // 350 lights row 366.
  glow(s.image, {c.x, s.horizon > c.y ? s.horizon + size * 0.2f : c.y + size * 0.4f}, size * 2.5f, hex(0xFF7020), 0.25f);
}

void flak(Stage& s, Vec c, float size, int count) {
  for (int i = 0; i < std::max(count, 1) * 6; ++i) {
    // Braces evaluate x before y, so the two draws keep their order; as plain function arguments
    // their order would be up to the compiler.
    const Vec p{c.x + s.dice.range(-1, 1) * size * 2.f, c.y + s.dice.range(-1, 1) * size};
    const float r = size * s.dice.range(0.08f, 0.2f);
    soft_blob(s.image, p, r, mix(hex(0x161412), s.palette.haze, 0.15f), 0.75f);
    if (s.dark()) glow(s.image, p, r * 1.5f, hex(0xFFB060), 0.5f);
  }
}

void star_shell(Stage& s, Vec c, float size) {
  glow(s.image, c, size * 6.f, hex(0xFFF0C8), 0.35f);
  glow(s.image, c, size * 1.5f, hex(0xFFF8E0), 1.2f);
  soft_blob(s.image, c, size * 0.3f, hex(0xFFFFF0), 1.f);
  smoke_column(s, {c.x, c.y - size * 0.3f}, size * 2.5f, size * 0.5f, size * 0.3f, hex(0x8088A0), 0.25f);
  for (int y = int(s.horizon) + 1; y < s.h; ++y) {  // its light on the water
    const float t = (float(y) - s.horizon) / (float(s.h) - s.horizon);
    const float half = size * (1.f + 6.f * t);
    for (int x = int(c.x - half); x <= int(c.x + half); ++x) {
      // Sampled three times as densely down as across, the noise forms flat, wide ripples, and the
      // smoothstep below lights only their crests.
      const float d = (float(x) - c.x) / half, ripple = s.noise.value(float(x) * 0.3f, float(y) * 0.9f);
      s.image.add(x, y, hex(0xFFF0C8), 0.14f * (1 - d * d) * smoothstep(0.5f, 0.8f, ripple) * (1 - t * 0.5f));
    }
  }
}

void tracers(Stage& s, Vec from, float size, float angle, int count) {
  for (int i = 0; i < std::max(count, 1); ++i) {
    const float a = (angle + s.dice.range(-8, 8)) * kPi / 180.f;
    const Vec dir{std::sin(a), -std::cos(a)};
    // The random start keeps the streams' dashes from lining up. At size 10 the path is 80 pixels
    // long, with a dash of 5.6 pixels every 12.8.
    for (float t = s.dice.range(0.05f, 0.2f); t < 1.f; t += 0.16f) {
      const Vec p = from + dir * (t * size * 8.f), q = from + dir * ((t + 0.07f) * size * 8.f);
      Shape dash;
      dash.line(p, q, 1.4f);
      fill(s.image, dash, hex(0xFFC070), 0.9f);
      glow(s.image, (p + q) * 0.5f, size * 0.25f, hex(0xFF7030), 0.35f);
    }
  }
}

void balloons(Stage& s, Vec c, float size, int count) {
  for (int i = 0; i < std::max(count, 1); ++i) {
    // A balloon reaches 1.2 sizes left, to its fins, and 1 size right, so steps of 3.1 leave a gap
    // of 0.9 between neighbours.
    const Vec p{c.x + float(i) * size * 3.1f, c.y + s.dice.range(-1, 1) * size * 0.8f};
    const Rgb grey = mix(s.palette.upperworks, s.sky_at(p.y), 0.35f);
    Shape body;
    body.ellipse(p.x, p.y, size, size * 0.38f, 20);
    body.add({{p.x - size * 0.7f, p.y}, {p.x - size * 1.15f, p.y - size * 0.45f}, {p.x - size * 1.2f, p.y - size * 0.05f}});
    body.add({{p.x - size * 0.7f, p.y}, {p.x - size * 1.15f, p.y + size * 0.45f}, {p.x - size * 1.2f, p.y + size * 0.05f}});
    body.line({p.x, p.y + size * 0.38f}, {p.x + size * 0.3f, s.horizon + size * 2.f}, 0.7f);
    fill(s.image, body, grey);
  }
}

void horizon_flash(Stage& s, Vec c, float size) {
  // Reaches 1.5 sizes up but only 0.3 down, so the glow seems cut off by the skyline. It is placed
  // by c alone, so the spec's y has to lie on the horizon.
  for (int y = int(c.y - size * 1.5f); y < int(c.y + size * 0.3f); ++y)
    for (int x = int(c.x - size * 4.f); x <= int(c.x + size * 4.f); ++x) {
      const float dx = (float(x) - c.x) / (size * 4.f), dy = (float(y) - c.y) / (size * 1.5f);
      const float d = dx * dx + dy * dy;
      if (d < 1) s.image.add(x, y, hex(0xFFA050), 0.55f * (1 - d) * (1 - d));
    }
}

}  // namespace

void beam(Stage& s, Vec from, float angle, float length, float spread, float strength) {
  // An angle of 0 points straight up and 90 to the right. The spread is the full opening in
  // degrees, hence 360 rather than 180 for its half.
  const float a = angle * kPi / 180.f, half = std::tan(spread * kPi / 360.f);
  const Vec dir{std::sin(a), -std::cos(a)};
  const Vec end = from + dir * length;
  const int x0 = int(std::min(from.x, end.x) - length * half - 2), x1 = int(std::max(from.x, end.x) + length * half + 2);
  const int y0 = int(std::min(from.y, end.y) - length * half - 2), y1 = int(std::max(from.y, end.y) + 2);
  for (int y = std::max(y0, 0); y <= std::min(y1, s.h - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, s.w - 1); ++x) {
      const Vec d{float(x) + 0.5f - from.x, float(y) + 0.5f - from.y};
      const float along = d.x * dir.x + d.y * dir.y, across = std::abs(d.x * dir.y - d.y * dir.x);
      if (along <= 0 || along > length) continue;
      // The extra 1.5 pixels give the beam some width at its source and keep the divisor above
      // zero. With a spread of 3.5, the half width 100 pixels out is about 3.1 + 1.5 = 4.6.
      const float edge = across / (along * half + 1.5f);
      if (edge < 1) s.image.add(x, y, hex(0xE8ECF4), strength * (1 - edge * edge) * (1 - along / length));
    }
}

void paint_effect(Stage& s, const EffectSpec& e) {
  const Vec at{s.px(e.x), s.py(e.y)};
  const float size = s.px(e.size);
  switch (e.kind) {
    case EffectKind::splash: return splash(s, at, size, false);
    case EffectKind::depth_charge: return splash(s, at, size, true);
    case EffectKind::explosion: return explosion(s, at, size);
    case EffectKind::smoke:
      // Only the sign of the angle counts here: it picks the side the smoke drifts to, and 0
      // counts as positive.
      return smoke_column(s, at, size * 6.f, size * 2.5f * (e.angle >= 0 ? 1.f : -1.f), size, mix(hex(0x2A2624), s.palette.haze, s.fade_at(at.y) * 0.6f), 0.85f);
    case EffectKind::flak: return flak(s, at, size, e.count);
    case EffectKind::searchlight: return beam(s, at, e.angle, size * 10.f, 3.5f, 0.45f);
    case EffectKind::star_shell: return star_shell(s, at, size);
    case EffectKind::tracer: return tracers(s, at, size, e.angle, e.count);
    case EffectKind::balloon: return balloons(s, at, size, e.count);
    case EffectKind::flash: return horizon_flash(s, at, size);
  }
}

}  // namespace thalvane::datagen::scene
