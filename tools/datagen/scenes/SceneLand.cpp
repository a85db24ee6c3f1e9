// Land: a profile per kind (rounded hills, jagged peaks, palm islands,
// volcanic cones, cliffs, fjord walls, low shores) filled with textured
// colour that fades into the haze with distance, snow on cold tops, its
// reflection, and what stands on it: palms, pines, houses, quays, cranes,
// a lighthouse, fires.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

// Paints one stretch of land straight onto the stage's picture. paint_land turns the LandSpec into
// a Ground in pixels, traces the outline through top_at and profile, then lays down reflection,
// textured body and features in that order. Palms, pines and houses ask the same Ground for the
// surface, so they stand on the outline that was filled. Noise depends on position alone, but the
// features draw from the stage's shared dice, so a draw added, dropped or moved shifts the numbers
// every later draw gets.
constexpr float kPi = 3.14159265f;

// Height at t (0..1 along the stretch) as a fraction of the land's height.
float profile(const Stage& s, const LandSpec& l, float t, float salt) {
  const float n = s.noise.line(t * 3.f + salt, 5);
  // The float kPi lies slightly above pi, so at t = 1 the sine can come out just below 0, and pow
  // of a negative base with a fractional exponent is NaN; hence the floor at 0.
  const float arch = std::max(0.f, std::sin(kPi * t));
  switch (l.kind) {
    case LandKind::hills: return std::pow(arch, 0.6f) * (0.5f + 0.5f * n);
    case LandKind::mountains: {
      // Folding the noise about its middle makes sharp crests: 0.5 gives a ridge of 1, while 0.2
      // and 0.8 both give 0.4.
      const float ridge = 1 - std::abs(2 * s.noise.line(t * 5.f + salt, 5) - 1);
      return std::pow(arch, 0.5f) * (0.3f + 0.7f * std::pow(ridge, 1.4f));
    }
    // A smoothstep with its edges swapped falls instead of rising, so the second factor brings the
    // far end down to 0 at t = 1.
    case LandKind::island: return smoothstep(0, 0.14f, t) * smoothstep(1, 0.86f, t) * (0.45f + 0.55f * n);
    // The cone is cut flat at 0.94 to make the crater, from about t = 0.48 to 0.52.
    case LandKind::volcano: return std::min(std::pow(1 - std::abs(2 * t - 1), 1.5f), 0.94f) * (0.94f + 0.06f * n);
    case LandKind::cliffs: return smoothstep(0, 0.03f, t) * std::pow(smoothstep(1, 0.6f, t), 0.4f) * (0.8f + 0.2f * n);
    case LandKind::fjord: {
      // A stretch that starts at the left edge of the picture is highest there and falls to the
      // right; any other climbs to the right.
      const float rise = l.x0 <= 0.001f ? 1 - t : t;
      return std::pow(rise, 0.7f) * (0.65f + 0.35f * s.noise.line(t * 6.f + salt, 5));
    }
    case LandKind::town:
    case LandKind::port:
    case LandKind::flat: return smoothstep(0, 0.05f, t) * smoothstep(1, 0.95f, t) * (0.7f + 0.3f * n);
  }
  return 0;
}

struct Ground {
  float x0, x1, base, tall, fade, salt;
  float top_at(const Stage& s, const LandSpec& l, float x) const {
    return base - tall * profile(s, l, clamp01((x - x0) / (x1 - x0)), salt);
  }
};

Rgb ground_colour(const Stage& s, const LandSpec& l, const Ground& g, int x, int y) {
  const Palette& p = s.palette;
  const float grain = s.noise.fbm(float(x) * 0.04f, float(y) * 0.06f, 4);
  const float up = clamp01((g.base - float(y)) / std::max(g.tall, 1.f));
  Rgb c = mix(p.land, p.land_light, clamp01(0.15f + 0.6f * grain + 0.25f * up));
  if (l.kind == LandKind::cliffs) {  // a pale face, grey in the dark
    const Rgb face = mix(p.land_light, p.foam, 0.8f) * (s.dark() ? 0.3f : 1.f);
    c = mix(c, face, smoothstep(0.9f, 0.7f, up) * 0.95f);
  }
  // The grain moves the snow line by up to 0.175 of the height either way, so its edge is ragged
  // rather than level.
  if (l.snow) c = mix(c, p.foam * 0.95f, smoothstep(0.45f, 0.62f, up + (grain - 0.5f) * 0.35f));
  return mix(c, p.haze, g.fade);
}

