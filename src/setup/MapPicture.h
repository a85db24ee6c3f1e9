// The game list's small picture of the chosen map: the sea in blue, land in
// green, the player's ports navy and the computer's red, both outlined in
// yellow, on a 300 x 300 black square with the map's size written in it.
#pragma once

#include "platform/gfx/Canvas.h"
#include "world/GameState.h"

namespace thalvane {

constexpr int kMapPictureSize = 300;

// The pixels per square and where the map starts inside the square.
struct MapPictureGeometry {
  int scale = 0;
  int left = 0, top = 0;
  friend constexpr bool operator==(MapPictureGeometry, MapPictureGeometry) = default;
};

// Five pixels a square when the map fits the picture so, else three; the
// map is centred, the offsets rounded toward zero.
MapPictureGeometry map_picture_geometry(int width, int height);

// Draws the picture of the map in s with its top-left at (x, y).
void draw_map_picture(platform::Canvas& canvas, int x, int y, const GameState& s);

}  // namespace thalvane
