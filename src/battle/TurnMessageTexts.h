// What the turn message window says for a message kind: its five lines with
// their colours and sizes, its background picture, the flag it shows and
// whether it offers SAVE GAME. Built from the game state alone, so that every
// kind can be checked without a window.
#pragma once

#include <array>
#include <string>

#include "platform/gfx/Color.h"
#include "world/GameState.h"

namespace thalvane {

struct TurnMessageLine {
  std::string text;
  platform::Color color = platform::colors::navy;
  int points = 11;
};

struct TurnMessage {
  std::array<TurnMessageLine, 5> lines;
  const char* background = "\\BMP\\MENI\\PORUKA.JPG";
  int flag_nation = 1;           // 1..4: the flag shown, picture nation - 1
  bool offers_save = false;      // the turn report's SAVE GAME button
  bool line2_is_link = false;    // the about message's link
};

// The message of kind for the game as it stands. next_mission is the name the
// mission end screen puts in the window's caption for kind 55.
TurnMessage compose_turn_message(const GameState& s, int kind, const std::string& next_mission = "");

// The time text of a turn limit at turn n: "<L - n + 1> TURNS" before the
// limit, "LAST TURN" on it, "-" past it.
std::string turns_left_text(int limit, int n);

}  // namespace thalvane