void palms(Stage& s, const LandSpec& l, const Ground& g, Rgb colour) {
  // One palm for each 0.7 of the land's height: a stretch 200 pixels wide and 20 tall gives 200 /
  // 14, so 14 palms.
  const int count = int((g.x1 - g.x0) / std::max(g.tall * 0.7f, 6.f));
  for (int i = 0; i < count; ++i) {
    const float x = g.x0 + (g.x1 - g.x0) * (0.12f + 0.76f * s.dice.unit());
    const float tall = g.tall * s.dice.range(0.45f, 0.8f), lean = s.dice.range(-0.3f, 0.3f) * tall;
    const Vec foot{x, g.top_at(s, l, x) + 1}, crown{x + lean, foot.y - tall};
    Shape tree;
    tree.line(foot, {x + lean * 0.4f, foot.y - tall * 0.55f}, std::max(1.f, tall * 0.05f));
    tree.line({x + lean * 0.4f, foot.y - tall * 0.55f}, crown, std::max(1.f, tall * 0.04f));
    for (int f = 0; f < 7; ++f) {
      const float a = kPi * (0.08f + 0.84f * float(f) / 6.f) + s.dice.range(-0.1f, 0.1f), r = tall * 0.45f;
      // The fan opens from left to right. The outer tips hang about 0.23 r below the crown, the
      // middle one rises about 0.15 r above it.
      const Vec tip{crown.x - std::cos(a) * r, crown.y + (0.35f - std::sin(a) * 0.5f) * r};
      tree.add({crown, {(crown.x + tip.x) / 2, (crown.y + tip.y) / 2 - r * 0.12f - 1}, tip, {(crown.x + tip.x) / 2, (crown.y + tip.y) / 2 - r * 0.02f}});
    }
    fill(s.image, tree, colour);
  }
}

void pines(Stage& s, const LandSpec& l, const Ground& g, Rgb colour) {
  for (float x = g.x0; x < g.x1; x += std::max(2.f, g.tall * 0.02f)) {
    const float top = g.top_at(s, l, x);
    for (int k = 0; k < 3; ++k) {
      const float y = top + s.dice.unit() * (g.base - top) * 0.8f, size = std::max(2.f, g.tall * s.dice.range(0.02f, 0.05f));
      // The toss comes after the place and size are drawn, so each try uses three numbers whether
      // or not its tree is painted.
      if (s.dice.unit() < 0.5f) continue;
      Shape tree;
      tree.add({{x, y - size * 2.f}, {x + size * 0.6f, y}, {x - size * 0.6f, y}});
      fill(s.image, tree, colour, 0.8f);
    }
  }
}

void houses(Stage& s, const LandSpec& l, const Ground& g, Rgb wall, Rgb roof) {
  const float unit = std::max(3.f, g.tall * 0.22f);
  for (float x = g.x0 + unit; x < g.x1 - unit * 2; x += unit * s.dice.range(1.1f, 1.8f)) {
    const float w = unit * s.dice.range(0.8f, 1.4f), tall = unit * s.dice.range(0.6f, 1.1f);
    // The larger y is the lower end of the ground under the house; starting there, and a little
    // deeper, keeps the wall from hanging in the air on a slope.
    const float foot = std::max(g.top_at(s, l, x), g.top_at(s, l, x + w)) + unit * 0.3f;
    Shape walls, top;
    walls.rect(x, foot - tall, x + w, foot);
    top.add({{x - 1, foot - tall}, {x + w + 1, foot - tall}, {x + w / 2, foot - tall - unit * 0.4f}});
    fill(s.image, walls, wall);
    fill(s.image, top, roof);
  }
}

