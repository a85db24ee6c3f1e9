// The pieces of the SDL backend: key mapping, the window, sound, the clock.
// Only this folder includes SDL.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SurfaceFit.h"
#include "platform/sdl/SdlBackend.h"

namespace thalvane::platform::sdl {

// The Key number of an SDL key (InputEvent.h); 0 for a key the game has no number for.
int key_for(SDL_Keycode sym);
Modifiers modifiers_of(std::uint16_t sdl_mod);

// Starts SDL's video; false when no window system can be reached.
bool start_video();

// A window's size in output pixels.
struct PixelSize {
  int width = 0, height = 0;
};

// Draws the game's frames into a window: the 800 x 600 surface where the
// fitting rule puts it (SurfaceFit.h), nearest-neighbour scaled, the rest
// black.
class Painter {
 public:
  virtual ~Painter() = default;
  // Shows frame and keeps it as the last frame.
  virtual void present(const Bitmap& frame) = 0;
  // Draws the last frame again in full (after an expose or a resize).
  virtual void redraw() = 0;
  virtual PixelSize output_size() const = 0;
  // The window's pixels as they now show.
  virtual Bitmap read() = 0;
  // "window surface", or the name of SDL's renderer.
  virtual std::string name() const = 0;
};

// Draws on the window's own surface, which needs no GPU driver; nullptr
// when the window has none (some video drivers draw only through GL).
// fixed_scale is the screen's, read at each frame; it outlives the painter.
std::unique_ptr<Painter> make_surface_painter(SDL_Window* window, const int& fixed_scale);
// Draws through an SDL renderer and a streaming texture; nullptr with error
// set when no renderer can be made.
std::unique_ptr<Painter> make_renderer_painter(SDL_Window* window, const int& fixed_scale, std::string& error);

// The window, the painter that fills it and the mouse cursors.
class Screen {
 public:
  Screen() = default;
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens the window; false with error set when it cannot.
  bool open(const SdlOptions& options, std::string& error);
  // Shows the surface.
  void present(const Bitmap& surface);
  // Shows the last frame again (after an expose or a resize).
  void show_again() { painter_->redraw(); }
  void set_fullscreen(bool on);
  bool is_fullscreen() const;
  // A whole scale (0: the largest that fits); the window takes its size
  // when it is not fullscreen.
  void set_scale(int scale);
  int scale() const { return fixed_scale_; }
  void set_cursor(Cursor cursor);
  // The surface point under a window point, clamped onto the surface.
  SurfacePoint to_surface(int window_x, int window_y) const;
  Bitmap read_window() { return painter_->read(); }
  std::string painter_name() const { return painter_->name(); }

 private:
  bool create_window(std::string& error);
  void size_window();
  bool create_painter(std::string& error);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::array<SDL_Cursor*, 3> cursors_{};
  int fixed_scale_ = 0;
};

// Sound from a queue on the default device: a play replaces whatever is
// still queued, so a new effect cuts off the one playing.
class Audio final : public AudioOut {
 public:
  Audio() = default;
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play_wav(const std::filesystem::path& file) override;
  void stop() override;
  void set_volume(int percent) override;
  // Opens the default device the first time it is called (a play calls it);
  // whether it is open. Silent, and says so once, when none opens.
  bool open();
  std::uint32_t queued_bytes() const;

 private:
  // The file converted to the device's format; false when it cannot be read.
  bool load(const std::filesystem::path& file, std::vector<std::uint8_t>& pcm) const;
  // The samples at the volume.
  std::vector<std::uint8_t> at_volume(const std::vector<std::uint8_t>& pcm) const;

  enum class State { untried, open, failed };
  State state_ = State::untried;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  int volume_ = 100;
};

// Real time, with waits that keep pumping the window's events (pump is
// called with the milliseconds left) so that input is queued, not lost,
// and the window is redrawn when uncovered.
class PumpingClock final : public Clock {
 public:
  PumpingClock(double speed, std::function<void(int)> pump) : speed_(speed), pump_(std::move(pump)) {}
  std::uint32_t time_of_day_ms() override { return wall_.time_of_day_ms(); }
  std::uint64_t monotonic_ms() override { return wall_.monotonic_ms(); }
  void wait(int ms) override;

 private:
  SystemClock wall_;
  double speed_;
  std::function<void(int)> pump_;
};

}  // namespace thalvane::platform::sdl
