// The SDL2 window backend: one resizable window titled "Thalvane" showing the
// 800 x 600 surface scaled to fit (SurfaceFit.h), desktop fullscreen on
// Alt+Enter and F11, keys and the mouse as InputEvents, sound through the
// default audio device, and a clock whose waits keep the window alive. The
// machine's display mode is never changed. This header names no SDL type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace thalvane::platform {

struct SdlOptions {
  bool fullscreen = false;  // start in desktop fullscreen
  int scale = 0;            // 0: the largest whole scale that fits the screen; N: N times while it fits
  double speed = 1.0;       // real waits last ms / speed; a way to hurry animations, never a rule
};

class SdlBackend : public Backend {
 public:
  // The window's pixels as they now show (letterbox included), for checks.
  virtual Bitmap read_window() = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool is_fullscreen() const = 0;
  // Whether sound can be heard; the audio device opens on first use, so this
  // may open it. Without one the game runs silent.
  virtual bool has_sound() = 0;
  // Bytes of sound waiting to be played, for checks.
  virtual std::uint32_t queued_sound_bytes() const = 0;
  // What draws the window: "window surface" or the name of SDL's renderer.
  virtual std::string painter_name() const = 0;
};

// Opens the window (the audio device opens with the first sound). nullptr
// with error set when no window can be opened. One per process.
std::unique_ptr<SdlBackend> make_sdl_backend(const SdlOptions& options, std::string& error);

}  // namespace thalvane::platform
