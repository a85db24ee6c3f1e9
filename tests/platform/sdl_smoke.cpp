// The window smoke test: opens the SDL window, presents a test pattern and
// reads the window's pixels back (scale and letterbox), sends window-system
// events through the backend (mouse mapping, keys, fullscreen, close, a
// close during a pause), and plays sound when a device is there. Exit 0 when every check held, 77 when
// told to skip.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SurfaceFit.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Ui.h"

namespace {

using namespace thalvane::platform;

// Drives a real SDL window through the backend and counts the checks that do not hold; the count
// decides the exit status, so one failure does not hide the later ones. main() presents one
// pattern, and the window checks read it back after each change of size. Input checks push SDL
// events into the queue and compare what the backend makes of them. The checks share one window
// and run in a fixed order: the pattern has to be read before the pause check runs a form of its
// own on the same backend, and the mouse check uses the size the resizing check leaves.
int failures = 0;

void check(bool held, const std::string& what) {
  if (held) return;
  std::fprintf(stderr, "sdl_window_smoke: FAILED: %s\n", what.c_str());
  ++failures;
}

// Quadrants red, lime, blue, yellow; a white pixel in the top-left corner.
Bitmap test_pattern() {
  Bitmap surface(kSurfaceWidth, kSurfaceHeight, colors::black);
  const Color quadrant[] = {colors::red, colors::lime, colors::blue, colors::yellow};
  for (int y = 0; y < kSurfaceHeight; ++y) {
    // The two comparisons form an index from 0 to 3: x = 500, y = 100 gives 0 + 1, lime, and x =
    // 100, y = 400 gives 2 + 0, blue.
    for (int x = 0; x < kSurfaceWidth; ++x) surface.set(x, y, quadrant[(y >= 300) * 2 + (x >= 400)].pixel());
  }
  // One pixel in the corner shows whether the surface starts exactly where the rule says, which
  // the large quadrants could not tell.
  surface.set(0, 0, colors::white.pixel());
  return surface;
}

std::string show(Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The window shows the pattern at the rectangle the scaling rule gives.
void check_window_shows_pattern(SdlBackend& backend, const std::string& when) {
  const Bitmap window = backend.read_window();
  const ShownRect shown = fit_surface(window.width(), window.height());
  // Whole division, so a shrunk surface has scale 0: 600 pixels shown for 800 give 0, and 1600
  // give 2.
  const int scale = shown.width / kSurfaceWidth;
  struct Probe { int x, y; Color expected; };
  // The probes sit on the outermost pixels and on both sides of the centre, where an error of one
  // pixel changes the colour. The first one steps right past the white corner, which at scale 2
  // covers two columns, so x + 2 is the first red one.
  std::vector<Probe> probes = {
      {shown.x + std::max(scale, 2), shown.y, colors::red},
      {shown.x + shown.width - 1, shown.y, colors::lime},
      {shown.x, shown.y + shown.height - 1, colors::blue},
      {shown.x + shown.width - 1, shown.y + shown.height - 1, colors::yellow},
      {shown.x + shown.width / 2 - 1, shown.y + shown.height / 2 - 1, colors::red},
      {shown.x + shown.width / 2, shown.y + shown.height / 2, colors::yellow},
  };
  if (scale >= 1) probes.push_back({shown.x, shown.y, colors::white});  // a shrunk surface may drop the one pixel
  for (const auto& p : probes) {
    const Color got = window.color_at(p.x, p.y);
    check(got == p.expected, when + ": pixel " + std::to_string(p.x) + "," + std::to_string(p.y) + " is " + show(got) +
                                 ", not " + show(p.expected));
  }
  // A window with no bar on the left has no pixel there to read, hence the condition.
  if (shown.x > 0) check(window.color_at(shown.x - 1, shown.y) == colors::black, when + ": no letterbox on the left");
  std::printf("sdl_window_smoke: %s: window %dx%d, surface at %d,%d scale %d\n", when.c_str(), window.width(),
              window.height(), shown.x, shown.y, scale);
}

SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  // SDL keeps the state apart from the type, so the two are set to agree. Fields not set here stay
  // zero.
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// The events the backend makes of sent; each must be stamped with the
// clock's time between the sending and its being taken.
std::vector<InputEvent> events_after(SdlBackend& backend, std::vector<SDL_Event> sent) {
  InputEvent e;
  // Empties the queue first, so that leftovers are neither counted as answers nor measured against
  // the starting time below.
  while (backend.poll_event(e)) {
  }  // what earlier waits collected
  const std::uint64_t before = backend.clock().monotonic_ms();
  for (auto& e : sent) SDL_PushEvent(&e);
  backend.clock().wait(30);  // a wait pumps the window's events into the queue
  std::vector<InputEvent> got;
  while (backend.poll_event(e)) {
    // Read after the event was taken, so it is a true upper bound for the event's stamp.
    const std::uint64_t now = backend.clock().monotonic_ms();
    check(e.time_ms >= before && e.time_ms <= now, "an event is stamped with its time of arrival: " +
                                                       std::to_string(e.time_ms - before) + " ms after the start");
    // The window system may add mouse moves of its own, for instance when the window changes under
    // the pointer. They are dropped unless the first event sent is itself a motion, so a test of
    // motion has to send it first.
    if (e.kind != EventKind::mouse_move || sent.empty() || sent[0].type == SDL_MOUSEMOTION) got.push_back(e);
  }
  return got;
}

void check_keys(SdlBackend& backend) {
  const auto got = events_after(backend, {key_event(SDL_KEYDOWN, SDLK_a, 0), key_event(SDL_KEYDOWN, SDLK_7, 0),
                                          key_event(SDL_KEYDOWN, SDLK_F4, KMOD_LALT),
                                          key_event(SDL_KEYDOWN, SDLK_KP_ENTER, 0), key_event(SDL_KEYDOWN, SDLK_PAGEDOWN, 0),
                                          key_event(SDL_KEYDOWN, SDLK_RSHIFT, KMOD_RSHIFT),
                                          key_event(SDL_KEYDOWN, SDLK_F12, 0), key_event(SDL_KEYDOWN, SDLK_CAPSLOCK, 0)});
  // Eight keys are sent and seven expected, because Caps Lock has no mapping. Letters arrive as
  // capitals, the keypad's Enter as the ordinary one and the right Shift as plain Shift.
  const int expected[] = {'A', '7', KEY_F4, KEY_ENTER, KEY_PAGE_DOWN, KEY_SHIFT, KEY_F12};
  check(got.size() == std::size(expected), "keys: " + std::to_string(got.size()) + " events for 7 mapped keys");
  // Bounded by both lengths, so a missing or surplus event is reported by the count above and does
  // not lead to reading past either end.
  for (std::size_t i = 0; i < got.size() && i < std::size(expected); ++i) {
    check(got[i].kind == EventKind::key_down && got[i].key == expected[i], "key " + std::to_string(i) + " is " +
                                                                                std::to_string(got[i].key));
  }
  if (got.size() > 2) check(got[2].modifiers.alt && !got[2].modifiers.shift, "Alt+F4 carries Alt alone");
  // No key_up was sent, so F4 still counts as held. Pushed events do not change SDL's own keyboard
  // state, so the backend has to keep track from the events themselves.
  check(backend.key_is_down(KEY_F4), "F4 is down once its key_down was taken");
}

void check_text(SdlBackend& backend) {
  backend.set_text_input(true);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The literal is split because a hex escape takes every hex digit that follows, and the "a"
  // would be read as part of it. The text is two characters in three bytes and must come as one
  // event.
  SDL_strlcpy(typed.text.text, "\xC5\xA1" "a", sizeof typed.text.text);
  const auto got = events_after(backend, {typed});
  check(got.size() == 1 && got[0].kind == EventKind::text && got[0].text == "\xC5\xA1" "a", "typed text arrives as UTF-8");
  backend.set_text_input(false);
}

void check_mouse(SdlBackend& backend) {
  int width = 0, height = 0;
  // SDL numbers windows from 1, so this finds the backend's window without the backend having to
  // hand it out.
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
  const ShownRect shown = fit_surface(width, height);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // The middle column and the bottom row have to map to 400 and 599. In a window of 1600 x 1200
  // that is 800 / 2 = 400 and 1199 / 2 = 599, rounded down.
  motion.motion.x = shown.x + shown.width / 2;
  motion.motion.y = shown.y + shown.height - 1;
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  button.button.x = 0;
  button.button.y = 0;
  const auto got = events_after(backend, {motion, button});
  check(got.size() == 2, "mouse: two events");
  // The checks below index both events, so they are left out when the count is wrong.
  if (got.size() != 2) return;
  check(got[0].kind == EventKind::mouse_move && got[0].x == 400 && got[0].y == 599,
        "mouse move maps to " + std::to_string(got[0].x) + "," + std::to_string(got[0].y));
  check(got[1].kind == EventKind::mouse_down && got[1].button == MouseButton::right && got[1].x == 0 && got[1].y == 0,
        "a click in the letterbox is clamped onto the surface");
}

// Without a window manager (as under Xvfb) fullscreen does not really resize
// the window, so the letterbox is checked on windows resized by hand.
void check_resized_windows(SdlBackend& backend) {
  struct Size { int width, height; };
  // The sizes cover the three cases of the rule: scale 2 with bars of 50 pixels, scale 1 at
  // 100,50, and a surface shrunk to 600 x 450 with bars of 50 left and right.
  for (const Size size : {Size{1700, 1300}, Size{1000, 700}, Size{700, 450}}) {
    SDL_SetWindowSize(SDL_GetWindowFromID(1), size.width, size.height);
    // Gives the window system time to resize. The pattern is not presented again here, so the
    // backend has to redraw the last surface itself.
    backend.clock().wait(300);
    check_window_shows_pattern(backend, std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  SDL_SetWindowSize(SDL_GetWindowFromID(1), kSurfaceWidth * 2, kSurfaceHeight * 2);
  backend.clock().wait(300);
}

// The window takes a whole scale's size, never more than the screen holds.
void check_window_shape(SdlBackend& backend) {
  backend.set_window_shape({1, false});
  backend.clock().wait(300);
  int width = 0, height = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
  check(width == kSurfaceWidth && height == kSurfaceHeight, "scale 1 makes the window 800 x 600, not " +
                                                               std::to_string(width) + "x" + std::to_string(height));
  check(backend.window_shape() == WindowShape{1, false}, "the window tells its scale");
  // Scale 8 would need a width of 6400 pixels, more than common screens have, so the backend has
  // to choose a smaller one.
  backend.set_window_shape({8, false});
  backend.clock().wait(300);
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The surface's own width is allowed even on a narrower screen, since the scale does not go
  // below 1.
  check(width <= std::max(kSurfaceWidth, usable.w), "scale 8 stays within the screen");
  backend.set_window_shape({0, false});
  backend.clock().wait(300);
}

void check_fullscreen_and_close(SdlBackend& backend) {
  // Both the press and the release must be kept from the game; a release on its own would be a
  // key_up without its key_down.
  const auto toggled = events_after(backend, {key_event(SDL_KEYDOWN, SDLK_F11, 0), key_event(SDL_KEYUP, SDLK_F11, 0)});
  check(toggled.empty(), "F11 is the window's own key");
  check(backend.is_fullscreen(), "F11 turns fullscreen on");
  check(backend.window_shape().fullscreen, "the window's shape tells it, to be remembered");
  events_after(backend, {key_event(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), key_event(SDL_KEYUP, SDLK_RETURN, KMOD_LALT)});
  check(!backend.is_fullscreen(), "Alt+Enter turns fullscreen off");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_QUIT becomes a request the program can answer and does not end anything by itself.
  const auto closing = events_after(backend, {quit});
  check(closing.size() == 1 && closing[0].kind == EventKind::close_requested, "closing the window asks the game");
}

// A close request that comes while the game pauses (a timer's handler
// waiting on the application's clock) is kept and closes the form once the
// handler is done; what was drawn before the pause shows during it.
void check_close_during_pause(SdlBackend& backend) {
  Application app(backend);
  Form main(app);
  main.color = colors::teal;
  // The second timer is a way out: if the close request were lost, the loop would end after 5
  // seconds and the check on closed would fail, where otherwise the test would hang.
  Timer pause(app), give_up(app);
  bool open_after_pause = false, closed = false;
  Color shown_in_pause = colors::black;
  main.on_close = [&closed] { closed = true; };
  pause.set_interval(50);
  pause.on_timer = [&] {
    // Stopped at once, so the pause happens a single time.
    pause.stop();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed before the wait, so the request arrives while the handler is still running.
    SDL_PushEvent(&quit);
    // Nothing is presented by hand after this; the wait itself has to bring the pixel to the
    // window.
    main.canvas().set_pixel(0, 0, colors::yellow);
    app.clock().wait(200);
    const Bitmap window = backend.read_window();
    const ShownRect shown = fit_surface(window.width(), window.height());
    const int scale = std::max(shown.width / kSurfaceWidth, 1);
    // The form's client area need not start at the surface's corner, so its origin is added and
    // scaled before the window's pixel is read.
    const Point corner = main.origin_on_surface();
    shown_in_pause = window.color_at(shown.x + corner.x * scale, shown.y + corner.y * scale);
    // Taken while the handler still runs, when the form has to be open although the request has
    // already come.
    open_after_pause = main.visible();
  };
  give_up.set_interval(5000);
  give_up.on_timer = [&app] { app.quit(); };
  pause.start();
  give_up.start();
  app.run(main);
  check(open_after_pause, "a close request does not end a pause");
  check(closed, "a close request that came during a pause closes the form afterwards");
  check(shown_in_pause == colors::yellow, "what was drawn before a pause is presented during it");
}

// A 16-bit mono WAV of a tone.
std::filesystem::path write_tone(const std::filesystem::path& file, double seconds) {
  // One second gives 22050 samples and 44100 bytes; a tenth gives 2205 samples and 4410 bytes.
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make the 36. The format fields say PCM, one channel, the rate, bytes per
  // second, 2 bytes a sample and 16 bits.
  out << "RIFF"; u32(36 + bytes); out << "WAVEfmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  out << "data"; u32(bytes);
  // The cast keeps the bits of a negative sample, so -8000 is written as 57536, its 16-bit two's
  // complement form.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(std::lround(8000 * std::sin(i * 0.1))));
  return file;
}

void check_sound(SdlBackend& backend, bool expect_sound, bool expect_silence) {
  // With neither flag given, both outcomes are accepted, and the calls below are made with or
  // without a device.
  if (expect_sound) check(backend.has_sound(), "an audio device opened");
  if (expect_silence) check(!backend.has_sound(), "no audio device opened");
  const auto folder = std::filesystem::temp_directory_path();
  const auto long_tone = write_tone(folder / "thalvane_smoke_long.wav", 1.0);
  const auto short_tone = write_tone(folder / "thalvane_smoke_short.wav", 0.1);
  backend.audio().play_wav(long_tone);
  // The queue is read right after each call, because the device drains it while the test goes on.
  const std::uint32_t queued_long = backend.queued_sound_bytes();
  backend.audio().play_wav(short_tone);
  const std::uint32_t queued_short = backend.queued_sound_bytes();
  backend.audio().play_wav(folder / "thalvane_smoke_missing.wav");
  const std::uint32_t queued_missing = backend.queued_sound_bytes();
  backend.audio().set_volume(0);
  backend.audio().play_wav(long_tone);
  const std::uint32_t queued_silent = backend.queued_sound_bytes();
  backend.audio().set_volume(50);
  backend.audio().play_wav(long_tone);
  const std::uint32_t queued_half = backend.queued_sound_bytes();
  backend.audio().set_volume(100);
  backend.audio().play_wav(long_tone);
  backend.audio().stop();
  if (backend.has_sound()) {
    check(queued_long > 0, "a played WAV is queued");
    // The short tone has a tenth of the long one's length. Replacing gives about 4410 against a
    // limit of 8820 for 44100 bytes, while adding to the queue would go far beyond it.
    check(queued_short < queued_long / 5, "a new effect cuts off the one playing");
    // Zero also means that the short tone queued before was cut off, although there was nothing to
    // put in its place.
    check(queued_missing == 0, "a missing file plays nothing");
    check(queued_silent == 0, "at volume 0 nothing plays");
    // The device plays on meanwhile: most of the effect, not all, may still wait.
    check(queued_half > queued_long / 2, "at half the volume the effect plays");
    check(backend.queued_sound_bytes() == 0, "stop silences");
  }
  std::filesystem::remove(long_tone);
  std::filesystem::remove(short_tone);
  std::printf("sdl_window_smoke: sound %s\n", backend.has_sound() ? "on" : "off");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Handled before SDL is touched, so skipping works on a machine without a display. The second
  // argument is the reason to print.
  if (args.size() == 2 && args[0] == "--skip") {
    std::printf("sdl_window_smoke skipped: %s\n", args[1].c_str());
    return 77;
  }
  const bool expect_sound = !args.empty() && args[0] == "--expect-sound";
  const bool expect_silence = !args.empty() && args[0] == "--expect-silence";
  std::string error;
  auto backend = make_sdl_backend(SdlOptions{}, error);
  if (!backend) {
    std::fprintf(stderr, "sdl_window_smoke: FAILED: %s\n", error.c_str());
    return 1;
  }
  // Presented once; the window checks that follow rely on the backend keeping this surface.
  backend->present(test_pattern());
  backend->clock().wait(300);
  check_window_shows_pattern(*backend, "window");
  check_resized_windows(*backend);
  check_keys(*backend);
  check_text(*backend);
  check_mouse(*backend);
  check_sound(*backend, expect_sound, expect_silence);
  check_close_during_pause(*backend);
  check_window_shape(*backend);
  check_fullscreen_and_close(*backend);
  // Closes the backend before the verdict is printed, so a crash while shutting down cannot follow
  // a line that says all passed.
  backend.reset();
  std::printf("sdl_window_smoke: %s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
  return failures == 0 ? 0 : 1;
}
