// The losses screen's fleet chart: eight class boxes of blue places, and
// where each of the player's existing units stands in them, in slot order. A
// full box takes no more (transporters and auxiliaries go on in further rows
// of 8); port artillery has no box. Worked out from the game state alone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Rect.h"
#include "world/GameState.h"

namespace thalvane {

// The losses screen's two modes, which its opener puts in its tag.
enum LossesScreenMode : int { FLEET_MODE = 1, LOSSES_MODE = 2 };

constexpr int kChartBoxes = 8;
constexpr int kChartSquare = 42;

struct ChartBox {
  const char* title;
  platform::Point title_at;
  platform::Point origin;
  int places;          // blue places drawn
  int places_per_row;
  int units_per_row;
  int capacity;        // units placed at most; 0: no limit
  int place_height;    // in squares: 2 for the two-square ships
};

// Box 1..8 (carriers, battleships, cruisers, destroyers, escorts,
// submarines, aircraft, transporters and auxiliaries).
const ChartBox& chart_box(int box);

// The box of a type code; 0 for none (port artillery, unknown codes).
int chart_box_of(int type);

// The blue places of a box, each a rectangle on the window.
std::vector<platform::Rect> chart_places(int box);

struct ChartUnit {
  std::uint16_t id = 0;
  int box = 0;
  platform::Point at;  // the front picture's top-left; a stern stands 42 below
};

std::vector<ChartUnit> fleet_chart(const GameState& s);

}  // namespace thalvane
