// Drawing the sea objects. Everything is seen from above, lit from the top
// left, and ringed with a little broken foam where it meets the water.
#include "datagen/terrain/SeaObjects.h"

#include <cmath>
#include <numbers>

#include "datagen/terrain/SeaColours.h"

namespace thalvane::datagen::sea_objects {
namespace {

constexpr Color kFoam = sea::kFoam;
constexpr Color kShallow = sea::kShallow;
constexpr Color kDark{34, 34, 38};
constexpr Color kRust{120, 64, 34};
constexpr Color kWood{128, 84, 46};
constexpr Color kPaleStone{196, 190, 176};

// Light from the top left: positive on the lit side of centre c.
double light(int x, int y, Vec c, double r) { return ((c.x - x) + (c.y - y)) / (2 * r); }

// The ring covers distances 1 to 1.16, so its width grows with the radii, about 2.4 pixels at a
// radius of 15. The hash leaves out some of the pixels, which breaks the ring up.
void foam_ring(Bitmap& t, Vec c, double rx, double ry, int seed) {
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = ragged_distance(x, y, c, rx, ry, seed);
      // White counts as unpainted. The test keeps foam off whatever is already drawn, so a ring
      // may come before or after the body it surrounds.
      if (d >= 1 && d < 1.16 && hash01(x, y, seed) > 0.45 && t.at(x, y) == platform::colors::white.pixel()) put(t, x, y, kFoam);
    }
}

// A ragged blob filled by colour(d, x, y), d from 0 (centre) to 1 (edge).
template <typename Paint>
void blob(Bitmap& t, Vec c, double rx, double ry, int seed, Paint colour) {
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = ragged_distance(x, y, c, rx, ry, seed);
      // Anything already in the tile is overwritten, so of several blobs the last is on top. The
      // limit d < 1 meets the d >= 1 of foam_ring: with the same centre, radii and seed the two
      // share one outline and no pixel.
      if (d < 1) put(t, x, y, colour(d, x, y));
    }
}

void palm(Bitmap& t, Vec at) {
  for (int k = 0; k < 5; ++k) {
    // Five fronds 72 degrees apart, turned by 0.3 radians so that none lies exactly along a row or
    // column.
    const double a = k * 2 * std::numbers::pi / 5 + 0.3;
    line(t, at, {at.x + 4 * std::cos(a), at.y + 4 * std::sin(a)}, 1.3, {40, 120, 40});
  }
  put(t, int(at.x), int(at.y), {96, 70, 30});
}

void hut(Bitmap& t, int x, int y) {
  fill_rect(t, x, y, 6, 5, {170, 130, 70});
  // The roof covers the top two rows of the body; the shaded right edge then starts one row down,
  // leaving the roof's top row whole.
  fill_rect(t, x, y, 6, 2, {196, 160, 90});
  fill_rect(t, x + 5, y + 1, 1, 4, {110, 80, 40});
}

}  // namespace

void islet(Bitmap& t, const Style& s, const IsletShape& shape) {
  const double r = std::max(shape.rx, shape.ry);
  // Foam and shallows use radii 1.5 larger than the land, so the foam lies outside the shallow
  // water and not against the beach.
  foam_ring(t, shape.centre, shape.rx + 1.5, shape.ry + 1.5, shape.seed);
  blob(t, shape.centre, shape.rx + 1.5, shape.ry + 1.5, shape.seed, [&](double, int, int) { return kShallow; });
  blob(t, shape.centre, shape.rx, shape.ry, shape.seed, [&](double d, int x, int y) {
    const double n = tiled_noise(x, y, 42, 3, shape.seed + 7);
    // Dividing by r makes the beach about 2.5 pixels wide at the longer radius, whatever the size:
    // for r = 14 it starts at d = 0.82. Further in, growth gives way to rock as d passes s.green,
    // and the noise makes that border uneven.
    Color c = d > 1 - 2.5 / r ? s.sand : mix(s.rock, s.growth, std::clamp((s.green - d) * 2.5 + n - 0.5, 0.0, 1.0));
    return shade(c, int(light(x, y, shape.centre, r) * 30 + (n - 0.5) * 24));
  });
}

void crescent_islet(Bitmap& t, const Style& s) {
  islet(t, s, {14, 13, {19, 21}, 22});
  const Color water = kShallow;
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = std::hypot(x + 0.5 - 29, y + 0.5 - 21);
      // A disc of radius 9 is cut out of the islet's right side, back to the unpainted white. The
      // band out to 10.5 becomes shallow water only where the islet was painted, so no ring is
      // left standing in the open sea.
      if (d < 9) t.set(x, y, platform::colors::white.pixel());
      else if (d < 10.5 && t.at(x, y) != platform::colors::white.pixel()) put(t, x, y, water);
    }
}

