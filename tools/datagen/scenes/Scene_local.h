// Inside the scene toolkit: the stage every painter works on, and the
// painters of sky, sea, land, ships, aircraft, effects and the finish.
#pragma once

#include <cstdint>
#include <functional>

#include "datagen/scenes/SceneNoise.h"
#include "datagen/scenes/ScenePalette.h"
#include "datagen/scenes/SceneRaster.h"
#include "datagen/scenes/SceneShape.h"
#include "datagen/scenes/SceneSpec.h"

namespace thalvane::datagen::scene {

struct Stage {
  Stage(const SceneSpec& spec, Raster& image, std::uint32_t seed);
  const SceneSpec& spec;
  const Palette& palette;
  Raster& image;
  Noise noise;
  Dice dice;
  int w, h;
  float horizon;  // pixel row of the horizon

  float px(float fraction) const { return fraction * float(w); }
  float py(float fraction) const { return fraction * float(h); }
  // How far into the haze a thing standing on the water at row y is, 0..1.
  float fade_at(float y) const;
  Rgb hazed(Rgb colour, float y) const { return mix(colour, palette.haze, fade_at(y)); }
  // The sky's own colour at a row (without clouds), for things seen against it.
  Rgb sky_at(float y) const;
  bool dark() const { return spec.sky.light == Light::night || spec.sky.light == Light::moonlit; }
};

void paint_sky(Stage& s);
void paint_sea(Stage& s);
void paint_land(Stage& s, const LandSpec& land);
void paint_ship(Stage& s, const ShipSpec& ship);
void paint_plane(Stage& s, const PlaneSpec& plane);
void paint_effect(Stage& s, const EffectSpec& effect);
void paint_grade(Stage& s);

// Shared strokes.
// A round soft spot: full alpha inside half the radius, fading to nothing at r.
void soft_blob(Raster& out, Vec centre, float r, Rgb colour, float alpha);
// An oval soft spot with radii rx and ry.
void soft_oval(Raster& out, Vec centre, float rx, float ry, Rgb colour, float alpha);
// Light added around a point, falling off over r.
void glow(Raster& out, Vec centre, float r, Rgb colour, float amount);
// A column of smoke from base, rising height pixels and drifting drift
// pixels sideways (negative: to the left), in puffs of up to width pixels.
void smoke_column(Stage& s, Vec base, float height, float drift, float width, Rgb colour, float opacity);
// A small flag of a nation whose hoist's top is at pole, flying fly pixels
// long towards dir (+1 right, -1 left).
void paint_flag(Stage& s, Vec pole, float fly, Nation nation, float dir, float fade);
// A beam of light from a point, angle degrees from straight up (positive to
// the right), fading over length pixels, spread degrees wide.
void beam(Stage& s, Vec from, float angle, float length, float spread, float strength);
// The shape, cut off below the row clip (what lies under the water).
void fill_above(Raster& out, const Coverage& cover, const std::function<Rgb(int x, int y)>& colour, float clip,
                float alpha = 1);
// A mirrored, rippling image of cover on the water below the row axis.
void reflect(Stage& s, const Coverage& cover, float axis, Rgb colour, float alpha);

}  // namespace thalvane::datagen::scene
