// Ships in side view: the design's hull and parts become shapes, laid on
// the water in two tones with a light deck edge and a dark waterline,
// with their reflection, bow wave and wake, smoke, gunfire, fire, a sinking
// list and the nation's ensign at the stern.
#include <algorithm>
#include <cmath>

#include "datagen/scenes/SceneShipDesigns.h"
#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {
namespace {

// Turns a ship's design into shapes and paints them onto the stage. ShipBuilder works in fractions
// of the ship's length and gathers a ShipDrawing; Placement then carries its points into pixels,
// mirrored, tilted and sunk as needed. paint_ship() runs the whole: it measures the background
// while the picture is still without the ship, lays down reflection, wake and funnel smoke, covers
// them with the body, and adds flag, gunfire, fires and searchlight on top. The painters share the
// Stage, whose image each one changes, so their order decides what hides what.
constexpr float kPi = 3.14159265f;
// Heights are drawn taller than life, as an illustrator would, so that the
// long low hulls read at a glance.
constexpr float kTaller = 1.5f;

// A ship drawn in its own measure: u along the length, v upwards.
struct ShipDrawing {
  // Three shapes because each is filled in its own tone: hull, upperworks, and the dark openings
  // and funnel caps.
  Shape hull, works, dark;
  // Muzzles stand in the order of the design's turrets, and paint_guns() relies on it.
  std::vector<Vec> muzzles, funnels;
  // Where the searchlight starts. The height is also the mark a block has to beat: the submarine's
  // highest block reaches 0.098, so it keeps this default.
  Vec bridge{0.6f, 0.1f};
};

// Collects the parts of one ship. build() moves the result out, so it serves for one call; deck()
// reads only the design and may still be called afterwards.
class ShipBuilder {
 public:
  // About one pixel in ship's measure: 0.0055 for a ship 200 pixels long. The lower bound of 1
  // avoids dividing by zero.
  ShipBuilder(const ShipDesign& design, float length_px) : d_(design), thin_(1.1f / std::max(length_px, 1.f)) {}

  // Height of the deck edge at u: the middle freeboard, blended towards the bow's forward of 0.5
  // and towards the stern's aft of 0.25, plus the forecastle step. For the destroyer this gives
  // 0.042 amidships and 0.068 + 0.014 = 0.082 at the bow.
  float deck(float u) const {
    const float bow = std::pow(smoothstep(0.5f, 1.f, u), 1.6f);
    const float stern = smoothstep(0.25f, 0.f, u);
    const float step = u > d_.step_at ? d_.step * smoothstep(d_.step_at, d_.step_at + 0.015f, u) : 0.f;
    return d_.middle + (d_.bow - d_.middle) * bow + (d_.stern - d_.middle) * stern + step;
  }

  // Later parts can depend on earlier ones: a block takes the bridge only if it is higher than the
  // last.
  ShipDrawing build() {
    add_hull();
    for (const Part& p : d_.parts) add(p);
    return std::move(out_);
  }

 private:
  float width(float w) const { return std::max(w, thin_); }

  // One closed outline: along the bottom below the waterline, up the stem, back along the deck and
  // down the stern.
  void add_hull() {
    Polygon p{{0.015f, -0.02f}, {1 - d_.rake, -0.02f}};
    for (int i = 0; i <= 6; ++i) {
      const float t = float(i) / 6.f;
      // The stem leans most at the waterline and straightens upwards: at half height only a third
      // of the rake is left, since 0.5 to the power 1.6 is 0.33.
      p.push_back({1 - d_.rake * std::pow(1 - t, 1.6f), deck(1) * t});
    }
    for (int i = 32; i >= 0; --i) p.push_back({float(i) / 32.f, deck(float(i) / 32.f)});
    p.push_back({0.004f, deck(0) * 0.4f});
    p.push_back({0.015f, 0.f});
    out_.hull.add(std::move(p));
  }

