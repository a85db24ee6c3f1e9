// The pieces of the SDL backend: key mapping, the window, sound, the clock.
// Only this folder includes SDL.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/SurfaceFit.h"
#include "platform/sdl/SdlBackend.h"

namespace thalvane::platform::sdl {

// The Key number of an SDL key (InputEvent.h); 0 for a key the game has no number for.
int key_for(SDL_Keycode sym);
Modifiers modifiers_of(std::uint16_t sdl_mod);

// The window, its renderer and the streaming texture holding the last frame.
class Screen {
 public:
  Screen() = default;
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens the window; false with error set when it cannot.
  bool open(const SdlOptions& options, std::string& error);
  // Uploads the surface and shows it.
  void present(const Bitmap& surface);
  // Shows the last frame again (after an expose or a resize).
  void show_again();
  void set_fullscreen(bool on);
  bool is_fullscreen() const;
  // A whole scale (0: the largest that fits); the window takes its size
  // when it is not fullscreen.
  void set_scale(int scale);
  int scale() const { return fixed_scale_; }
  void set_cursor(Cursor cursor);
  // The surface point under a window point, clamped onto the surface.
  SurfacePoint to_surface(int window_x, int window_y) const;
  Bitmap read_window();

 private:
  bool create_window(std::string& error);
  void size_window();
  ShownRect shown() const;
  void draw_frame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::array<SDL_Cursor*, 3> cursors_{};
  int fixed_scale_ = 0;
  bool has_frame_ = false;
};

// Sound from a queue on the default device: a play replaces whatever is
// still queued, so a new effect cuts off the one playing.
class Audio final : public AudioOut {
 public:
  // Opens the default device; silent (and says so once) when none opens.
  Audio();
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play_wav(const std::filesystem::path& file) override;
  void stop() override;
  void set_volume(int percent) override;
  bool is_open() const { return device_ != 0; }
  std::uint32_t queued_bytes() const;

 private:
  // The file converted to the device's format; false when it cannot be read.
  bool load(const std::filesystem::path& file, std::vector<std::uint8_t>& pcm) const;
  // The samples at the volume.
  std::vector<std::uint8_t> at_volume(const std::vector<std::uint8_t>& pcm) const;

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
