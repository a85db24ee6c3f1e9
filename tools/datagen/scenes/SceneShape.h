// Shapes for silhouettes: polygons in pixel coordinates, filled with soft
// (anti-aliased) edges. The parts of one Shape are joined: where they
// overlap the colour is laid on once.
#pragma once

#include <functional>
#include <vector>

#include "datagen/scenes/SceneRaster.h"

namespace thalvane::datagen::scene {

struct Vec {
  float x = 0, y = 0;
  friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
};

using Polygon = std::vector<Vec>;

class Shape {
 public:
  void add(Polygon polygon);
  void add(const Shape& other);
  void rect(float x1, float y1, float x2, float y2);
  void ellipse(float cx, float cy, float rx, float ry, int steps = 24);
  // A band of the given width from a to b.
  void line(Vec a, Vec b, float width);
  // Every point moved through f (placing, turning, mirroring a drawing).
  Shape mapped(const std::function<Vec(Vec)>& f) const;
  const std::vector<Polygon>& parts() const { return parts_; }
  bool empty() const { return parts_.empty(); }

 private:
  std::vector<Polygon> parts_;
};

// How much of each pixel a shape covers, 0..1, within its bounding box.
class Coverage {
 public:
  Coverage(const Shape& shape, int width, int height);
  int x0() const { return x0_; }
  int y0() const { return y0_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // The caller keeps (x, y) inside the picture; 0 outside the box.
  float at(int x, int y) const;

 private:
  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  std::vector<float> cover_;
};

// The shape laid onto the picture in one colour.
void fill(Raster& out, const Shape& shape, Rgb colour, float alpha = 1);
// The shape laid on with a colour per pixel (gradients, shading).
void fill(Raster& out, const Shape& shape, const std::function<Rgb(int x, int y)>& colour, float alpha = 1);
void fill(Raster& out, const Coverage& cover, const std::function<Rgb(int x, int y)>& colour, float alpha = 1);

}  // namespace thalvane::datagen::scene