  void add(const Part& p) {
    switch (p.type) {
      case PartType::block: return block(p.u, p.a, p.b, p.c);
      case PartType::turret: return turret(p.u, p.a, p.b, p.c);
      case PartType::funnel: return funnel(p.u, p.a, p.b, p.c);
      case PartType::mast: return mast(p.u, p.a, p.b > 0.5f);
      case PartType::pagoda: return pagoda(p.u, p.a, p.b, int(p.c));
      // A flight deck joins the hull, so it takes the hull's tone and is painted over the works.
      // The carrier's runs from -0.01 to 1.01, overhanging both ends.
      case PartType::deck: return out_.hull.rect(p.u, p.b - p.c, p.a, p.b);
      case PartType::hangar: return hangar(p.u, p.a, p.b);
      case PartType::planes: return planes(p.u, p.a, p.b);
      case PartType::derrick: return out_.works.line({p.u, deck(p.u) + 0.02f}, {p.u + p.b, p.a}, width(0.003f));
    }
  }

  void block(float u0, float u1, float top, float slant) {
    // The foot dips 0.003 below the deck edge so that no gap shows between block and hull.
    out_.works.add({{u0, deck(u0) - 0.003f}, {u1, deck(u1) - 0.003f}, {u1 - slant, top}, {u0, top}});
    // The bridge is the front top corner of the highest block ending forward of amidships.
    if (u1 > 0.5f && top > out_.bridge.y) out_.bridge = {u1 - slant, top};
  }

  void turret(float u, float length, float barbette, float dir) {
    const float base = deck(u) + barbette, tall = length * 0.42f;
    if (barbette > 0) out_.works.rect(u - length * 0.3f, deck(u) - 0.003f, u + length * 0.3f, base + 0.001f);
    // dir swaps front and back, so one set of formulas serves turrets facing either way. At u 0.80
    // with length 0.056 and dir 1 the front is at 0.828, with dir -1 at 0.772.
    const float back = u - dir * length / 2, front = u + dir * length / 2;
    out_.works.add({{back, base}, {front, base}, {front - dir * length * 0.18f, base + tall}, {back + dir * length * 0.06f, base + tall}});
    const Vec from{front - dir * length * 0.1f, base + tall * 0.55f};
    const Vec muzzle{front + dir * length * 0.95f, base + tall * 0.55f + length * 0.08f};
    out_.works.line(from, muzzle, width(tall * 0.22f));
    out_.muzzles.push_back(muzzle);
  }

  void funnel(float u, float w, float top, float rake) {
    // The top moves aft by the rake times 0.6 of the funnel's height: rake 0.45 and height 0.077
    // give 0.021.
    const float base = deck(u), shift = rake * (top - base) * 0.6f;
    out_.works.add({{u - w / 2, base}, {u + w / 2, base}, {u + w / 2 - shift, top}, {u - w / 2 - shift, top}});
    const float cap = (top - base) * 0.1f;
    // The cap is the top tenth, so its lower edge has nine tenths of the shift and stays on the
    // slanted sides.
    out_.dark.add({{u - w / 2 - shift * 0.9f, top - cap}, {u + w / 2 - shift * 0.9f, top - cap}, {u + w / 2 - shift, top},
                   {u - w / 2 - shift, top}});
    out_.funnels.push_back({u - shift, top});
  }

  void mast(float u, float top, bool tripod) {
    const float base = deck(u), spar = top - (top - base) * 0.22f;
    out_.works.line({u, base}, {u, top}, width(0.0035f));
    out_.works.line({u - 0.022f, spar}, {u + 0.022f, spar}, thin_);
    if (!tripod) return;
    out_.works.line({u - 0.03f, base}, {u, spar}, width(0.003f));
    out_.works.line({u + 0.012f, base}, {u, spar}, width(0.003f));
    out_.works.rect(u - 0.009f, spar - 0.012f, u + 0.009f, spar - 0.004f);
  }

