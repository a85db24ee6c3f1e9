// How each kind of fitting looks from above. Turrets, funnels and guns keep
// their size when a ship is stretched along a diagonal; decks, deckhouses
// and flight decks lengthen with it.
#include "datagen/units/ShipDrawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace thalvane::datagen {
namespace {

// Half the beam at x, by the bow and stern profiles: a sharp bow narrows to
// a point, a round one curves like a barge; a transom stays two-thirds wide.
double half_beam(const HullShape& hull, double x) {
  const double half = hull.beam / 2, end = hull.length / 2;
  const double bow = hull.bow_part * hull.length, stern = hull.stern_part * hull.length;
  // The bow is tested first, so it wins where long bow and stern parts overlap. t falls from 1 at
  // the shoulder to 0 at the stem, and t * (2 - t) is flat at t = 1, so the taper joins the
  // parallel sides without a kink. With length 40, beam 10 and bow_part 0.3, x = 14 gives t = 0.5:
  // half width 3.75 if sharp, 4.33 if round.
  if (x > end - bow) {
    const double t = std::clamp((end - x) / bow, 0.0, 1.0);
    return half * (hull.bow == BowShape::sharp ? t * (2 - t) : std::sqrt(t * (2 - t)));
  }
  if (x < stern - end) {
    const double t = std::clamp((x + end) / stern, 0.0, 1.0);
    // The two shares add up to 1, so the transom widens from 65% at the very stern to the full
    // beam.
    if (hull.stern == SternShape::transom) return half * (0.65 + 0.35 * t * (2 - t));
    return half * (hull.stern == SternShape::round ? std::sqrt(t * (2 - t)) : t * (2 - t));
  }
  return half;
}

struct TurretLook {
  double diameter, barrel_length, barrel_width;
};
// Indexed by TurretSize.
constexpr TurretLook kTurrets[] = {{3.5, 2, 1.3}, {5, 3.5, 1.8}, {6.5, 4.5, 2}, {7.5, 5, 2.4}, {8.5, 5.5, 2.6}, {11, 7, 3.2}};
// Guards the unchecked lookup in gun_house. A size added after huge has to be named here too, or
// the check no longer covers it.
static_assert(std::size(kTurrets) == std::size_t(TurretSize::huge) + 1);

// A gun house at anchor with its barrels pointing along direction.
void gun_house(UnitPainter& p, Vec2 anchor, TurretSize size, Vec2 direction) {
  const TurretLook look = kTurrets[int(size)];
  const double r = look.diameter / 2, length = std::hypot(direction.x, direction.y);
  // Dividing by the length lets callers pass a direction of any length except zero. The barrel
  // starts at the centre, so its reach includes the radius: a medium turret ends 3.25 + 4.5 = 7.75
  // from the anchor. It is painted first so that the gun house covers its inner end.
  const Vec2 muzzle{direction.x / length * (r + look.barrel_length), direction.y / length * (r + look.barrel_length)};
  p.rigid(anchor, strip({0, 0}, muzzle, look.barrel_width / 2), Role::gun);
  std::optional<Role> edge;
  if (size != TurretSize::tiny) edge = Role::outline;
  p.rigid(anchor, oval(0, 0, r * 1.08, r), Role::turret, edge);
}

// A box with its corners cut by cut.
Polygon chamfered(double x1, double y1, double x2, double y2, double cut) {
  // The corners run once round the box. cut may be at most half the shorter side, otherwise
  // neighbouring edges cross.
  return {{x1 + cut, y1}, {x2 - cut, y1}, {x2, y1 + cut}, {x2, y2 - cut},
          {x2 - cut, y2}, {x1 + cut, y2}, {x1, y2 - cut}, {x1, y1 + cut}};
}

// Looks the deck up in the design, so islands and parked aircraft find its edge wherever it stands
// in the list. The first flight deck counts; without one the hull's sides serve.
double flight_deck_half_width(const ShipDesign& design) {
  for (const Fitting& f : design.fittings)
    if (f.kind == FittingKind::flight_deck) return f.width / 2;
  return design.hull.beam / 2;
}

using DrawFitting = void (*)(UnitPainter&, const ShipDesign&, const Fitting&);

void draw_turret(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  gun_house(p, {f.x, 0}, f.size, {f.aft ? -1.0 : 1.0, 0});
}

void draw_secondaries(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  // y is expected positive: the port gun sits at -y and both barrels splay outward by about 22
  // degrees.
  gun_house(p, {f.x, -f.y}, f.size, {1, -0.4});
  gun_house(p, {f.x, f.y}, f.size, {1, 0.4});
}

void draw_deckhouse(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.part(chamfered(f.x, -f.width / 2, f.x2, f.width / 2, 1), Role::superstructure, Role::structure_edge);
}

void draw_bridge(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.part(chamfered(f.x, -f.width / 2, f.x2, f.width / 2, 1), Role::bridge, Role::structure_edge);
}

void draw_funnel(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  const double rx = f.x2 / 2, ry = f.width / 2;
  p.rigid({f.x, 0}, oval(0, 0, rx, ry), Role::funnel, Role::structure_edge);
  // The opening is 1.2 smaller all round, so thin funnels go without it rather than get a tiny or
  // negative radius.
  if (rx > 1.6 && ry > 1.6) p.rigid({f.x, 0}, oval(0, 0, rx - 1.2, ry - 1.2), Role::funnel_top);
}

void draw_mast(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.rigid({f.x, 0}, box(-0.5, -f.width / 2, 0.5, f.width / 2), Role::gun);
  p.rigid({f.x, 0}, oval(0, 0, 1.1, 1.1, 12), Role::gun);
}

void draw_holds(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  const double pitch = (f.x2 - f.x) / f.count;
  for (int i = 0; i < f.count; ++i) {
    // Each hatch gives up 0.75 at both ends of its pitch. Three holds from -10 to 8 have a pitch
    // of 6: the first runs from -9.25 to -4.75, with gaps of 1.5 between hatches.
    const double x1 = f.x + i * pitch + 0.75, x2 = f.x + (i + 1) * pitch - 0.75;
    p.part(box(x1, -f.width / 2, x2, f.width / 2), Role::hatch, Role::structure_edge);
    p.part(box(x1 + 1, -0.5, x2 - 1, 0.5), Role::superstructure);
  }
}

void draw_racks(UnitPainter& p, const ShipDesign& d, const Fitting& f) {
  // Narrow sterns pull the rails inboard: a beam of 8 puts them at 1.8, and from 9.6 upward they
  // stay at 2.6.
  const double rail = std::min(2.6, d.hull.beam / 2 - 2.2);
  for (const double y : {-rail, rail}) p.part(box(f.x, y - 0.75, f.x2, y + 0.75), Role::hatch);
  for (double x = f.x + 1; x < f.x2 - 0.5; x += 3) p.part(box(x, -rail, x + 1.2, rail), Role::hatch);
}

void draw_tubes(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.rigid({f.x, 0}, chamfered(-f.x2 / 2, -1.3, f.x2 / 2, 1.3, 0.6), Role::gun);
}

void draw_side_tubes(UnitPainter& p, const ShipDesign& d, const Fitting& f) {
  // Measured from the full beam, not from half_beam, so x to x2 should lie where the hull has not
  // begun to taper.
  const double y = d.hull.beam / 2 - 1.6;
  for (const double side : {-y, y}) p.part(box(f.x, side - 0.8, f.x2, side + 0.8), Role::gun);
}

void draw_catapult(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.rigid({f.x, 0}, strip({-3.5, -1.6}, {3.5, 1.6}, 0.6), Role::gun);
}

// The flight deck's outline: square aft, its forward corners cut.
Polygon flight_deck_outline(const Fitting& f) {
  // Each forward corner loses 30% of the width, both across and along, which leaves a front edge
  // 40% wide. outer_points uses this same outline, so the reported corners match the drawn deck.
  const double w = f.width / 2, taper = f.width * 0.3;
  return {{f.x, -w + 1}, {f.x + 1, -w}, {f.x2 - taper, -w}, {f.x2, -w + taper}, {f.x2, w - taper}, {f.x2 - taper, w},
          {f.x + 1, w}, {f.x, w - 1}};
}

void draw_flight_deck(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  const double w = f.width / 2;
  p.part(flight_deck_outline(f), Role::flight_deck, Role::outline);
  for (double x = f.x + 3; x + 2.5 < f.x2 - 2; x += 5) p.part(box(x, -0.5, x + 2.5, 0.5), Role::marking);
  p.part(box(f.x2 - 3.5, -w + 2, f.x2 - 2.5, w - 2), Role::marking);
}

void draw_elevators(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  // Unlike holds, x and x2 are the centres of the first and last lift: three from -12 to 12 stand
  // at -12, 0 and 12. A single lift stands at x, and the test avoids dividing by zero.
  const double pitch = f.count > 1 ? (f.x2 - f.x) / (f.count - 1) : 0;
  for (int i = 0; i < f.count; ++i) {
    const double x = f.x + i * pitch;
    p.part(box(x - 2.5, -2.5, x + 2.5, 2.5), Role::hatch);
  }
}

void draw_island(UnitPainter& p, const ShipDesign& d, const Fitting& f) {
  // The island's outer side stands 1 beyond the deck edge. On a deck 14 wide, an island 4 wide
  // covers y from 4 to 8.
  const double edge = flight_deck_half_width(d) + 1;
  p.part(chamfered(f.x, edge - f.width, f.x2, edge, 0.8), Role::bridge, Role::outline);
  const double funnel = std::min(2.2, f.width / 2 - 0.6);
  p.rigid({f.x + (f.x2 - f.x) * 0.35, edge - f.width / 2}, oval(0, 0, funnel * 1.2, funnel), Role::funnel_top);
}

void draw_parked(UnitPainter& p, const ShipDesign& d, const Fitting& f) {
  const double pitch = f.count > 1 ? (f.x2 - f.x) / (f.count - 1) : 0, y = flight_deck_half_width(d) / 2;
  // count is per side, so 4 draws eight aircraft. The rows lie a quarter of the deck's width off
  // the centreline; with wings spanning 5.6 they meet on a deck 11.2 wide.
  for (int i = 0; i < f.count; ++i)
    for (const double side : {-y, y}) {
      const Vec2 at{f.x + i * pitch, side};
      p.rigid(at, box(-2.2, -0.7, 2.2, 0.7), Role::bridge);
      p.rigid(at, box(0, -2.8, 1.4, 2.8), Role::bridge);
    }
}

void draw_tower(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  // x2 is a length here, as for funnels and tubes, whereas for deckhouses and decks it is the
  // forward end.
  p.part(oval(f.x, 0, f.x2 / 2, f.width / 2), Role::superstructure, Role::structure_edge);
  p.rigid({f.x - f.x2 * 0.1, 0}, oval(0, 0, 0.9, 0.9, 10), Role::gun);
}

void draw_deck_gun(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.rigid({f.x, 0}, box(0, -0.55, 3.2, 0.55), Role::gun);
  p.rigid({f.x, 0}, oval(0, 0, 1.3, 1.3, 12), Role::gun);
}

void draw_casing(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.part(box(f.x, -1, f.x2, 1), Role::hull);
}

void draw_catwalk(UnitPainter& p, const ShipDesign& d, const Fitting& f) {
  const double y = d.hull.beam / 4;
  int side = 1;
  // Lids alternate sides, starboard first, halfway between centreline and side. The catwalk
  // follows the loop so that it lies over them.
  for (double x = f.x + 1.5; x < f.x2 - 1; x += 3, side = -side) p.rigid({x, side * y}, oval(0, 0, 1.2, 1.2, 10), Role::hatch);
  p.part(box(f.x, -0.7, f.x2, 0.7), Role::gun);
}

void draw_ensign(UnitPainter& p, const ShipDesign&, const Fitting& f) {
  p.part(box(f.x - 1.3, -1.6, f.x + 1.3, 1.6), Role::accent);
}

// Indexed by FittingKind.
constexpr DrawFitting kDrawFitting[] = {
    draw_turret, draw_secondaries, draw_deckhouse, draw_bridge, draw_funnel,      draw_mast,   draw_holds,  draw_racks,
    draw_tubes,  draw_side_tubes,  draw_catapult,  draw_flight_deck, draw_island, draw_elevators,
    draw_parked, draw_tower,       draw_deck_gun,  draw_casing,      draw_catwalk, draw_ensign,
};
// Only the number of entries is checked. All entries share one signature, so a swapped pair would
// compile and draw the wrong fitting; keep the table in the enum's order.
static_assert(std::size(kDrawFitting) == std::size_t(FittingKind::ensign) + 1);

}  // namespace

