// Aircraft: plan views of each kind (nose forward along x, wings along y,
// span 1), turned to their heading on a level plane and foreshortened by
// how steeply the plane is seen, with a fin where it is seen from the side.
// Formations fly in a V behind their leader.
#include <cmath>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

// Draws a formation from one PlaneSpec: paint_plane turns the spec's fractions into pixels, works
// out one colour and the steps between neighbours, and hands each place to paint_one. There
// plan_of builds the outline in spans, and a projection turns, scales and squashes it about that
// place before it is filled. Each aircraft goes straight onto the Stage's image, so a later one
// covers an earlier one where they overlap.
constexpr float kPi = 3.14159265f;

// Runs round the outline from one root out to its tip, back, across the fuselage and out to the
// other tip. The rear corner of each tip sits 0.03 further in than the front one; at slides the
// whole wing along the fuselage.
Shape wing(float root_front, float root_back, float tip_front, float tip_back, float half, float at) {
  Shape s;
  s.add({{at + root_front, -0.04f}, {at + tip_front, -half}, {at + tip_back, -half + 0.03f}, {at + root_back, -0.04f},
         {at + root_back, 0.04f}, {at + tip_back, half - 0.03f}, {at + tip_front, half}, {at + root_front, 0.04f}});
  return s;
}

Shape fuselage(float nose, float tail, float width) {
  Shape s;
  s.add({{nose, 0}, {nose - 0.06f, -width}, {tail + 0.2f, -width * 0.7f}, {tail, -width * 0.25f}, {tail, width * 0.25f},
         {tail + 0.2f, width * 0.7f}, {nose - 0.06f, width}});
  return s;
}

void tailplane(Shape& s, float at, float half) {
  s.add({{at + 0.05f, -0.03f}, {at + 0.02f, -half}, {at - 0.03f, -half}, {at - 0.04f, 0}, {at - 0.03f, half}, {at + 0.02f, half},
         {at + 0.05f, 0.03f}});
}

void engines(Shape& s, std::initializer_list<float> across, float front, float length) {
  for (const float y : across) s.add({{front, y - 0.035f}, {front + 0.02f, y}, {front, y + 0.035f}, {front - length, y + 0.03f}, {front - length, y - 0.03f}});
}

// The plan of a kind and the height of its fin (in spans).
Shape plan_of(PlaneKind kind, float& fin) {
  Shape s;
  fin = 0.1f;
  switch (kind) {
    case PlaneKind::fighter:
      s.add(fuselage(0.36f, -0.42f, 0.055f)), s.add(wing(0.12f, -0.08f, 0.05f, -0.01f, 0.5f, 0)), tailplane(s, -0.36f, 0.16f);
      break;
    case PlaneKind::dive_bomber:
      s.add(fuselage(0.4f, -0.45f, 0.06f)), s.add(wing(0.13f, -0.1f, 0.06f, -0.03f, 0.5f, 0)), tailplane(s, -0.39f, 0.18f);
      break;
    case PlaneKind::torpedo_bomber:
      s.add(fuselage(0.42f, -0.46f, 0.07f)), s.add(wing(0.12f, -0.12f, 0.05f, -0.03f, 0.5f, 0)), tailplane(s, -0.4f, 0.18f);
      s.rect(-0.05f, -0.02f, 0.3f, 0.02f);  // the torpedo
      break;
    case PlaneKind::biplane:
      s.add(fuselage(0.3f, -0.42f, 0.05f)), s.add(wing(0.1f, -0.06f, 0.1f, -0.06f, 0.5f, 0.02f));
      s.add(wing(0.08f, -0.08f, 0.08f, -0.08f, 0.45f, -0.07f)), tailplane(s, -0.37f, 0.15f);
      fin = 0.13f;
      break;
    case PlaneKind::bomber:
      s.add(fuselage(0.4f, -0.5f, 0.05f)), s.add(wing(0.1f, -0.08f, 0.03f, -0.02f, 0.5f, 0.02f));
      engines(s, {-0.18f, 0.18f}, 0.2f, 0.22f), tailplane(s, -0.45f, 0.17f);
      break;
    case PlaneKind::heavy_bomber:
      s.add(fuselage(0.36f, -0.46f, 0.045f)), s.add(wing(0.09f, -0.07f, 0.03f, -0.01f, 0.5f, 0.02f));
      // The engines start at 0.17, ahead of the wing root's front at 0.09 + 0.02 = 0.11, and end
      // at 0.17 - 0.16 = 0.01, inside the wing.
      engines(s, {-0.3f, -0.14f, 0.14f, 0.3f}, 0.17f, 0.16f), tailplane(s, -0.42f, 0.16f);
      break;
    case PlaneKind::flying_boat:
      s.add(fuselage(0.38f, -0.45f, 0.06f)), s.add(wing(0.06f, -0.06f, 0.03f, -0.03f, 0.5f, 0.05f));
      engines(s, {-0.12f, 0.12f}, 0.17f, 0.12f), tailplane(s, -0.42f, 0.14f);
      s.ellipse(0.03f, -0.44f, 0.05f, 0.015f, 8), s.ellipse(0.03f, 0.44f, 0.05f, 0.015f, 8);
      break;
  }
  return s;
}

