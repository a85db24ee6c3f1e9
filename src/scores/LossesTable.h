// The table of the units lost and sunk in the mission, which the mission end
// screen and the losses screen both show: the player's losses in the left
// panel, the enemy's in the right, each a small picture in the row of its
// class and, at the row's start, the count of each type of the row. Port
// artillery belongs to no row and is left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/GraphicsSet.h"
#include "platform/gfx/Canvas.h"
#include "world/Game.h"

namespace thalvane {

// A 21-pixel unit picture of the table; a two-square ship's stern stands in
// the row below its bow.
struct LossPicture {
  int type = 0;
  bool players = true;  // the left panel, in the player's colours
  bool stern = false;
  platform::Point at;
};

// A type label of a row: its code, ":" and how many of the type were lost.
struct LossCount {
  std::string text;
  bool players = true;
  platform::Point at;
};

struct LossesLayout {
  std::vector<LossPicture> pictures;
  std::vector<LossCount> counts;
};

// Where every entry of the losses list and every count goes.
LossesLayout losses_layout(const GameState& s, const TypeCatalogue& types);

// Draws the table with its title "DESTROYED UNITS" at (title_x, 122).
void draw_losses_table(platform::Canvas& canvas, const GraphicsSet& pictures, const Game& g, int title_x);

}  // namespace thalvane
