// The window: sized to a whole multiple of the surface that fits the
// screen, filled by a painter, with the game's three cursors.
#include <algorithm>
#include <cassert>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

Screen::~Screen() {
  for (SDL_Cursor* cursor : cursors_) {
    if (cursor) SDL_FreeCursor(cursor);
  }
  painter_.reset();  // its renderer or surface goes before the window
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

// The window's own surface, unless the player has asked SDL for a renderer
// (SDL_RENDER_DRIVER): a renderer on GL loads the GPU driver (under a
// software GL the whole of a compiler), which takes longer than the rest of
// the start, to scale one 800 x 600 picture.
bool Screen::create_painter(std::string& error) {
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) painter_ = make_surface_painter(window_, fixed_scale_);
  if (!painter_) painter_ = make_renderer_painter(window_, fixed_scale_, error);
  return painter_ != nullptr;
}

bool Screen::open(const SdlOptions& options, std::string& error) {
  fixed_scale_ = options.scale;
  if (!create_window(error) || !create_painter(error)) return false;
  cursors_ = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR),
              SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  if (options.fullscreen) set_fullscreen(true);
  SDL_ShowWindow(window_);
  return true;
}

void Screen::present(const Bitmap& surface) {
  assert(surface.width() == kSurfaceWidth && surface.height() == kSurfaceHeight);
  painter_->present(surface);
}

void Screen::set_fullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

bool Screen::is_fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Screen::set_cursor(Cursor cursor) {
  SDL_Cursor* chosen = cursors_[static_cast<std::size_t>(cursor)];
  if (chosen) SDL_SetCursor(chosen);
}

SurfacePoint Screen::to_surface(int window_x, int window_y) const {
  int window_width = 1, window_height = 1;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const PixelSize output = painter_->output_size();
  // Window points and output pixels differ on screens that scale windows.
  const int x = window_width > 0 ? window_x * output.width / window_width : window_x;
  const int y = window_height > 0 ? window_y * output.height / window_height : window_y;
  return output_to_surface(fit_surface(output.width, output.height, fixed_scale_), x, y);
}

}  // namespace thalvane::platform::sdl