  void pagoda(float u, float w, float top, int levels) {
    // levels must not be 0, as it divides here; the designs use 4 and 6.
    const float base = deck(u) + 0.03f, step = (top - base) / float(levels);
    out_.works.rect(u - w * 0.18f, deck(u) - 0.003f, u + w * 0.18f, top);
    out_.works.rect(u - w / 2, deck(u) - 0.003f, u + w / 2, base);
    for (int i = 0; i < levels; ++i) {
      const float t = float(i + 1) / float(levels), y = base + step * float(i + 1);
      // Platforms narrow upwards while odd ones are wider, which gives the jagged outline. For
      // width 0.075 and 6 levels the first two half widths are 0.029 and 0.034.
      const float half = w * (1 - 0.55f * t) * (i % 2 ? 0.55f : 0.42f);
      out_.works.rect(u - half - 0.004f * float(i), y - step * 0.5f, u + half - 0.004f * float(i), y);
    }
    out_.works.line({u, top}, {u, top + 0.03f}, width(0.003f));
    out_.bridge = {u, top};
  }

  void hangar(float u0, float u1, float top) {
    // An opening is drawn only if it fits whole before u1.
    for (float u = u0; u + 0.028f < u1; u += 0.05f) out_.dark.rect(u, deck(u) + 0.012f, u + 0.028f, top - 0.014f);
  }

  void planes(float u0, float u1, float level) {
    for (float u = u0; u + 0.02f < u1; u += 0.03f) {
      out_.works.add({{u, level - 0.001f}, {u + 0.02f, level - 0.001f}, {u + 0.005f, level + 0.012f}, {u + 0.001f, level + 0.012f}});
      out_.works.rect(u + 0.004f, level - 0.001f, u + 0.018f, level + 0.0045f);
    }
  }

