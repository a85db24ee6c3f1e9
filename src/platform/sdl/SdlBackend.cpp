// The SDL backend: window events become InputEvents in one queue, which the
// game reads through poll_event and wait_event, and which the clock's waits
// keep filling.
#include "platform/sdl/SdlBackend.h"

#include <set>

#include "platform/EventQueue.h"
#include "platform/core/EndRequest.h"
#include "platform/XdgDesktop.h"
#include "platform/sdl/sdl_local.h"

namespace thalvane::platform {

namespace {

// The remaining fields keep InputEvent's defaults; each caller fills in just those its kind
// carries.
InputEvent event_of(EventKind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

// Any further button, such as a side button, gives none, which push_button takes as a reason to
// drop the event.
MouseButton button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return MouseButton::left;
    case SDL_BUTTON_RIGHT: return MouseButton::right;
    case SDL_BUTTON_MIDDLE: return MouseButton::middle;
    default: return MouseButton::none;
  }
}

// SDL's video part for the lifetime of the backend; declared first, so it
// ends after everything that uses it.
struct VideoSession {
  ~VideoSession() { SDL_Quit(); }
  // Runs while the backend is being constructed, where no error can be returned, so the result is
  // kept for open() to report.
  bool started = sdl::start_video();
};

class SdlBackendImpl final : public SdlBackend {
 public:
  // A speed of zero or less becomes 1.0, since the clock divides by it: at speed 2 a wait of 100
  // ms takes 50. The clock's waits come back into pump(), so events arriving during an animation
  // join the same queue.
  explicit SdlBackendImpl(double speed) : clock_(speed > 0 ? speed : 1.0, [this](int ms) { pump(ms); }) {}

  bool open(const SdlOptions& options, std::string& error);

