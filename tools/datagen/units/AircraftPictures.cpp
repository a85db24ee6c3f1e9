// The aircraft designs as data and how they are drawn. In the aircraft's
// frame x runs from the tail to the nose and y along the starboard wing.
#include "datagen/units/AircraftPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace thalvane::datagen {
namespace {

enum class Tail { single, twin_fins, twin_booms };

struct AircraftDesign {
  int picture_row;
  double length, body_width;          // fuselage
  double span, root_chord, tip_chord;  // wing
  double wing_x, sweep;                // leading edge at the root, and how far back the tips sit
  double tail_span, tail_chord;
  Tail tail;
  std::vector<double> engines;  // engine positions along the starboard wing, mirrored to port
  double canopy_x, canopy_length;
  bool glazed_nose;
  bool floats;  // a flying boat with floats under the wing tips
};

// clang-format off
const std::vector<AircraftDesign>& designs() {
  static const std::vector<AircraftDesign> table = {
    // fighter FT: small, one engine, short straight wings
    {7, 24, 5, 27, 8, 5, 4, 1, 11, 4.5, Tail::single, {}, 1, 5, false, false},
    // long range fighter FL: two engines on twin booms, a short central pod
    {35, 25, 5, 34, 7, 4.5, 3.5, 0.5, 11, 3.5, Tail::twin_booms, {6.5}, 3.5, 5, false, false},
    // naval aircraft NA, NV: bigger single engine, broad wings, long canopy
    {9, 28, 6, 34, 9.5, 6, 4, 1.5, 13, 5, Tail::single, {}, 0, 10, false, false},
    // long range naval NL: flying boat with a long narrow wing, two engines, wing-tip floats
    {36, 30, 6.5, 40, 6.5, 4.5, 4, 0, 13, 4.5, Tail::single, {7.5}, 7, 4, false, true},
    // bomber BO: two engines, glazed nose, twin fins
    {20, 30, 6, 36, 9.5, 5, 4.5, 1.5, 14, 4.5, Tail::twin_fins, {8.5}, 6, 4, true, false},
    // heavy bomber BH: four engines on straight wings, twin fins
    {40, 32, 6.5, 40, 9, 6.5, 4.5, 0.5, 14, 4.5, Tail::twin_fins, {7.5, 14}, 7, 4, true, false},
    // strategic bomber BS: longest, four engines on long tapered wings, one tall fin
    {8, 38, 6.5, 40, 11, 4, 4, 4, 16, 5.5, Tail::single, {7.5, 14}, 10, 4, true, false},
  };
  return table;
}
// clang-format on

const AircraftDesign* design_of(int picture_row) {
  for (const AircraftDesign& d : designs())
    if (d.picture_row == picture_row) return &d;
  return nullptr;
}

// Both wings as one shape: straight leading and trailing edges to the tips.
Polygon wing(double x, double root_chord, double tip_chord, double sweep, double half_span) {
  return {{x, 0},
          {x - sweep, -half_span},
          {x - sweep - tip_chord, -half_span},
          {x - root_chord, 0},
          {x - sweep - tip_chord, half_span},
          {x - sweep, half_span}};
}

// The shape moved across by dy.
Polygon moved(Polygon shape, double dy) {
  for (Vec2& v : shape) v.y += dy;
  return shape;
}

// A body that is round at the nose and narrows towards the tail.
Polygon fuselage(double tail, double nose, double half_width) {
  Polygon top, bottom;
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0, x = tail + (nose - tail) * t;
    double w = 1;
    if (t < 0.45) w = 0.45 + 0.55 * t / 0.45;
    if (t > 0.85) w = std::sqrt(std::max(0.0, 1 - (t - 0.85) * (t - 0.85) / 0.0225)) * 0.6 + 0.4;
    top.push_back({x, -w * half_width});
    bottom.push_back({x, w * half_width});
  }
  top.insert(top.end(), bottom.rbegin(), bottom.rend());
  return top;
}

// The tailplane across the fuselage, or on twin booms one on each boom
// (so that the sea shows through between the booms).
void draw_tail(UnitPainter& p, const AircraftDesign& d, double tail_x) {
  const double half = d.tail_span / 2, front = tail_x + d.tail_chord;
  if (d.tail == Tail::twin_booms) {
    for (const double y : d.engines)
      for (const double side : {-y, y}) p.part(moved(wing(front, d.tail_chord, d.tail_chord * 0.7, 0.8, half / 2), side), Role::body, Role::outline);
    return;
  }
  p.part(wing(front, d.tail_chord, d.tail_chord * 0.7, 0.8, half), Role::body, Role::outline);
  if (d.tail == Tail::twin_fins)
    for (const double y : {-half, half}) p.part(box(tail_x - 0.5, y - 1.2, tail_x + d.tail_chord + 0.5, y + 1.2), Role::outline);
}

void draw_engines(UnitPainter& p, const AircraftDesign& d) {
  for (const double y : d.engines)
    for (const double side : {-y, y}) {
      const double leading_edge = d.wing_x - d.sweep * y / (d.span / 2);
      const double front = leading_edge + (d.tail == Tail::twin_booms ? 4.5 : 3.5);
      p.part(box(front, side - 2.8, front + 1, side + 2.8), Role::gun);
      p.part(oval(front - 3.5, side, 4, 2.5), Role::engine, Role::outline);
    }
}

void draw_booms(UnitPainter& p, const AircraftDesign& d, double tail_x) {
  for (const double y : d.engines)
    for (const double side : {-y, y}) p.part(box(tail_x, side - 1.7, d.wing_x, side + 1.7), Role::body, Role::outline);
}

void draw_floats(UnitPainter& p, const AircraftDesign& d) {
  for (const double side : {-1.0, 1.0}) p.part(oval(d.wing_x - 1, side * (d.span / 2 - 2), 2.5, 1.2), Role::engine);
}

void draw_markings(UnitPainter& p, const AircraftDesign& d) {
  const double x = d.wing_x - d.root_chord / 2 - d.sweep * 0.5, y = d.span * 0.3;
  for (const double side : {-y, y}) p.part(oval(x, side, 1.6, 1.6, 12), Role::accent);
  if (d.canopy_length > 0) p.part(oval(d.canopy_x, 0, d.canopy_length / 2, d.body_width * 0.28, 12), Role::canopy);
  const double nose = d.length / 2;
  if (d.glazed_nose) p.part(oval(nose - 2, 0, 1.8, d.body_width * 0.32, 12), Role::canopy);
  if (d.engines.empty()) p.part(box(nose, -4, nose + 1, 4), Role::gun);
}

}  // namespace

bool shows_aircraft(int picture_row) { return design_of(picture_row) != nullptr; }

void draw_aircraft(UnitPainter& p, int picture_row) {
  const AircraftDesign& d = *design_of(picture_row);
  const double tail_x = -d.length / 2;
  p.part(wing(d.wing_x, d.root_chord, d.tip_chord, d.sweep, d.span / 2), Role::body, Role::outline);
  if (d.floats) draw_floats(p, d);
  if (d.tail == Tail::twin_booms) draw_booms(p, d, tail_x);
  draw_tail(p, d, tail_x);
  draw_engines(p, d);
  const double pod_tail = d.tail == Tail::twin_booms ? d.wing_x - d.root_chord - 3 : tail_x;
  p.part(fuselage(pod_tail, d.length / 2, d.body_width / 2), Role::body, Role::outline);
  draw_markings(p, d);
}

}  // namespace thalvane::datagen
