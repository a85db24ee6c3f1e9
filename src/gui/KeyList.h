// The keyboard's table: every key the game answers, where it works and what
// it does. The battle window binds its keys from this table, the help page's
// key section is written from it, and the options window lists it; so a key
// is added or changed here and nowhere else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/InputEvent.h"

namespace thalvane {

// What a key of the battle window does; none for the keys of other windows.
enum class BattleKey : std::uint8_t {
  none,
  next_unit,
  stand,
  repair,
  switch_view,
  hq,
  production,
  scroll,  // one square the way of the arrow
  centre,
};

// Where a key works.
enum class KeyPlace : std::uint8_t { battle_window, every_window, dialogs, messages };

struct KeyEntry {
  const char* keys;    // as the player reads it: "N or Tab", "Alt+Enter or F11"
  const char* effect;  // what it does
  KeyPlace place;
  BattleKey action = BattleKey::none;
  std::array<int, 4> codes = {};  // the battle window's key numbers for the action (0 ends the list)
};

// The table, the battle window's keys first.
std::span<const KeyEntry> key_list();

// The heading of a place in the key list: "In the battle window", ...
const char* key_place_heading(KeyPlace place);

// The battle window's action for a key pressed with these modifiers, if any.
std::optional<BattleKey> battle_key(int key, platform::Modifiers modifiers);

}  // namespace thalvane
