// The polygon filler: every pixel row is cut by four sub-rows; on each the
// spans inside the shape (non-zero winding) add their exact horizontal share
// to the pixels they cross.
#include "datagen/scenes/SceneShape.h"

#include <algorithm>
#include <cmath>

namespace thalvane::datagen::scene {
namespace {

// Turns polygons into a coverage share per pixel and paints colour through it. Shape collects
// parts and gives them one winding; Coverage cuts them into sub-rows, sorts the crossings on each
// and sums the spans between them; fill blends a colour weighted by the result. Because the parts
// wind the same way, overlaps within a Shape count once, while separate fills blend over each
// other.
constexpr int kSubRows = 4;
constexpr float kPi = 3.14159265f;

// The sum is twice the area, and only its sign is used. It is positive for the corner order of
// rect when x1 < x2 and y1 < y2.
float signed_area(const Polygon& p) {
  float a = 0;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += (p[j].x - p[i].x) * (p[j].y + p[i].y);
  return a;
}

struct Crossing {
  float x;
  int winding;
};

// Adds the share of [xa, xb) to the pixels of one row: whole pixels through
// the running sum of steps, the two end pixels directly.
void add_span(float xa, float xb, float weight, std::vector<float>& row, std::vector<float>& steps) {
  const int w = int(row.size());
  xa = std::clamp(xa, 0.f, float(w));
  xb = std::clamp(xb, 0.f, float(w));
  if (xb <= xa) return;
  const int pa = int(xa), pb = int(xb);
  if (pa == pb) {
    if (pa < w) row[pa] += (xb - xa) * weight;
    return;
  }
  // With a weight of 0.25, a span from 1.25 to 4.5 adds 0.1875 to pixel 1 and 0.125 to pixel 4;
  // the steps +0.25 at 2 and -0.25 at 4 cover pixels 2 and 3. steps has one entry more than row
  // because pb may equal w.
  row[pa] += (float(pa + 1) - xa) * weight;
  steps[pa + 1] += weight;
  steps[pb] -= weight;
  if (pb < w) row[pb] += (xb - float(pb)) * weight;
}

}  // namespace

void Shape::add(Polygon polygon) {
  if (polygon.size() < 3) return;
  // Parts with opposite windings would cancel to 0 where they overlap and leave a hole.
  if (signed_area(polygon) < 0) std::reverse(polygon.begin(), polygon.end());  // one winding for all parts
  parts_.push_back(std::move(polygon));
}

void Shape::add(const Shape& other) {
  for (const auto& p : other.parts_) parts_.push_back(p);
}

void Shape::rect(float x1, float y1, float x2, float y2) { add({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}); }

void Shape::ellipse(float cx, float cy, float rx, float ry, int steps) {
  Polygon p;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kPi * float(i) / float(steps);
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  add(std::move(p));
}

void Shape::line(Vec a, Vec b, float width) {
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // A line without length has no direction to set the width across, so it adds nothing.
  if (len <= 0) return;
  const Vec n{-dy / len * width / 2, dx / len * width / 2};
  add({a + n, b + n, b - n, a - n});
}

Shape Shape::mapped(const std::function<Vec(Vec)>& f) const {
  Shape out;
  for (const auto& p : parts_) {
    Polygon q;
    q.reserve(p.size());
    for (const Vec v : p) q.push_back(f(v));
    // Goes through add again because f may mirror the polygon and so turn its winding round.
    out.add(std::move(q));
  }
  return out;
}

Coverage::Coverage(const Shape& shape, int width, int height) {
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (const auto& p : shape.parts())
    for (const Vec v : p) {
      // Corners that are not finite must not size the box; crossings computed from them are
      // dropped below if they are not finite either.
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
      minx = std::min(minx, v.x), maxx = std::max(maxx, v.x);
      miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
    }
  x0_ = std::max(0, int(std::floor(minx)));
  y0_ = std::max(0, int(std::floor(miny)));
  w_ = std::max(0, std::min(width, int(std::ceil(maxx)) + 1) - x0_);
  h_ = std::max(0, std::min(height, int(std::ceil(maxy)) + 1) - y0_);
  cover_.assign(std::size_t(w_) * h_, 0.f);
  if (w_ == 0 || h_ == 0) return;
  std::vector<float> row(w_), steps(w_ + 1);
  std::vector<Crossing> crossings;
  for (int y = 0; y < h_; ++y) {
    std::fill(row.begin(), row.end(), 0.f);
    std::fill(steps.begin(), steps.end(), 0.f);
    for (int s = 0; s < kSubRows; ++s) {
      const float sy = float(y0_ + y) + (float(s) + 0.5f) / kSubRows;
      crossings.clear();
      for (const auto& p : shape.parts())
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
          const Vec a = p[j], b = p[i];
          // Counting a corner on the sub-row as above it lets two edges that meet there give one
          // crossing where the outline passes through, and skips level edges, which would divide
          // by zero.
          if ((a.y <= sy) == (b.y <= sy)) continue;
          const float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x) - float(x0_);
          if (!std::isfinite(x)) continue;
          crossings.push_back({x, b.y > a.y ? 1 : -1});
        }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        // Between two neighbouring crossings the winding is constant, so the whole span is either
        // inside or outside.
        if (winding != 0) add_span(crossings[i].x, crossings[i + 1].x, 1.f / kSubRows, row, steps);
      }
    }
    float run = 0;
    for (int x = 0; x < w_; ++x) {
      run += steps[x];
      // The cap takes off what rounding may add when four quarter shares are summed.
      cover_[std::size_t(y) * w_ + x] = std::min(1.f, row[x] + run);
    }
  }
}

float Coverage::at(int x, int y) const {
  x -= x0_;
  y -= y0_;
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return cover_[std::size_t(y) * w_ + x];
}

void fill(Raster& out, const Coverage& cover, const std::function<Rgb(int x, int y)>& colour, float alpha) {
  for (int y = cover.y0(); y < cover.y0() + cover.height(); ++y)
    for (int x = cover.x0(); x < cover.x0() + cover.width(); ++x)
      if (const float c = cover.at(x, y); c > 0) out.blend(x, y, colour(x, y), c * alpha);
}

void fill(Raster& out, const Shape& shape, const std::function<Rgb(int x, int y)>& colour, float alpha) {
  if (shape.empty()) return;
  fill(out, Coverage(shape, out.width(), out.height()), colour, alpha);
}

void fill(Raster& out, const Shape& shape, Rgb colour, float alpha) {
  fill(out, shape, [colour](int, int) { return colour; }, alpha);
}

}  // namespace thalvane::datagen::scene
