// The key table, and the battle window's lookup in it.
#include "gui/KeyList.h"

namespace thalvane {

namespace {

using platform::KEY_DOWN, platform::KEY_LEFT, platform::KEY_RIGHT, platform::KEY_SPACE, platform::KEY_TAB,
    platform::KEY_UP;

// battle_key searches these rows from the top and takes the first match, so a key number entered
// in two rows would give the upper row's action. Rows that stop after the place, such as F10, keep
// the default action none and four zero codes: they are there to be read, and no key press finds
// them here.
constexpr KeyEntry kKeys[] = {
    {"N or Tab", "marks the next unit that has not had its order this turn", KeyPlace::battle_window,
     BattleKey::next_unit, {'N', KEY_TAB}},
    {"S", "Stand: the marked unit stays where it is and turns on its radar", KeyPlace::battle_window,
     BattleKey::stand, {'S'}},
    {"R", "Repair: repairs the marked unit, when the Repair button is lit", KeyPlace::battle_window,
     BattleKey::repair, {'R'}},
    {"V or Space", "switches between the tactical and the strategic view (STR / TAC)", KeyPlace::battle_window,
     BattleKey::switch_view, {'V', KEY_SPACE}},
    {"H", "opens the HQ screen", KeyPlace::battle_window, BattleKey::hq, {'H'}},
    {"P", "opens the purchase screen (Production)", KeyPlace::battle_window, BattleKey::production, {'P'}},
    {"Left, Right, Up, Down", "scroll the tactical view one square", KeyPlace::battle_window, BattleKey::scroll,
     {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}},
    {"C", "centres the view on the marked unit", KeyPlace::battle_window, BattleKey::centre, {'C'}},
    {"F10", "opens the options window (also in the main menu)", KeyPlace::battle_window},
    {"Alt+F4", "ends the game at once with GAME OVER. NEXT TIME USE EXIT BUTTON; the game is saved first",
     KeyPlace::battle_window},
    {"F12", "saves a picture of the screen in your Pictures folder, under Thalvane, and says where",
     KeyPlace::every_window},
    {"Alt+Enter or F11", "switches between a window and full screen", KeyPlace::every_window},
    {"Enter", "presses the window's OK (or default) button; in a name box, confirms the name", KeyPlace::dialogs},
    {"Escape", "presses the window's Cancel, Back or Close button", KeyPlace::dialogs},
    {"any key", "closes the turn report and the pictures between screens, like a click", KeyPlace::messages},
};

}  // namespace

// The span looks straight into the constant array, which lives as long as the program, so a caller
// may keep it without copying.
std::span<const KeyEntry> key_list() { return kKeys; }

const char* key_place_heading(KeyPlace place) {
  switch (place) {
    case KeyPlace::battle_window: return "In the battle window";
    case KeyPlace::every_window: return "In every window";
    case KeyPlace::dialogs: return "In dialogs and screens with buttons";
    case KeyPlace::messages: return "In messages";
  }
  // Reached only by a value outside the four places; with no default case above, a compiler can
  // warn when a new place lacks its heading.
  return "";
}

// Keys with Ctrl or Alt are left to the window (Alt+F4 closes it).
std::optional<BattleKey> battle_key(int key, platform::Modifiers modifiers) {
  // Key 0 must be turned away before the search, because unused code slots hold 0: the first row
  // is N, Tab, 0, 0, so key 0 would otherwise mark the next unit.
  if (modifiers.control || modifiers.alt || key == 0) return std::nullopt;
  for (const KeyEntry& entry : kKeys) {
    for (const int code : entry.codes) {
      // KEY_UP, for example, matches the fourth code of the scroll row and gives scroll; the
      // direction is not in the result, so the caller has to take it from the key.
      if (code == key && entry.action != BattleKey::none) return entry.action;
    }
  }
  return std::nullopt;
}

}  // namespace thalvane