  bool poll_event(InputEvent& event) override;
  bool wait_event(InputEvent& event, int timeout_ms) override;
  void present(const Bitmap& surface) override { screen_.present(surface); }
  void set_cursor(Cursor cursor) override { screen_.set_cursor(cursor); }
  void set_text_input(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
  bool key_is_down(int key) override { return queue_.key_is_down(key); }
  Clock& clock() override { return clock_; }
  // audio_ is null until open() has succeeded; make_sdl_backend hands out no backend before that.
  AudioOut& audio() override { return *audio_; }
  DesktopServices& desktop() override { return desktop_; }
  bool is_headless() const override { return false; }
  WindowShape window_shape() const override { return {screen_.scale(), screen_.is_fullscreen()}; }
  // Fullscreen is set first because set_scale resizes the window only when it is not fullscreen.
  // In the other order, leaving fullscreen with a new scale would skip the resize.
  void set_window_shape(const WindowShape& shape) override {
    screen_.set_fullscreen(shape.fullscreen);
    screen_.set_scale(shape.scale);
  }

  Bitmap read_window() override { return screen_.read_window(); }
  void set_fullscreen(bool on) override { screen_.set_fullscreen(on); }
  bool is_fullscreen() const override { return screen_.is_fullscreen(); }
  bool has_sound() override { return audio_->open(); }
  std::uint32_t queued_sound_bytes() const override { return audio_->queued_bytes(); }
  std::string painter_name() const override { return screen_.painter_name(); }

 private:
  // Waits up to timeout_ms for window events and handles all that came.
  void pump(int timeout_ms);
  void handle(const SDL_Event& event);
  void handle_window(const SDL_WindowEvent& event);
  void handle_key(const SDL_KeyboardEvent& event);
  void push_text(const char* text);
  void push_button(const SDL_MouseButtonEvent& event);
  void push_wheel(const SDL_MouseWheelEvent& event);
  void push_mouse(EventKind kind, int window_x, int window_y, MouseButton button = MouseButton::none, int wheel = 0);

  VideoSession video_;
  // Before the screen, so that at the end the window goes at once and the
  // sound device, which waits for its last buffers, closes after it.
  std::unique_ptr<sdl::Audio> audio_;
  sdl::Screen screen_;
  sdl::PumpingClock clock_;
  XdgDesktop desktop_{clock_};  // its programs start while the window stays alive
  EventQueue queue_{clock_};
  std::set<int> swallowed_keys_;  // pressed for the window itself (fullscreen); their releases are dropped too
};

bool SdlBackendImpl::open(const SdlOptions& options, std::string& error) {
  if (!video_.started) {
    error = std::string("cannot start the window system: ") + SDL_GetError();
    return false;
  }
  if (!screen_.open(options, error)) return false;
  SDL_StopTextInput();  // on until an edit asks for it
  // This opens no device yet: that waits for the first play or has_sound().
  audio_ = std::make_unique<sdl::Audio>();
  return true;
}

bool SdlBackendImpl::poll_event(InputEvent& event) {
  // Events queued during earlier waits are handed out before SDL is asked for more, which keeps
  // them in order. pump(0) does not block.
  if (queue_.empty()) pump(0);
  return queue_.pop(event);
}

// Waits in real time, not divided by the clock's speed. A pump may end early without queueing
// anything, for instance after a redraw, so the loop goes on with what is left: with a timeout of
// 50 and an expose after 20 ms, the next pump gets 30. Zero or a negative timeout skips the loop,
// and poll_event still looks once.
bool SdlBackendImpl::wait_event(InputEvent& event, int timeout_ms) {
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeout_ms > 0 ? timeout_ms : 0);
  for (Uint64 now = SDL_GetTicks64(); queue_.empty() && now < deadline; now = SDL_GetTicks64()) {
    pump(static_cast<int>(deadline - now));
  }
  return poll_event(event);
}

void SdlBackendImpl::pump(int timeout_ms) {
  SDL_Event event;
  // Blocks only for the first event; whatever else is pending is then drained without waiting. It
  // can return well before timeout_ms, so callers that need the full time must loop.
  if (!SDL_WaitEventTimeout(&event, timeout_ms)) return;
  handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

void SdlBackendImpl::handle(const SDL_Event& event) {
  switch (event.type) {
    // Closing the window is only a request that the game answers from its queue, while termination
    // by the system goes past the queue to request_end().
    case SDL_QUIT: queue_.push(event_of(EventKind::close_requested)); break;
    case SDL_APP_TERMINATING: request_end(); break;
    case SDL_WINDOWEVENT: handle_window(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_TEXTINPUT: push_text(event.text.text); break;
    case SDL_MOUSEMOTION: push_mouse(EventKind::mouse_move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: push_button(event.button); break;
    case SDL_MOUSEWHEEL: push_wheel(event.wheel); break;
    default: break;
  }
}

// Redraws happen here at once and queue nothing, so the window is repainted even while the game is
// inside a clock wait.
void SdlBackendImpl::handle_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: screen_.show_again(); break;
    default: break;
  }
}

void SdlBackendImpl::handle_key(const SDL_KeyboardEvent& event) {
  const int key = sdl::key_for(event.keysym.sym);
  if (key == 0) return;
  const Modifiers modifiers = sdl::modifiers_of(event.keysym.mod);
  if (event.type == SDL_KEYDOWN && (key == KEY_F11 || (key == KEY_ENTER && modifiers.alt))) {
    // A held key sends repeats, which must not flip the window back and forth. They are still
    // swallowed below.
    if (!event.repeat) screen_.set_fullscreen(!screen_.is_fullscreen());
    swallowed_keys_.insert(key);
    return;
  }
  // Looks at the remembered key, not the modifiers: if Alt is let go before Enter, the release of
  // Enter no longer carries Alt but must still be dropped, or the game would see a key_up without
  // its key_down.
  if (event.type == SDL_KEYUP && swallowed_keys_.erase(key) > 0) return;
  // Repeats of ordinary keys are not filtered and reach the game as further key_down events.
  InputEvent pressed = event_of(event.type == SDL_KEYDOWN ? EventKind::key_down : EventKind::key_up);
  pressed.key = key;
  pressed.modifiers = modifiers;
  queue_.push(pressed);
}

// Text comes in addition to the key events for the same keystroke, and only while set_text_input
// has it switched on.
void SdlBackendImpl::push_text(const char* text) {
  InputEvent typed = event_of(EventKind::text);
  typed.text = text;
  queue_.push(typed);
}

void SdlBackendImpl::push_button(const SDL_MouseButtonEvent& event) {
  const MouseButton button = button_of(event.button);
  if (button == MouseButton::none) return;
  push_mouse(event.type == SDL_MOUSEBUTTONDOWN ? EventKind::mouse_down : EventKind::mouse_up, event.x, event.y, button);
}

void SdlBackendImpl::push_wheel(const SDL_MouseWheelEvent& event) {
  // Makes a positive value mean rolling away from the user whatever the system's scroll direction:
  // a flipped event with y = -1 gives 1.
  const int away = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
  // A purely sideways scroll has y = 0 and is dropped.
  if (away == 0) return;
  int x = 0, y = 0;
  // The position is asked of SDL, in window points like those of the other mouse events, so
  // push_mouse can convert it the same way.
  SDL_GetMouseState(&x, &y);
  push_mouse(EventKind::mouse_wheel, x, y, MouseButton::none, away);
}

void SdlBackendImpl::push_mouse(EventKind kind, int window_x, int window_y, MouseButton button, int wheel) {
  const SurfacePoint at = screen_.to_surface(window_x, window_y);
  InputEvent mouse = event_of(kind);
  mouse.x = at.x;
  mouse.y = at.y;
  mouse.button = button;
  mouse.wheel = wheel;
  // SDL's mouse events carry no modifiers, unlike its key events, so the keyboard's state at the
  // time of handling is used.
  mouse.modifiers = sdl::modifiers_of(static_cast<std::uint16_t>(SDL_GetModState()));
  queue_.push(mouse);
}

}  // namespace

std::unique_ptr<SdlBackend> make_sdl_backend(const SdlOptions& options, std::string& error) {
  auto backend = std::make_unique<SdlBackendImpl>(options.speed);
  // On failure the half-opened backend is destroyed on return, which also shuts SDL down. The
  // message is already copied into error by then.
  if (!backend->open(options, error)) return nullptr;
  return backend;
}

}  // namespace thalvane::platform