void harbour(Stage& s, const Ground& g, Rgb colour) {
  const float unit = std::max(3.f, g.tall * 0.35f);
  Shape works;
  works.rect(g.x0, g.base - unit * 0.35f, g.x1, g.base + 1);  // the quay
  for (float x = g.x0 + unit; x < g.x1 - unit * 3; x += unit * s.dice.range(2.5f, 4.f)) {
    const float w = unit * s.dice.range(1.4f, 2.6f), tall = unit * s.dice.range(0.7f, 1.3f);
    works.add({{x, g.base}, {x + w, g.base}, {x + w, g.base - tall}, {x + w / 2, g.base - tall - unit * 0.35f}, {x, g.base - tall}});
    if (s.dice.unit() < 0.5f) {  // a crane beside the shed
      const float cx = x + w + unit * 0.5f, top = g.base - unit * 2.6f;
      works.line({cx, g.base}, {cx, top}, std::max(1.f, unit * 0.12f));
      works.line({cx - unit * 0.4f, top}, {cx + unit * 1.6f, top + unit * 0.5f}, std::max(1.f, unit * 0.09f));
      // The cable starts on the jib: 1.8 of its 2 units along, the jib has dropped 0.9 * 0.5 =
      // 0.45.
      works.line({cx + unit * 1.4f, top + unit * 0.45f}, {cx + unit * 1.4f, top + unit * 1.3f}, 0.8f);
    }
  }
  const float lx = g.x1 - unit * 0.8f;  // the lighthouse at the end of the mole
  works.add({{lx - unit * 0.25f, g.base}, {lx + unit * 0.25f, g.base}, {lx + unit * 0.14f, g.base - unit * 2.4f}, {lx - unit * 0.14f, g.base - unit * 2.4f}});
  works.rect(lx - unit * 0.2f, g.base - unit * 2.75f, lx + unit * 0.2f, g.base - unit * 2.4f);
  fill(s.image, works, colour);
}

void fires(Stage& s, const Ground& g) {
  for (int i = 0; i < 3; ++i) {
    const Vec at{g.x0 + (g.x1 - g.x0) * (0.2f + 0.3f * float(i)) + s.dice.range(-1, 1) * g.tall * 0.3f, g.base - g.tall * 0.3f};
    smoke_column(s, at, g.tall * 3.f, g.tall * 1.5f, g.tall * 0.5f, hex(0x24201E), 0.8f);
    // Painted after the smoke, which would otherwise lie over the flame.
    glow(s.image, at, g.tall * 0.6f, hex(0xFF7A2A), 0.9f);
  }
}

void features(Stage& s, const LandSpec& l, const Ground& g) {
  const Rgb dark = mix(s.palette.land * 0.7f, s.palette.haze, g.fade);
  const Rgb pale = mix(mix(s.palette.foam, s.palette.land_light, 0.3f), s.palette.haze, g.fade * 0.8f);
  switch (l.kind) {
    case LandKind::island: palms(s, l, g, dark); break;
    case LandKind::fjord: pines(s, l, g, dark); break;
    case LandKind::town: houses(s, l, g, pale, mix(hex(0x8A4A34), s.palette.haze, g.fade)); break;
    case LandKind::port: harbour(s, g, mix(s.palette.upperworks, s.palette.haze, g.fade)); break;
    case LandKind::volcano:
      if (!l.burning && !l.snow) smoke_column(s, {(g.x0 + g.x1) / 2, g.base - g.tall * 0.93f}, g.tall * 1.4f, g.tall * 1.2f, g.tall * 0.3f, mix(s.palette.cloud_shadow, s.palette.haze, 0.3f), 0.6f);
      break;
    default: break;
  }
  if (l.burning) fires(s, g);
}

}  // namespace

void paint_land(Stage& s, const LandSpec& l) {
  const float base = s.horizon + s.py(l.base) + 1;
  // The factor keeps some of the land's own colour even at a far of 1, where the fade is 0.92. The
  // salt comes from the spec, not the dice, so the profile does not depend on what was painted
  // before.
  const Ground g{s.px(l.x0), s.px(l.x1), base, s.py(l.height), std::max(l.far, s.fade_at(base)) * 0.92f, l.x0 * 13.f + l.height * 7.f};
  Polygon outline;
  const int steps = std::max(8, int((g.x1 - g.x0) / 2));
  for (int i = 0; i <= steps; ++i) {
    const float x = g.x0 + (g.x1 - g.x0) * float(i) / float(steps);
    outline.push_back({x, g.top_at(s, l, x)});
  }
  outline.push_back({g.x1, base + 1.5f});
  outline.push_back({g.x0, base + 1.5f});
  Shape shape;
  shape.add(std::move(outline));
  const Coverage cover(shape, s.w, s.h);
  // One coverage serves both the reflection and the body, and the body goes on second so that it
  // lies on top.
  reflect(s, cover, base, mix(s.palette.land * 0.6f, s.palette.haze, g.fade), 0.35f);
  fill(s.image, cover, [&](int x, int y) { return ground_colour(s, l, g, x, y); });
  features(s, l, g);
}

}  // namespace thalvane::datagen::scene
