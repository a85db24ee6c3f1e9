// The window: sized to a whole multiple of the surface that fits the
// screen, the frame drawn centred and letterboxed with nearest filtering.
#include <algorithm>
#include <cassert>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

Screen::~Screen() {
  for (SDL_Cursor* cursor : cursors_) {
    if (cursor) SDL_FreeCursor(cursor);
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Screen::create_window(std::string& error) {
  window_ = SDL_CreateWindow("Thalvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSurfaceWidth,
                             kSurfaceHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  size_window();
  SDL_SetWindowMinimumSize(window_, kSurfaceWidth / 2, kSurfaceHeight / 2);
  return true;
}

// The window at the fixed scale, or at the largest whole one that fits
// the screen's usable area, but never larger than that area.
void Screen::size_window() {
  SDL_Rect usable{0, 0, kSurfaceWidth, kSurfaceHeight};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable);
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);  // stays 0 where unknown
  const int fitting = whole_scale_for(usable.w - left - right, usable.h - top - bottom);
  const int scale = fixed_scale_ > 0 ? std::min(fixed_scale_, fitting) : fitting;
  SDL_SetWindowSize(window_, kSurfaceWidth * scale, kSurfaceHeight * scale);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Screen::set_scale(int scale) {
  fixed_scale_ = scale;
  if (!is_fullscreen()) size_window();
  show_again();
}

bool Screen::open(const SdlOptions& options, std::string& error) {
  fixed_scale_ = options.scale;
  if (!create_window(error)) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSurfaceWidth,
                                 kSurfaceHeight);
  }
  if (!texture_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  cursors_ = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  if (options.fullscreen) set_fullscreen(true);
  SDL_ShowWindow(window_);
  return true;
}

ShownRect Screen::shown() const {
  int width = kSurfaceWidth, height = kSurfaceHeight;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return fit_surface(width, height, fixed_scale_);
}

void Screen::draw_frame() {
  // The renderer learns of size changes from window events, which going
  // fullscreen does not always send: the viewport is set to the whole
  // output every frame.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!has_frame_) return;
  const ShownRect rect = shown();
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

void Screen::present(const Bitmap& surface) {
  assert(surface.width() == kSurfaceWidth && surface.height() == kSurfaceHeight);
  SDL_UpdateTexture(texture_, nullptr, surface.data(), kSurfaceWidth * 4);
  has_frame_ = true;
  show_again();
}

void Screen::show_again() {
  draw_frame();
  SDL_RenderPresent(renderer_);
}

void Screen::set_fullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

bool Screen::is_fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Screen::set_cursor(Cursor cursor) {
  SDL_Cursor* chosen = cursors_[static_cast<std::size_t>(cursor)];
  if (chosen) SDL_SetCursor(chosen);
}

SurfacePoint Screen::to_surface(int window_x, int window_y) const {
  int window_width = 1, window_height = 1, output_width = 1, output_height = 1;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  // Window points and output pixels differ on screens that scale windows.
  const int x = window_width > 0 ? window_x * output_width / window_width : window_x;
  const int y = window_height > 0 ? window_y * output_height / window_height : window_y;
  return output_to_surface(shown(), x, y);
}

Bitmap Screen::read_window() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap pixels(width, height, colors::black);
  draw_frame();
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  SDL_RenderPresent(renderer_);
  return pixels;
}

}  // namespace thalvane::platform::sdl
