// Frames on the window's own surface, scaled by SDL's blitter: no GPU
// driver is loaded. Only the rows that changed since the last frame are
// drawn and sent to the window system, so that a progress bar's step or a
// moved cursor costs a strip of the window, not all of it.
#include <algorithm>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

namespace {

// Rows [first, end) of the surface.
struct RowSpan {
  int first = 0, end = 0;
  bool empty() const { return first >= end; }
};

RowSpan changed_rows(const Bitmap& before, const Bitmap& after) {
  const auto same = [&](int y) { return std::equal(before.row(y), before.row(y) + kSurfaceWidth, after.row(y)); };
  RowSpan rows{0, kSurfaceHeight};
  while (!rows.empty() && same(rows.first)) ++rows.first;
  while (!rows.empty() && same(rows.end - 1)) --rows.end;
  return rows;
}

class SurfacePainter final : public Painter {
 public:
  SurfacePainter(SDL_Window* window, const int& fixed_scale);
  ~SurfacePainter() override { SDL_FreeSurface(frame_view_); }
  SurfacePainter(const SurfacePainter&) = delete;
  SurfacePainter& operator=(const SurfacePainter&) = delete;

  bool usable() const { return frame_view_ != nullptr; }
  void present(const Bitmap& frame) override;
  void redraw() override;
  PixelSize output_size() const override;
  Bitmap read() override;
  std::string name() const override { return "window surface"; }

 private:
  // Whether target is the surface last drawn in full, at the size it had:
  // SDL makes a new one when the window's size changes.
  bool drawn_on(const SDL_Surface* target) const;
  void draw_all(SDL_Surface* target);
  void draw_rows(SDL_Surface* target, RowSpan rows);

  SDL_Window* window_;
  const int& fixed_scale_;  // the screen's
  Bitmap last_{kSurfaceWidth, kSurfaceHeight, colors::black};
  SDL_Surface* frame_view_;  // last_'s pixels as an SDL surface, for the blitter
  bool has_frame_ = false;
  const SDL_Surface* drawn_ = nullptr;
  PixelSize drawn_size_;
};

SurfacePainter::SurfacePainter(SDL_Window* window, const int& fixed_scale)
    : window_(window), fixed_scale_(fixed_scale),
      frame_view_(SDL_CreateRGBSurfaceWithFormatFrom(last_.data(), kSurfaceWidth, kSurfaceHeight, 32,
                                                     kSurfaceWidth * 4, SDL_PIXELFORMAT_RGB888)) {}

void SurfacePainter::present(const Bitmap& frame) {
  const RowSpan rows = has_frame_ ? changed_rows(last_, frame) : RowSpan{0, kSurfaceHeight};
  const std::size_t from = static_cast<std::size_t>(rows.first) * kSurfaceWidth;
  const std::size_t to = static_cast<std::size_t>(rows.end) * kSurfaceWidth;
  std::copy(frame.data() + from, frame.data() + to, last_.data() + from);
  has_frame_ = true;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  // A surface shrunk by a fraction maps rows differently in a strip than in
  // the whole picture.
  const bool whole_scale = fit_surface(target->w, target->h, fixed_scale_).width >= kSurfaceWidth;
  if (!drawn_on(target) || !whole_scale) return draw_all(target);
  if (!rows.empty()) draw_rows(target, rows);
}

void SurfacePainter::redraw() {
  if (SDL_Surface* target = SDL_GetWindowSurface(window_)) draw_all(target);
}

bool SurfacePainter::drawn_on(const SDL_Surface* target) const {
  return target == drawn_ && target->w == drawn_size_.width && target->h == drawn_size_.height;
}

void SurfacePainter::draw_all(SDL_Surface* target) {
  const ShownRect shown = fit_surface(target->w, target->h, fixed_scale_);
  if (!has_frame_ || shown.width < target->w || shown.height < target->h) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  }
  SDL_Rect to{shown.x, shown.y, shown.width, shown.height};
  if (has_frame_) SDL_BlitScaled(frame_view_, nullptr, target, &to);
  SDL_UpdateWindowSurface(window_);
  drawn_ = target;
  drawn_size_ = {target->w, target->h};
}

void SurfacePainter::draw_rows(SDL_Surface* target, RowSpan rows) {
  const ShownRect shown = fit_surface(target->w, target->h, fixed_scale_);
  const int scale = shown.width / kSurfaceWidth;
  SDL_Rect from{0, rows.first, kSurfaceWidth, rows.end - rows.first};
  SDL_Rect to{shown.x, shown.y + rows.first * scale, shown.width, from.h * scale};
  const SDL_Rect strip = to;  // the blit may clip its own copy
  SDL_BlitScaled(frame_view_, &from, target, &to);
  SDL_UpdateWindowSurfaceRects(window_, &strip, 1);
}

PixelSize SurfacePainter::output_size() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return size;
}

Bitmap SurfacePainter::read() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return Bitmap(1, 1, colors::black);
  if (!drawn_on(target)) draw_all(target);
  Bitmap pixels(target->w, target->h, colors::black);
  SDL_ConvertPixels(target->w, target->h, target->format->format, target->pixels, target->pitch,
                    SDL_PIXELFORMAT_ARGB8888, pixels.data(), target->w * 4);
  return pixels;
}

}  // namespace

std::unique_ptr<Painter> make_surface_painter(SDL_Window* window, const int& fixed_scale) {
  if (!SDL_GetWindowSurface(window)) return nullptr;
  auto painter = std::make_unique<SurfacePainter>(window, fixed_scale);
  if (!painter->usable()) return nullptr;
  return painter;
}

}  // namespace thalvane::platform::sdl