  // Held by reference, so the design must outlive the builder.
  const ShipDesign& d_;
  float thin_;  // one pixel in the ship's measure
  ShipDrawing out_;
};

// Where a point of the ship's drawing lands in the picture.
struct Placement {
  float cx, waterline, length, dir, tilt, sink;
  // Turns the point about amidships at the waterline, lowers it by sink, then scales to pixels,
  // where y grows downwards. With a tilt of 9 degrees and sink 0.03 the waterline point at the bow
  // drops by 0.108 and the one at the stern rises by 0.048. dir is applied last, so the bow goes
  // down whichever way the ship heads.
  Vec operator()(Vec p) const {
    const float du = p.x - 0.5f, c = std::cos(tilt), s = std::sin(tilt);
    const float u = du * c + p.y * s, v = p.y * c - du * s - sink;
    return {cx + u * length * dir, waterline - v * length * kTaller};
  }
};

void paint_wake(Stage& s, const Placement& at, float fade) {
  const Rgb foam = mix(s.palette.foam, s.palette.haze, fade);
  const float L = at.length;
  for (int i = 0; i < 28; ++i) {
    const float t = float(i) / 27.f;
    const Vec stern = at({0.02f - t * 0.7f, 0.f});
    const Vec c{stern.x, at.waterline + t * L * 0.012f + 1.f};
    // The ovals grow and fade as they trail aft; the last has no strength left, so the wake ends
    // without an edge.
    soft_oval(s.image, c, L * (0.02f + 0.06f * t), L * (0.004f + 0.008f * t), foam, 0.55f * (1 - t));
  }
  for (int i = 0; i < 10; ++i) {
    const float t = float(i) / 9.f;
    const Vec c = at({0.98f - t * 0.25f, 0.f});
    soft_oval(s.image, {c.x, at.waterline + t * L * 0.008f + 1.f}, L * 0.02f, L * (0.004f + 0.004f * t), foam, 0.75f * (1 - t));
  }
  soft_oval(s.image, at({0.975f, 0.004f}), L * 0.014f, L * 0.006f, foam, 0.45f);
}

void paint_guns(Stage& s, const ShipDrawing& d, const Placement& at) {
  const float L = at.length;
  // A salvo from the two forward turrets; the others are reloading.
  for (std::size_t i = 0; i < d.muzzles.size() && i < 2; ++i) {
    const Vec p = at(d.muzzles[i]), ahead{p.x + at.dir * L * 0.03f, p.y - L * 0.004f};
    for (int k = 1; k < 6; ++k) {
      const Vec puff{ahead.x + at.dir * L * 0.025f * float(k), ahead.y - L * 0.01f * float(k)};
      soft_blob(s.image, puff, L * (0.015f + 0.01f * float(k)), mix(hex(0x6A6458), s.palette.haze, 0.35f), 0.4f);
    }
    glow(s.image, ahead, L * 0.08f, hex(0xFFA040), 1.f);
    soft_oval(s.image, ahead, L * 0.035f, L * 0.014f, hex(0xFFF2C0), 0.95f);
    glow(s.image, {p.x, at.waterline + L * 0.01f}, L * 0.1f, hex(0xFF9040), 0.25f);
  }
}

void paint_fires(Stage& s, const Placement& at) {
  const float L = at.length;
  for (const float u : {0.36f, 0.64f}) {
    const Vec p = at({u, 0.05f});
    // Smoke goes down first so that glow and flames stay visible in front of it.
    smoke_column(s, {p.x, p.y - L * 0.02f}, L * 0.55f, -at.dir * L * 0.35f, L * 0.09f, hex(0x1C1A18), 0.95f);
    glow(s.image, p, L * 0.1f, hex(0xFF7020), 0.9f);
    for (int i = 0; i < 6; ++i)
      soft_blob(s.image, {p.x + s.dice.range(-1, 1) * L * 0.03f, p.y - s.dice.unit() * L * 0.03f}, L * 0.012f,
                i % 2 ? hex(0xFFD060) : hex(0xFF7A20), 0.9f);
    glow(s.image, {p.x, at.waterline + L * 0.015f}, L * 0.12f, hex(0xFF6020), 0.3f);
  }
}

void paint_funnel_smoke(Stage& s, const ShipDrawing& d, const Placement& at, float fade) {
  const Rgb smoke = mix(hex(0x3A3836), s.palette.haze, 0.2f + fade * 0.6f);
  for (const Vec f : d.funnels) smoke_column(s, at(f), at.length * 0.1f, -at.dir * at.length * 0.45f, at.length * 0.045f, smoke, 0.5f);
}

// The mean colour of the picture under a shape.
Rgb backdrop(const Stage& s, const Coverage& cover) {
  Rgb sum{};
  float weight = 0;
  for (int y = cover.y0(); y < cover.y0() + cover.height(); ++y)
    for (int x = cover.x0(); x < cover.x0() + cover.width(); ++x)
      if (const float c = cover.at(x, y); c > 0) sum = sum + s.image.at(x, y) * c, weight += c;
  return weight > 0 ? sum * (1 / weight) : s.palette.haze;
}

// A dark ship is lost on a dark sea; in the dark it is drawn a little
// lighter than what lies behind it, as if the last light caught it.
Rgb standing_out(Rgb colour, Rgb behind, float lift) {
  // With lift 0.07, a hull of luma 0.10 before 0.12 is replaced, as 0.10 is below 0.19; before
  // anything above 0.28 it keeps its colour.
  if (behind.luma() > 0.28f || colour.luma() > behind.luma() + lift) return colour;
  return behind + Rgb{lift, lift, lift * 1.15f};
}

// A thin light line along every top edge of the silhouette.
void sky_rim(Stage& s, const Coverage& cover, float clip, Rgb light) {
  for (int y = cover.y0(); y < std::min(float(cover.y0() + cover.height()), clip); ++y)
    for (int x = cover.x0(); x < cover.x0() + cover.width(); ++x) {
      // Positive only where a pixel is covered more than the one above it, which is a top edge.
      const float edge = cover.at(x, y) - cover.at(x, y - 1);
      if (edge > 0) s.image.blend(x, y, light, edge * 0.45f);
    }
}

}  // namespace