void reef(Bitmap& t, const Style& s, double rx, double ry, int seed, bool ring) {
  blob(t, {21, 21}, rx, ry, seed, [&](double d, int x, int y) {
    const double n = tiled_noise(x, y, 42, 3, seed + 3);
    // Tested before the noise, so that no rock or foam appears in the lagoon of a ring reef.
    if (ring && d < 0.55) return mix(kShallow, {120, 200, 196}, 0.5);
    if (n > 0.62) return shade(s.rock, -20);
    return n > 0.55 ? kFoam : shade(kShallow, int((n - 0.5) * 40));
  });
}

void rocks(Bitmap& t, const Style& s, int count, int seed, double spread, double size) {
  for (int k = 0; k < count; ++k) {
    // The spread is the full width of the scatter about the tile's centre: 24 allows 12 pixels
    // either way. The second hash argument keeps x, y and radius from repeating one another.
    const Vec c{21 + (hash01(k, 1, seed) - 0.5) * spread, 21 + (hash01(k, 2, seed) - 0.5) * spread};
    const double r = (3 + 4 * hash01(k, 3, seed)) * size;
    // Ring and blob share seed + k, so the foam follows its own rock while each rock gets a
    // different outline.
    foam_ring(t, c, r, r * 0.8, seed + k);
    blob(t, c, r, r * 0.8, seed + k, [&](double, int x, int y) { return shade(s.rock, int(light(x, y, c, r) * 60)); });
  }
}

void wreck(Bitmap& t) {
  fill_polygon(t, {{8, 30}, {30, 14}, {36, 13}, {33, 19}, {12, 34}}, kRust);
  fill_polygon(t, {{13, 29}, {29, 17}, {31, 18}, {15, 31}}, shade(kRust, -40));
  line(t, {22, 23}, {19, 12}, 1, kDark);  // the mast, leaning
  // The hull is a polygon and the ring an ellipse, so they cross. Drawn last, the foam skips the
  // pixels the hull and mast have painted.
  foam_ring(t, {21, 24}, 16, 8, 5);
}

void mine_field(Bitmap& t) {
  const Vec mines[] = {{9, 10}, {28, 8}, {19, 21}, {33, 27}, {10, 32}};
  for (const Vec m : mines) {
    for (int k = 0; k < 4; ++k) {
      // Four strokes through the centre, 45 degrees apart, make eight horns. The disc of radius
      // 2.8 drawn next hides their middles and leaves about 1.2 pixels of each showing.
      const double a = k * std::numbers::pi / 4;
      line(t, {m.x - 4 * std::cos(a), m.y - 4 * std::sin(a)}, {m.x + 4 * std::cos(a), m.y + 4 * std::sin(a)}, 1, kDark);
    }
    fill_ellipse(t, m, 2.8, 2.8, kDark);
    put(t, int(m.x) - 1, int(m.y) - 1, {120, 120, 120});
  }
  fill_rect(t, 36, 36, 2, 5, {200, 0, 0});  // a warning float
  fill_rect(t, 36, 35, 5, 2, {255, 220, 0});
}

void lighthouse(Bitmap& t, const Style& s) {
  rocks(t, s, 2, 11, 8);
  fill_ellipse(t, {21, 21}, 6, 6, {236, 236, 232});
  fill_ellipse(t, {21, 21}, 6, 6, {236, 236, 232});
  // The larger disc must come first, or the red would cover the yellow lamp.
  for (const double r : {4.5, 2.5}) fill_ellipse(t, {21, 21}, r, r, r > 3 ? Color{200, 30, 30} : Color{250, 240, 120});
  for (int k = 0; k < 8; ++k) {
    // The rays start 8 pixels from the centre, 2 clear of the tower's edge.
    const double a = k * std::numbers::pi / 4;
    line(t, {21 + 8 * std::cos(a), 21 + 8 * std::sin(a)}, {21 + 12 * std::cos(a), 21 + 12 * std::sin(a)}, 1, {250, 236, 140});
  }
}

void buoy(Bitmap& t) {
  foam_ring(t, {21, 22}, 6, 5, 9);
  fill_ellipse(t, {21, 22}, 5, 4, {200, 24, 24});
  fill_ellipse(t, {20, 21}, 2.5, 2, {240, 90, 80});
  fill_rect(t, 20, 12, 2, 8, kDark);
  fill_ellipse(t, {21, 12}, 2.5, 2.5, {200, 24, 24});
}

void sandbank(Bitmap& t, const Style& s, double rx, double ry, int seed) {
  blob(t, {21, 21}, rx + 2, ry + 2, seed, [&](double, int, int) { return kShallow; });
  blob(t, {21, 21}, rx, ry, seed, [&](double d, int x, int y) {
    // Sand is pure up to d = 0.6 and then fades, but only partly: at the edge it is 0.4 shallow
    // water.
    return shade(mix(s.sand, kShallow, std::max(0.0, d - 0.6)), int((tiled_noise(x, y, 42, 2, seed) - 0.5) * 20));
  });
}

