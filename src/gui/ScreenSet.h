// How one screen opens another without including it. The app creates every
// window of the game at start and hands them out through a ScreenSet; a
// screen asks for the one it wants by name and shows it, modally or not.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ui/Form.h"
#include "world/Game.h"

namespace thalvane {

// The game's screens, each with the name of its window.
enum class Screen : std::uint8_t {
  MAIN_MENU,         // U00_MENI
  LOADING,           // U_FKARA
  DIFFICULTY,        // U130_TEKST shown for the difficulty selection
  SIDE_TEXT,         // U130_TEKST shown for the side text
  GAME_LIST,         // U04_SIDE
  BRIEFING,          // U80_UVOD
  PICTURE,           // U44_JPG
  BATTLE,            // U1_GLAVNI
  PURCHASE,          // U05_KUPI
  HQ,                // U95_HQ
  LOSSES,            // U90_FLOTA
  MISSION_END,       // U85_KRAJ
  HALL_OF_FAME,      // U88_SKOR
  SCORE_SUBMISSION,  // U_SUBMIT
  TUTORIAL,          // U_TUTOR
  TURN_MESSAGE,      // U75_PORUKA
  SERVICE_PANEL,     // U_SERVIS
  OPTIONS,           // U_OPTIONS
};

constexpr std::size_t kScreenCount = std::size_t(Screen::OPTIONS) + 1;

// The purchase screen's tag when the battle window opens it: its FINISH
// then returns to the battle.
constexpr int PURCHASE_FROM_BATTLE = 100;

class ScreenSet {
 public:
  virtual ~ScreenSet() = default;
  // Whether this build has the screen (a control that would open a screen
  // the build lacks is disabled).
  virtual bool has(Screen screen) const = 0;
  // The window of a screen, created at start and kept for the whole run;
  // only for a screen the set has.
  virtual platform::Form& form(Screen screen) = 0;
};

// Sets the game's message kind (rules/MessageKinds.h) and shows the turn
// message window modally; returns once it is closed.
void show_message(Game& g, ScreenSet& screens, int kind);

}  // namespace thalvane