void paint_ship(Stage& s, const ShipSpec& ship) {
  const ShipDesign& design = design_of(ship.kind, ship.nation);
  const float L = s.px(ship.length);
  const bool going_down = ship.actions & sinking;
  const Placement at{s.px(ship.x), s.py(ship.y), L, ship.left ? -1.f : 1.f, going_down ? 9.f * kPi / 180.f : 0.f,
                     going_down ? 0.03f : 0.f};
  // Kept by name because the deck edge and the flagstaff below ask it for deck heights.
  ShipBuilder builder(design, L);
  const ShipDrawing d = builder.build();
  const float fade = s.fade_at(at.waterline);
  const auto place = [&](const Shape& shape) { return shape.mapped(at); };
  Shape whole = place(d.hull);
  whole.add(place(d.works));
  const Coverage all(whole, s.w, s.h);
  // Has to be measured before anything of this ship is painted, or the ship would be compared with
  // itself.
  const Rgb behind = backdrop(s, all);
  const Rgb hull = standing_out(s.hazed(s.palette.hull, at.waterline), behind, 0.07f);
  // The larger lift keeps the works lighter than the hull when both are raised from the same dark
  // background.
  const Rgb works = standing_out(s.hazed(mix(s.palette.hull, s.palette.upperworks, 0.55f), at.waterline), behind, 0.11f);
  reflect(s, all, at.waterline, hull * 0.8f, 0.4f);
  if ((ship.actions & steaming) && !going_down) paint_wake(s, at, fade);
  if (ship.actions & smoking) paint_funnel_smoke(s, d, at, fade);
  const float clip = at.waterline + 0.5f;
  // Works come before the hull, which then covers their sunken feet.
  fill_above(s.image, Coverage(place(d.works), s.w, s.h), [&](int, int) { return works; }, clip);
  fill_above(s.image, Coverage(place(d.hull), s.w, s.h), [&](int, int) { return hull; }, clip);
  fill_above(s.image, Coverage(place(d.dark), s.w, s.h), [&](int, int) { return hull * 0.6f; }, clip);
  Shape edge, boot;
  // Short pieces let the light edge follow the curve of the deck.
  for (int i = 0; i < 30; ++i) {
    const float u0 = 0.02f + 0.95f * float(i) / 30.f, u1 = 0.02f + 0.95f * float(i + 1) / 30.f;
    edge.add({at({u0, builder.deck(u0)}), at({u1, builder.deck(u1)}), at({u1, builder.deck(u1) - 1.2f / L}),
              at({u0, builder.deck(u0) - 1.2f / L})});
    boot.add({at({u0, 0.f}), at({u1, 0.f}), at({u1, 0.007f}), at({u0, 0.007f})});
  }
  fill_above(s.image, Coverage(edge, s.w, s.h), [&](int, int) { return mix(works, s.palette.sky_horizon, 0.45f); }, clip, 0.6f);
  fill_above(s.image, Coverage(boot, s.w, s.h), [&](int, int) { return hull * 0.55f; }, clip, 0.8f);
  sky_rim(s, all, clip, mix(s.palette.sky_horizon, s.palette.sun, 0.3f));
  // The extra 4 / L keeps the staff visible on small ships: with heights stretched by 1.5 it adds
  // 6 pixels at any length.
  const Vec staff = at({0.006f, builder.deck(0.006f)}), top = at({0.006f, builder.deck(0.006f) + 0.04f + 4.f / L});
  Shape pole;
  pole.line(staff, top, 1.f);
  fill(s.image, pole, works);
  paint_flag(s, top, std::max(4.f, L * 0.028f), ship.nation, -at.dir, fade * 0.7f);
  if (ship.actions & firing) paint_guns(s, d, at);
  if (ship.actions & burning) paint_fires(s, at);
  if (ship.actions & searchlight) beam(s, at(d.bridge), at.dir * 28.f, s.py(0.8f), 3.f, 0.5f);
}

}  // namespace thalvane::datagen::scene
