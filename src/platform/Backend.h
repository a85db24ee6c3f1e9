// What a backend offers the toolkit: the input event queue, showing the
// 800 x 600 surface, the cursor, text input, sound, the clock and the
// desktop's services. Two backends exist: SDL2 (a real window) and headless
// (no window, a virtual clock, input from a script or a callback, desktop
// requests only recorded). Nothing above the platform layer sees which one
// runs.
#pragma once

#include <memory>

#include "platform/AudioOut.h"
#include "platform/DesktopServices.h"
#include "platform/InputEvent.h"
#include "platform/core/Clock.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::platform {

constexpr int kSurfaceWidth = 800;
constexpr int kSurfaceHeight = 600;

enum class Cursor : std::uint8_t { arrow, cross, hand };

// How the window shows the surface (SurfaceFit.h).
struct WindowShape {
  int scale = 0;  // 0: the largest whole scale that fits the screen; N: N times while it fits
  bool fullscreen = false;
  friend bool operator==(const WindowShape&, const WindowShape&) = default;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The next input event, false when none is pending. Never blocks.
  virtual bool poll_event(InputEvent& event) = 0;
  // Waits for input up to timeout_ms (on the backend's clock); false when
  // none came. The headless backend advances its virtual clock instead.
  virtual bool wait_event(InputEvent& event, int timeout_ms) = 0;
  // Shows the surface (800 x 600) as it now is.
  virtual void present(const Bitmap& surface) = 0;
  virtual void set_cursor(Cursor cursor) = 0;
  // Text input (an edit has the focus) on or off.
  virtual void set_text_input(bool on) = 0;
  // Whether a key is held down now: a key_down of it and no key_up since
  // have been taken from the queue. No input of its own, only what the
  // events already handed to the game say (the battle window asks for F4).
  virtual bool key_is_down(int key) = 0;
  virtual Clock& clock() = 0;
  virtual AudioOut& audio() = 0;
  // Opening documents and handing messages to the mail program.
  virtual DesktopServices& desktop() = 0;
  virtual bool is_headless() const = 0;
  // The window's shape now (the player may have toggled fullscreen with
  // F11), and a new one; the headless backend only remembers it.
  virtual WindowShape window_shape() const = 0;
  virtual void set_window_shape(const WindowShape& shape) = 0;
};

}  // namespace thalvane::platform
