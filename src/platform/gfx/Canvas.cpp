// The canvas state and its pen and brush shapes: rectangles, ellipses,
// lines and pixels. Every shape decides for each pixel once whether it is
// edge, inside or outside, so not-xor shapes never touch a pixel twice.
#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace thalvane::platform {
namespace {

// The pixel after writing colour onto old in mode.
std::uint32_t apply_mode(std::uint32_t old, std::uint32_t colour, PenMode mode) {
  if (mode == PenMode::copy) return colour;
  return (~(colour ^ old) & 0x00FFFFFFu) | 0xFF000000u;  // not-xor on red, green and blue
}

// Paints the pixels of a convex shape in the area: those that lie inside
// and have an outside pixel at distance thickness along an axis are edge,
// the other inside pixels are inner (left alone when inner is nullopt).
template <class Inside>
void paint_shape(Bitmap& target, Rect area, int thickness, const Inside& inside, std::uint32_t edge,
                 std::optional<std::uint32_t> inner, PenMode mode) {
  for (int y = area.y1; y < area.y2; ++y) {
    std::uint32_t* row = target.row(y);
    for (int x = area.x1; x < area.x2; ++x) {
      if (!inside(x, y)) continue;
      const bool is_edge = !inside(x - thickness, y) || !inside(x + thickness, y) || !inside(x, y - thickness) ||
                           !inside(x, y + thickness);
      if (is_edge) {
        row[x] = apply_mode(row[x], edge, mode);
      } else if (inner) {
        row[x] = apply_mode(row[x], *inner, mode);
      }
    }
  }
}

// A shape outlined with the pen and filled with the brush, both in the pen mode.
template <class Inside>
void paint_pen_shape(Bitmap& target, Rect area, const Pen& pen, const Brush& brush, const Inside& inside) {
  std::optional<std::uint32_t> inner;
  if (brush.style == BrushStyle::solid) inner = brush.color.pixel();
  paint_shape(target, area, std::max(1, pen.width), inside, pen.color.pixel(), inner, pen.mode);
}

// r with its corners ordered, as the desktop takes a rectangle drawn backwards.
Rect ordered(Rect r) {
  if (r.x2 < r.x1) std::swap(r.x1, r.x2);
  if (r.y2 < r.y1) std::swap(r.y1, r.y2);
  return r;
}

// Whether pixel (x, y) has its centre inside the ellipse touching the sides of r.
struct InsideEllipse {
  Rect r;
  bool operator()(int x, int y) const {
    const std::int64_t w = r.width(), h = r.height();
    const std::int64_t dx = 2 * std::int64_t(x - r.x1) + 1 - w;  // twice the distance to the centre
    const std::int64_t dy = 2 * std::int64_t(y - r.y1) + 1 - h;
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
  }
};

struct InsideRect {
  Rect r;
  bool operator()(int x, int y) const { return r.contains(x, y); }
};

// Bresenham's walk from from towards to: every pixel once, to left out.
std::vector<Point> line_points(Point from, Point to) {
  std::vector<Point> points;
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (Point p = from; p != to;) {
    points.push_back(p);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
  return points;
}

// The pixels of bounds a shape covers.
struct CoverMask {
  Rect bounds;
  std::vector<std::uint8_t> cells;
  bool covers(int x, int y) const { return cells[std::size_t(y - bounds.y1) * bounds.width() + (x - bounds.x1)] != 0; }
};

// The union of width x width squares around the points, within area, so
// that a wide line can be painted one pixel at a time.
CoverMask wide_line_mask(const std::vector<Point>& points, int width, Rect area) {
  const int before = (width - 1) / 2, after = width / 2 + 1;
  CoverMask mask{area, {}};
  if (!points.empty()) {
    Rect all{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point p : points) all = {std::min(all.x1, p.x), std::min(all.y1, p.y), std::max(all.x2, p.x), std::max(all.y2, p.y)};
    mask.bounds = Rect{all.x1 - before, all.y1 - before, all.x2 + after, all.y2 + after}.intersect(area);
  }
  if (mask.bounds.empty()) return {Rect{}, {}};
  mask.cells.assign(std::size_t(mask.bounds.width()) * mask.bounds.height(), 0);
  for (const Point p : points) {
    const Rect stamp = Rect{p.x - before, p.y - before, p.x + after, p.y + after}.intersect(mask.bounds);
    for (int y = stamp.y1; y < stamp.y2; ++y)
      for (int x = stamp.x1; x < stamp.x2; ++x) mask.cells[std::size_t(y - mask.bounds.y1) * mask.bounds.width() + (x - mask.bounds.x1)] = 1;
  }
  return mask;
}

}  // namespace

Rect Canvas::visible_area() const {
  const Rect whole{0, 0, target_.width(), target_.height()};
  return clip_ ? whole.intersect(*clip_) : whole;
}

void Canvas::fill_rect(Rect r) {
  if (brush.style == BrushStyle::clear) return;
  const Rect area = r.intersect(visible_area());
  if (area.empty()) return;
  const std::uint32_t colour = brush.color.pixel();
  for (int y = area.y1; y < area.y2; ++y) std::fill(target_.row(y) + area.x1, target_.row(y) + area.x2, colour);
}

void Canvas::frame_rect(Rect r) {
  if (brush.style == BrushStyle::clear) return;
  paint_shape(target_, r.intersect(visible_area()), 1, InsideRect{r}, brush.color.pixel(), std::nullopt, PenMode::copy);
}

void Canvas::rectangle(Rect r) {
  r = ordered(r);
  paint_pen_shape(target_, r.intersect(visible_area()), pen, brush, InsideRect{r});
}

void Canvas::ellipse(Rect r) {
  r = ordered(r);
  paint_pen_shape(target_, r.intersect(visible_area()), pen, brush, InsideEllipse{r});
}

void Canvas::plot_pen(int x, int y) {
  if (!visible_area().contains(x, y)) return;
  std::uint32_t& p = target_.row(y)[x];
  p = apply_mode(p, pen.color.pixel(), pen.mode);
}

void Canvas::line_to(int x, int y) {
  const std::vector<Point> points = line_points(pen_position_, {x, y});
  pen_position_ = {x, y};
  if (pen.width <= 1) {
    for (const Point p : points) plot_pen(p.x, p.y);
    return;
  }
  const CoverMask mask = wide_line_mask(points, pen.width, visible_area());
  for (int yy = mask.bounds.y1; yy < mask.bounds.y2; ++yy)
    for (int xx = mask.bounds.x1; xx < mask.bounds.x2; ++xx)
      if (mask.covers(xx, yy)) plot_pen(xx, yy);
}

Color Canvas::pixel(int x, int y) const {
  return target_.contains(x, y) ? target_.color_at(x, y) : colors::black;
}

void Canvas::set_pixel(int x, int y, Color color) {
  if (visible_area().contains(x, y)) target_.set(x, y, color.pixel());
}

Color default_transparent_color(const Bitmap& picture) {
  return picture.empty() ? colors::white : picture.color_at(0, picture.height() - 1);
}

}  // namespace thalvane::platform
