// All input reaches the game as one event type from one queue, so that a
// session can be scripted, recorded and replayed: every mouse move, button,
// wheel step, key, typed text and window close request of either backend is
// an InputEvent, stamped with the time on the backend's clock at which it
// came into the queue (EventQueue.h). Coordinates are on the 800 x 600
// logical surface.
//
// Nothing else of the player's reaches the game. What it may ask besides
// follows from the events already taken (Backend::key_is_down). What the
// window keeps to itself changes nothing the game sees: F11 and Alt+Enter
// (fullscreen), exposes and resizes (the last frame is shown again; mouse
// positions are mapped onto the surface whatever the window's size). Focus
// changes are not passed on; a window losing the keyboard lets go of the
// held keys with key_up events. So a replay that gives the same events at
// the same times on a virtual clock repeats the session, given what the game
// reads besides input: the time of day the clock started at, the answers of
// the desktop services, and the files.
#pragma once

#include <cstdint>
#include <string>

namespace thalvane::platform {

enum class EventKind : std::uint8_t {
  mouse_move,
  mouse_down,
  mouse_up,
  mouse_wheel,
  key_down,
  key_up,
  text,            // typed characters (UTF-8), after key_down
  close_requested, // the user closed the window
};

enum class MouseButton : std::uint8_t { none, left, right, middle };

// Key numbers: letters and digits are their upper-case characters; the rest
// follow the desktop's usual virtual-key numbering.
enum Key : int {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_SHIFT = 16,
  KEY_CONTROL = 17,
  KEY_ALT = 18,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_PAGE_UP = 33,
  KEY_PAGE_DOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_DELETE = 46,
  KEY_F1 = 112,
  KEY_F4 = 115,
  KEY_F10 = 121,
  KEY_F11 = 122,
  KEY_F12 = 123,
};

struct Modifiers {
  bool shift = false, control = false, alt = false;
};

struct InputEvent {
  EventKind kind = EventKind::mouse_move;
  int x = 0, y = 0;                       // mouse events: position on the surface
  MouseButton button = MouseButton::none; // mouse_down / mouse_up
  int wheel = 0;                          // mouse_wheel: + away from the user
  int key = 0;                            // key events: a Key or a character
  Modifiers modifiers;
  std::string text;                       // text events
  std::uint64_t time_ms = 0;              // the backend clock's monotonic_ms when it came into the queue
};

}  // namespace thalvane::platform
