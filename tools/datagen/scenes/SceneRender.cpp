// Painting a scene in depth order: sky and sea, then land, ships and
// effects from the horizon towards the viewer, aircraft above all, and the
// finish over everything.
#include "datagen/scenes/Scene.h"

#include <algorithm>
#include <functional>

#include "datagen/scenes/Scene_local.h"

namespace thalvane::datagen::scene {

Stage::Stage(const SceneSpec& scene, Raster& picture, std::uint32_t seed)
    : spec(scene),
      palette(palette_of(scene.sky.light)),
      image(picture),
      noise(seed),
      dice(seed ^ 0x51ED270Bu),
      w(picture.width()),
      h(picture.height()),
      horizon(scene.sea.horizon * float(picture.height())) {}

float Stage::fade_at(float y) const {
  const float near = clamp01((y - horizon) / (float(h) * 0.4f));
  return clamp01(spec.haze * (1 - near) * (1 - near) * 0.9f);
}

namespace {

struct Item {
  float depth;  // the row it stands on; far things first
  std::function<void(Stage&)> paint;
};

std::vector<Item> items_of(const SceneSpec& scene, const Stage& s) {
  std::vector<Item> items;
  for (const LandSpec& l : scene.land)
    items.push_back({s.horizon + s.py(l.base) - 20.f * l.far, [&l](Stage& st) { paint_land(st, l); }});
  for (const ShipSpec& ship : scene.ships) items.push_back({s.py(ship.y), [&ship](Stage& st) { paint_ship(st, ship); }});
  // Effects in the sky stand in front of the far land, behind what floats nearer.
  for (const EffectSpec& e : scene.effects)
    items.push_back({std::max(s.py(e.y), s.horizon + 0.5f), [&e](Stage& st) { paint_effect(st, e); }});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  return items;
}

}  // namespace

Raster paint_scene(const SceneSpec& scene, int width, int height, std::uint32_t seed) {
  Raster image(width, height);
  Stage s(scene, image, seed);
  paint_sky(s);
  paint_sea(s);
  for (const Item& item : items_of(scene, s)) item.paint(s);
  for (const PlaneSpec& p : scene.planes) paint_plane(s, p);
  paint_grade(s);
  return image;
}

platform::Bitmap render_scene(const SceneSpec& scene, int width, int height, std::uint32_t seed) {
  return paint_scene(scene, width, height, seed).to_bitmap();
}

}  // namespace thalvane::datagen::scene
