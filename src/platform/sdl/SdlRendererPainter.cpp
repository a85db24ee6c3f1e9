// Frames through an SDL renderer: the frame goes into a streaming texture,
// which is drawn centred and letterboxed with nearest filtering.
#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

namespace {

// Owns the renderer and the texture, but not the window. The texture holds the last frame, so a
// redraw needs no bitmap from the game.
class RendererPainter final : public Painter {
 public:
  RendererPainter(SDL_Renderer* renderer, SDL_Texture* texture, const int& fixed_scale)
      : renderer_(renderer), texture_(texture), fixed_scale_(fixed_scale) {}
  ~RendererPainter() override;
  RendererPainter(const RendererPainter&) = delete;
  RendererPainter& operator=(const RendererPainter&) = delete;

  void present(const Bitmap& frame) override;
  void redraw() override;
  PixelSize output_size() const override;
  Bitmap read() override;
  std::string name() const override;

 private:
  void draw_frame();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  const int& fixed_scale_;  // the screen's
  // Until the first present the texture has no picture, and draw_frame shows plain black.
  bool has_frame_ = false;
};

// The texture goes first: destroying a renderer frees its textures too, so the other order would
// free this one twice.
RendererPainter::~RendererPainter() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void RendererPainter::draw_frame() {
  // The renderer learns of size changes from window events, which going
  // fullscreen does not always send: the viewport is set to the whole
  // output every frame.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the whole output, not just the bars, because the back buffer's contents are undefined
  // after a present.
  SDL_RenderClear(renderer_);
  if (!has_frame_) return;
  const PixelSize output = output_size();
  const ShownRect rect = fit_surface(output.width, output.height, fixed_scale_);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

void RendererPainter::present(const Bitmap& frame) {
  // The last argument is the bytes per row, 800 * 4 = 3200, so the frame must have exactly the
  // surface's size.
  SDL_UpdateTexture(texture_, nullptr, frame.data(), kSurfaceWidth * 4);
  has_frame_ = true;
  redraw();
}

void RendererPainter::redraw() {
  draw_frame();
  SDL_RenderPresent(renderer_);
}

PixelSize RendererPainter::output_size() const {
  // The surface's size stands in should the query fail.
  PixelSize size{kSurfaceWidth, kSurfaceHeight};
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

Bitmap RendererPainter::read() {
  const PixelSize output = output_size();
  Bitmap pixels(output.width, output.height, colors::black);
  // Drawn anew and read before SDL_RenderPresent, after which the back buffer could no longer be
  // relied on.
  draw_frame();
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), output.width * 4);
  SDL_RenderPresent(renderer_);
  return pixels;
}

std::string RendererPainter::name() const {
  // Zeroed, so that a failed query leaves name null and the fallback is used.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "renderer";
}

}  // namespace

std::unique_ptr<Painter> make_renderer_painter(SDL_Window* window, const int& fixed_scale, std::string& error) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                      kSurfaceWidth, kSurfaceHeight)
                                  : nullptr;
  // Covers both failures, as the texture is also null without a renderer. The error is copied
  // before the cleanup, which might change SDL's message.
  if (!texture) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // From here the painter owns both handles.
  return std::make_unique<RendererPainter>(renderer, texture, fixed_scale);
}

}  // namespace thalvane::platform::sdl