void fishing_fleet(Bitmap& t) {
  const Vec boats[] = {{10, 12}, {30, 16}, {18, 31}};
  for (const Vec b : boats) {
    fill_ellipse(t, b, 5, 2, kWood);
    fill_rect(t, int(b.x) - 1, int(b.y) - 4, 3, 3, {214, 200, 160});  // a sail
    // The line steps two columns for each row, which leaves gaps: from the boat at (10, 12) it
    // runs from (15, 13) to (23, 17).
    for (int k = 1; k < 6; ++k) put(t, int(b.x) + 3 + 2 * k, int(b.y) + k, {90, 90, 80});  // the net line
  }
}

void oil_slick(Bitmap& t) {
  blob(t, {21, 21}, 17, 12, 13, [](double d, int x, int y) {
    const double n = tiled_noise(x, y, 42, 7, 14);
    if (d > 0.85) return n > 0.5 ? Color{90, 70, 110} : Color{70, 100, 90};  // the sheen at the edge
    return shade(Color{30, 30, 34}, int(n * 20));
  });
}

void seaplane_buoy(Bitmap& t) {
  fill_ellipse(t, {8, 8}, 3, 3, {255, 200, 0});
  line(t, {9, 9}, {18, 18}, 1, kDark);  // mooring line
  const Color plane{150, 160, 150};
  fill_rect(t, 18, 24, 20, 3, plane);  // wing
  fill_rect(t, 26, 16, 3, 20, plane);  // fuselage, nose up
  fill_rect(t, 23, 33, 9, 2, plane);   // tail
  // Drawn last, so the floats show over the wing where they cross it.
  for (const int x : {21, 33}) fill_rect(t, x, 21, 2, 9, {214, 214, 210});  // floats
}

void coastal_fort(Bitmap& t, const Style& s) {
  foam_ring(t, {21, 21}, 15, 15, 15);
  fill_ellipse(t, {21, 21}, 14, 14, shade(s.rock, -20));
  fill_ellipse(t, {21, 21}, 11, 11, kPaleStone);
  fill_ellipse(t, {21, 21}, 8, 8, shade(kPaleStone, -40));
  fill_ellipse(t, {21, 21}, 3, 3, {90, 90, 90});
  // The barrel is nearly 16 pixels long and so reaches past the rock's radius of 14.
  line(t, {21, 21}, {34, 12}, 2, kDark);  // the gun
}

void weed_bed(Bitmap& t, int seed) {
  for (int k = 0; k < 14; ++k) {
    // Strands start between 6 and 36, lean at most 3 pixels sideways and drop 5, which keeps them
    // inside the 42-pixel tile.
    const Vec a{6 + 30 * hash01(k, 1, seed), 6 + 30 * hash01(k, 2, seed)};
    line(t, a, {a.x + 6 * hash01(k, 3, seed) - 3, a.y + 5}, 1, k % 2 ? Color{96, 100, 30} : Color{120, 110, 40});
  }
}

void flotsam(Bitmap& t) {
  fill_rect(t, 8, 12, 9, 2, kWood);
  fill_rect(t, 24, 9, 2, 8, kWood);
  fill_ellipse(t, {29, 28}, 3, 3, {110, 70, 40});
  fill_ellipse(t, {13, 30}, 2.5, 2.5, {150, 90, 40});
  fill_rect(t, 18, 22, 6, 4, {170, 150, 110});  // a crate
}

