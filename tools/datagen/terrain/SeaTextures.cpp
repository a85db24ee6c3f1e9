// The terrain texture sheet MR_TEX.BMP: one row per theatre, 43 pixels
// apart, of 34 textures laid in pairs (a pair of adjacent 42-pixel tiles,
// then a one-pixel gap), on white (transparent). What each number shows is
// fixed in SeaTextures.h; the theatre gives the colours and two features.
#include "datagen/terrain/SeaTextures.h"

#include <functional>

#include "datagen/IconSheets.h"
#include "datagen/terrain/SeaObjects.h"

namespace thalvane::datagen {
namespace {

using namespace sea_objects;
using F = Feature;

// By texture row 1..8 (index row - 1).
const Style kTheatres[sea_textures::kTheatres] = {
    {{168, 160, 140}, {96, 112, 80}, {112, 112, 116}, 0.35, {F::ice_floes, F::icebergs}},            // North Atlantic
    {{186, 170, 130}, {80, 128, 64}, {78, 72, 70}, 0.6, {F::weed, F::volcano}},                        // Mid Atlantic
    {{196, 182, 146}, {98, 136, 72}, {126, 120, 110}, 0.55, {F::mud_flat, F::chalk_stack}},           // North Sea
    {{236, 222, 176}, {52, 150, 60}, {150, 140, 120}, 0.7, {F::palm_atoll, F::coral_lagoon}},         // Central Pacific
    {{210, 196, 150}, {34, 118, 44}, {72, 66, 64}, 0.85, {F::volcano, F::mangrove}},                   // South Pacific
    {{226, 210, 168}, {118, 128, 70}, {190, 180, 160}, 0.4, {F::limestone_stacks, F::chapel_islet}},  // Mediterranean
    {{184, 176, 150}, {96, 140, 74}, {214, 212, 200}, 0.5, {F::chalk_stack, F::mud_flat}},             // Channel coast
    {{200, 180, 130}, {30, 104, 46}, {96, 88, 80}, 0.9, {F::mangrove, F::stilt_village}},              // Malaya
};

using Draw = std::function<void(Bitmap&, const Style&)>;

// Returns a painter for a plain islet, so that the commonest entries of the table below fit on one
// line. The numbers are copied into the closure, which the table keeps long after this call has
// returned; capturing them by reference would leave it dangling. Without a centre the islet sits
// at 21, 21, the middle of a 42-pixel tile.
Draw islet_of(double rx, double ry, int seed, Vec centre = {21, 21}) {
  // IsletShape takes the centre before the seed, while islet_of takes the seed first so that the
  // centre can be left out. islet_of(16, 6, 21) thus becomes {16, 6, {21, 21}, 21}, where the last
  // 21 is the seed.
  return [=](Bitmap& t, const Style& s) { islet(t, s, {rx, ry, centre, seed}); };
}

// Texture n is entry n - 1.
const Draw kTextures[sea_textures::kTextures] = {
    islet_of(4, 4, 1), islet_of(7, 6, 2), islet_of(11, 9, 3), islet_of(16, 14, 4),
    [](Bitmap& t, const Style& s) { reef(t, s, 10, 7, 5); },
    [](Bitmap& t, const Style& s) { reef(t, s, 18, 12, 6); },
    [](Bitmap& t, const Style& s) { rocks(t, s, 1, 7, 0, 2.2); },
    [](Bitmap& t, const Style& s) { rocks(t, s, 4, 8, 22); },
    [](Bitmap& t, const Style&) { wreck(t); },
    [](Bitmap& t, const Style&) { mine_field(t); },
    [](Bitmap& t, const Style& s) { lighthouse(t, s); },
    [](Bitmap& t, const Style&) { buoy(t); },
    [](Bitmap& t, const Style& s) { sandbank(t, s, 12, 7, 13); },
    [](Bitmap& t, const Style& s) { sandbank(t, s, 18, 6, 14); },
    [](Bitmap& t, const Style& s) { feature(t, s, s.features[0], 1); },
    [](Bitmap& t, const Style& s) { feature(t, s, s.features[1], 1); },
    [](Bitmap& t, const Style&) { fishing_fleet(t); },
    [](Bitmap& t, const Style&) { oil_slick(t); },
    [](Bitmap& t, const Style&) { seaplane_buoy(t); },
    [](Bitmap& t, const Style& s) { coastal_fort(t, s); },
    islet_of(16, 6, 21),
    [](Bitmap& t, const Style& s) { crescent_islet(t, s); },
    [](Bitmap& t, const Style& s) {
      // Texture 23. By their radii this islet spans 5..19 across and 7..19 down, and the next one
      // 21..37 and 21..35, so the nominal outlines stay apart and inside the tile. Keep that
      // margin when changing a radius or a centre.
      islet(t, s, {7, 6, {12, 13}, 23});
      // A seed of its own, 24 after 23, keeps the coastline from being drawn from the same seed as
      // its neighbour's.
      islet(t, s, {8, 7, {29, 28}, 24});
    },
    [](Bitmap& t, const Style& s) {
      // Texture 24. The islet has to come first, because both calls paint into the same tile and
      // it would otherwise cover the rock. Its radii reach 5..37 across and 6..36 down.
      islet(t, s, {16, 15, {21, 21}, 25});
      // One rock with no spread, at the default size of 1.
      rocks(t, s, 1, 26, 0);
    },
    [](Bitmap& t, const Style& s) { rocks(t, s, 2, 27, 6, 1.6); },
    [](Bitmap& t, const Style& s) { rocks(t, s, 6, 28, 30); },
    [](Bitmap& t, const Style& s) { reef(t, s, 16, 16, 29, true); },
    [](Bitmap& t, const Style& s) { reef(t, s, 14, 14, 30); },
    [](Bitmap& t, const Style& s) { sandbank(t, s, 7, 5, 31); },
    [](Bitmap& t, const Style& s) { sandbank(t, s, 19, 3.5, 32); },
    [](Bitmap& t, const Style& s) { feature(t, s, s.features[0], 0.6); },
    [](Bitmap& t, const Style& s) { feature(t, s, s.features[1], 0.6); },
    [](Bitmap& t, const Style&) { weed_bed(t, 33); },
    [](Bitmap& t, const Style&) { flotsam(t); },
};

}  // namespace

// Paints 8 rows of 34 tiles, 272 in all, into one sheet in memory and writes it as a single file.
// The column picks the painter from kTextures and the row picks the colours and features from
// kTheatres, so a new theatre needs only a Style and a higher kTheatres, while reordering either
// table changes what existing numbers show.
void generate_sea_textures(const DataTree& tree) {
  // The last pair and the last row have no gap after them: 85 * 16 + 84 = 1444 pixels wide for 17
  // pairs, and 43 * 7 + 42 = 343 high for 8 theatres. The height follows kTheatres, but the 16 is
  // the number of pairs less one and must be changed by hand along with kTextures.
  Bitmap sheet(85 * 16 + 84, 43 * (sea_textures::kTheatres - 1) + 42);
  // Both counters start at 0, so row 2 is texture row 3 and n = 23 is texture 24. That tile goes
  // to x = 85 * (23 / 2) + 42 * (23 % 2) = 935 + 42 = 977 and y = 43 * 2 = 86. The integer
  // division picks the pair, and the remainder picks its left or right tile.
  for (int row = 0; row < sea_textures::kTheatres; ++row)
    for (int n = 0; n < sea_textures::kTextures; ++n)
      blit(sheet, drawn_tile(42, 42, n, [&](Bitmap& t, int k) { kTextures[k](t, kTheatres[row]); }), 85 * (n / 2) + 42 * (n % 2), 43 * row);
  // Written once, after both loops, since all theatres share the one file.
  write_bmp(tree, "BMP/MR_TEX.BMP", sheet);
}

}  // namespace thalvane::datagen