void paint_one(Stage& s, const PlaneSpec& p, Vec at, Rgb colour) {
  float fin = 0;
  const Shape plan = plan_of(p.kind, fin);
  const float span = s.px(p.span), a = p.heading * kPi / 180.f, c = std::cos(a), sn = std::sin(a);
  // Rows count downwards, so heading 0 flies right, 90 towards the bottom of the picture and 180
  // left.
  const auto project = [&](Vec v) {
    const float x = v.x * c - v.y * sn, z = v.x * sn + v.y * c;  // turned on the level plane
    return Vec{at.x + x * span, at.y + z * span * p.tilt};
  };
  Shape drawn = plan.mapped(project);
  // The share of an upright height that still shows: tilt 0.35 gives sqrt(1 - 0.1225), about 0.94,
  // while tilt 1, seen from straight above, gives 0 and no fin. The max keeps a tilt above 1 from
  // giving a NaN.
  const float side = std::sqrt(std::max(0.f, 1 - p.tilt * p.tilt));
  if (side > 0.2f) {
    const Vec tail = project({-0.44f, 0}), root = project({-0.3f, 0});
    // Added after the mapping, because the fin stands upright in the picture whatever the heading,
    // which the flat plan cannot express.
    drawn.add({tail, root, {tail.x + (root.x - tail.x) * 0.3f, tail.y - fin * span * side}, {tail.x, tail.y - fin * span * side}});
  }
  fill(s.image, drawn, colour);
  if (p.falling) {
    const Vec tail = project({-0.5f, 0});
    smoke_column(s, tail, span * 2.5f, -(std::cos(a)) * span * 3.f, span * 0.35f, hex(0x2A2826), 0.8f);
    glow(s.image, project({0.1f, 0}), span * 0.4f, hex(0xFF8030), 0.8f);
  }
}

}  // namespace

void paint_plane(Stage& s, const PlaneSpec& p) {
  const float span = s.px(p.span), a = p.heading * kPi / 180.f;
  const Vec lead{s.px(p.x), s.py(p.y)};
  const Vec back{-std::cos(a) * span * p.spacing, -std::sin(a) * span * p.spacing * p.tilt};
  const Vec side{-std::sin(a) * span * p.spacing * 0.8f, std::cos(a) * span * p.spacing * 0.8f * p.tilt};
  const Rgb colour = mix(s.palette.hull, s.sky_at(lead.y), s.dark() ? 0.15f : 0.25f);
  // Index 0 is the leader at rank 0; 1 and 2 share rank 1 on opposite sides, 3 and 4 rank 2. With
  // span 24, spacing 1.6, heading 0 and tilt 0.35, the first pair sits 38.4 pixels behind the
  // leader and about 10.8 below and above it.
  for (int i = 0; i < p.count; ++i) {
    const float rank = float((i + 1) / 2), wing = i % 2 ? 1.f : -1.f;
    const Vec at = lead + back * rank + side * (rank * wing);
    paint_one(s, p, at, colour);
  }
}

}  // namespace thalvane::datagen::scene
