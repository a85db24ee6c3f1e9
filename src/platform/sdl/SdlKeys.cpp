// SDL keys to the game's key numbers: letters and digits as their upper-case
// characters, function keys and the named keys as the desktop numbers them.
#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

namespace {

struct NamedKey {
  SDL_Keycode sym;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE}, {SDLK_TAB, KEY_TAB},         {SDLK_RETURN, KEY_ENTER},
    {SDLK_KP_ENTER, KEY_ENTER},      {SDLK_ESCAPE, KEY_ESCAPE},   {SDLK_SPACE, KEY_SPACE},
    {SDLK_PAGEUP, KEY_PAGE_UP},      {SDLK_PAGEDOWN, KEY_PAGE_DOWN}, {SDLK_END, KEY_END},
    {SDLK_HOME, KEY_HOME},           {SDLK_LEFT, KEY_LEFT},       {SDLK_UP, KEY_UP},
    {SDLK_RIGHT, KEY_RIGHT},         {SDLK_DOWN, KEY_DOWN},       {SDLK_DELETE, KEY_DELETE},
    {SDLK_LSHIFT, KEY_SHIFT},        {SDLK_RSHIFT, KEY_SHIFT},    {SDLK_LCTRL, KEY_CONTROL},
    {SDLK_RCTRL, KEY_CONTROL},       {SDLK_LALT, KEY_ALT},        {SDLK_RALT, KEY_ALT},
};

}  // namespace

int key_for(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return KEY_F1 + (sym - SDLK_F1);
  for (const auto& named : kNamedKeys) {
    if (named.sym == sym) return named.key;
  }
  return 0;
}

Modifiers modifiers_of(std::uint16_t sdl_mod) {
  return {(sdl_mod & KMOD_SHIFT) != 0, (sdl_mod & KMOD_CTRL) != 0, (sdl_mod & KMOD_ALT) != 0};
}

}  // namespace thalvane::platform::sdl