namespace {

constexpr Color kIce{236, 244, 250}, kIceShadow{170, 196, 214};

void ice_floes(Bitmap& t, const Style&, double scale) {
  for (int k = 0; k < 4; ++k) {
    // The hash seed is fixed, so the floes keep their places in every tile; scale changes only
    // their size.
    const Vec c{10 + 22 * hash01(k, 1, 3), 10 + 22 * hash01(k, 2, 3)};
    blob(t, c, 7 * scale, 5 * scale, 30 + k, [](double d, int, int) { return d > 0.8 ? kIceShadow : kIce; });
  }
}

void icebergs(Bitmap& t, const Style&, double scale) {
  const Vec c{21, 21};
  blob(t, c, 12 * scale, 10 * scale, 34, [&](double d, int x, int y) {
    // Less light and a greater d both add shadow. At the centre, where both are near 0, the mix is
    // about half and half.
    return mix(kIce, kIceShadow, std::clamp(0.5 - light(x, y, c, 12) + d * 0.3, 0.0, 1.0));
  });
  foam_ring(t, c, 12 * scale, 10 * scale, 34);
}

void weed(Bitmap& t, const Style&, double scale) {
  blob(t, {21, 21}, 16 * scale, 10 * scale, 35, [](double, int x, int y) {
    return tiled_noise(x, y, 42, 2, 36) > 0.5 ? Color{150, 128, 40} : Color{112, 100, 36};
  });
}

void volcano(Bitmap& t, const Style& s, double scale) {
  // The low green value of 0.2 keeps growth near the crater: by d = 0.4 even a noise of 1 gives it
  // no weight, and the dark rock shows alone.
  islet(t, {s.sand, s.growth, {70, 64, 62}, 0.2, {}}, {15 * scale, 14 * scale, {21, 21}, 37});
  fill_ellipse(t, {21, 21}, 4 * scale, 4 * scale, {48, 40, 40});
  fill_ellipse(t, {21, 21}, 2 * scale, 2 * scale, {200, 70, 20});  // the glow in the crater
}

void mud_flat(Bitmap& t, const Style&, double scale) {
  blob(t, {21, 21}, 18 * scale, 12 * scale, 38, [](double, int x, int y) {
    return tiled_noise(x, y, 42, 6, 39) > 0.6 ? sea::kShallow : Color{130, 118, 96};
  });
}

void chalk_stack(Bitmap& t, const Style& s, double scale) {
  const Vec c{21, 21};
  foam_ring(t, c, 9 * scale, 8 * scale, 40);
  blob(t, c, 9 * scale, 8 * scale, 40, [&](double d, int x, int y) {
    return d < 0.5 ? s.growth : shade(Color{238, 238, 230}, int(light(x, y, c, 9) * 30));
  });
}

void palm_atoll(Bitmap& t, const Style& s, double scale) {
  islet(t, s, {16 * scale, 14 * scale, {21, 21}, 41});
  blob(t, {21, 21}, 10 * scale, 8 * scale, 42, [](double, int, int) { return Color{96, 206, 204}; });  // the lagoon
  // Steps of 1.3 radians take five palms nearly once round. Their ellipse of 13 by 11 lies between
  // the lagoon's 10 by 8 and the shore's 16 by 14, so they stand on the land ring.
  for (int k = 0; k < 5; ++k) palm(t, {21 + 13 * scale * std::cos(k * 1.3), 21 + 11 * scale * std::sin(k * 1.3)});
}

void coral_lagoon(Bitmap& t, const Style& s, double scale) { reef(t, s, 17 * scale, 15 * scale, 43, true); }

void mangrove(Bitmap& t, const Style&, double scale) {
  for (int k = 0; k < 5; ++k) {
    const Vec c{9 + 24 * hash01(k, 1, 44), 9 + 24 * hash01(k, 2, 44)};
    blob(t, c, 7 * scale, 6 * scale, 45 + k, [](double d, int, int) { return d > 0.75 ? Color{70, 60, 40} : Color{30, 84, 40}; });
  }
}

void limestone_stacks(Bitmap& t, const Style& s, double scale) {
  // Only the rock colour differs from a plain group of rocks. Scale goes into the spread, so it
  // moves the stacks apart without enlarging them.
  rocks(t, {s.sand, s.growth, kPaleStone, 0, {}}, 4, 46, 24 * scale);
}

void chapel_islet(Bitmap& t, const Style& s, double scale) {
  islet(t, s, {13 * scale, 11 * scale, {21, 21}, 47});
  // The chapel has a fixed size; scale changes only the islet beneath it.
  fill_rect(t, 18, 17, 7, 6, {244, 244, 240});
  fill_rect(t, 20, 15, 3, 2, {40, 80, 170});  // the blue dome
}

void stilt_village(Bitmap& t, const Style&, double) {
  // Huts stand 8 pixels apart, alternating between rows 10 and 24, so the walkway at row 20 passes
  // between them without touching either line.
  for (int k = 0; k < 4; ++k) hut(t, 6 + 8 * k, 10 + (k % 2) * 14);
  line(t, {8, 20}, {36, 20}, 1, {110, 80, 40});  // the walkway
}

using FeatureArtist = void (*)(Bitmap&, const Style&, double);
// In the order of Feature.
constexpr FeatureArtist kFeatures[] = {ice_floes, icebergs,     weed,         volcano,          mud_flat,     chalk_stack,
                                       palm_atoll, coral_lagoon, mangrove,    limestone_stacks, chapel_islet, stilt_village};

}  // namespace

// The enum value is the index into the table and is not checked, so a new Feature needs its artist
// at the same position in kFeatures.
void feature(Bitmap& t, const Style& s, Feature f, double scale) { kFeatures[int(f)](t, s, scale); }

}  // namespace thalvane::datagen::sea_objects