Polygon hull_outline(const HullShape& hull, double inset) {
  // The inset shortens both ends here and narrows each side below, so length must exceed twice the
  // inset.
  const double end = hull.length / 2 - inset;
  const int steps = std::max(16, int(hull.length));
  Polygon port, starboard;
  for (int i = 0; i <= steps; ++i) {
    const double x = -end + 2 * end * i / steps;
    // Near a pointed end the hull is narrower than the inset; stopping at zero closes the shape in
    // a point instead of letting the two sides cross.
    const double w = std::max(0.0, half_beam(hull, x) - inset);
    port.push_back({x, -w});
    starboard.push_back({x, w});
  }
  // Port runs stern to bow, so starboard is appended backwards to make one continuous loop. In the
  // same order, the outline would cross itself.
  port.insert(port.end(), starboard.rbegin(), starboard.rend());
  return port;
}

// The result is a collection of points for measuring extent, not one outline to fill: the deck's
// corners simply follow the hull's.
Polygon outer_points(const ShipDesign& design) {
  Polygon points = hull_outline(design.hull);
  for (const Fitting& f : design.fittings)
    if (f.kind == FittingKind::flight_deck) {
      const Polygon deck = flight_deck_outline(f);
      points.insert(points.end(), deck.begin(), deck.end());
    }
  return points;
}

void draw_ship(UnitPainter& painter, const ShipDesign& design) {
  if (design.submarine) {
    painter.part(hull_outline(design.hull), Role::sub_hull, Role::outline);
  } else {
    painter.part(hull_outline(design.hull), Role::hull, Role::outline);
    // The smaller deck leaves a rim of hull colour showing as the ship's sides.
    painter.part(hull_outline(design.hull, 1.6), Role::deck);
  }
  // Later fittings cover earlier ones, so a design must list a flight deck before the island,
  // lifts and aircraft on it.
  for (const Fitting& f : design.fittings) kDrawFitting[int(f.kind)](painter, design, f);
}

}  // namespace thalvane::datagen
