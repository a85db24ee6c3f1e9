// The map symbols, drawn over the sea: four harbours (major and minor, each
// side's colour: navy for side 1, red for side 2), the dotted sector lines,
// and five faint ghost outlines that stand where an enemy was last seen, one
// per class group, leaving room for the type label at (15, 26).
#include <utility>
#include <vector>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr Color kStone{156, 146, 128};
constexpr Color kStoneDark{104, 96, 84};
constexpr Color kQuay{186, 176, 156};
constexpr Color kSideColours[] = {{0, 0, 128}, {255, 0, 0}};
constexpr Color kCrane{60, 60, 64};
constexpr Color kSectorLine{176, 204, 232};
constexpr Color kGhost{200, 214, 228};

void wall(Bitmap& t, int x, int y, int w, int h) {
  fill_rect(t, x, y, w, h, kStone);
  fill_rect(t, x, y + h - 1, w, 1, kStoneDark);
  fill_rect(t, x + w - 1, y, 1, h, kStoneDark);
}

// A warehouse with a roof in the side's colour.
void shed(Bitmap& t, int x, int y, int w, int h, Color side) {
  fill_rect(t, x, y, w, h, side);
  fill_rect(t, x, y + h, w, 2, kStoneDark);
}

// A crane standing at (x, y) with its jib reaching left over the water.
void crane(Bitmap& t, int x, int y) {
  fill_rect(t, x - 2, y - 2, 5, 5, kCrane);
  line(t, {x + 0.5, y + 0.5}, {x - 13.0, y + 6.0}, 1.6, kCrane);
  line(t, {x - 13.0, y + 6.0}, {x - 13.0, y + 12.0}, 1, kCrane);
  fill_rect(t, x - 14, y + 12, 3, 2, kCrane);
}

// A small freighter moored in the basin.
void moored_ship(Bitmap& t, int x, int y) {
  fill_polygon(t, {{x + 0.0, y + 0.0}, {x + 14.0, y + 0.0}, {x + 18.0, y + 2.5}, {x + 14.0, y + 5.0}, {x + 0.0, y + 5.0}}, {70, 70, 76});
  fill_rect(t, x + 3, y + 1, 5, 3, {190, 184, 160});
}

void anchor_shape(Bitmap& t, int cx, int cy, Color side) {
  fill_ellipse(t, {cx + 0.5, cy - 8.0}, 2.5, 2.5, side);
  fill_ellipse(t, {cx + 0.5, cy - 8.0}, 1, 1, kQuay);
  fill_rect(t, cx - 1, cy - 6, 3, 14, side);
  fill_rect(t, cx - 5, cy - 4, 11, 2, side);
  line(t, {cx - 6.0, cy + 3.0}, {cx + 0.5, cy + 8.5}, 2.5, side);
  line(t, {cx + 7.0, cy + 3.0}, {cx + 0.5, cy + 8.5}, 2.5, side);
}

// Two breakwaters round a basin, a quay with sheds and a crane.
void major_port(Bitmap& t, Color side) {
  wall(t, 0, 0, 42, 10);
  shed(t, 3, 1, 12, 5, side);
  shed(t, 26, 1, 12, 5, side);
  wall(t, 0, 10, 6, 30);
  wall(t, 36, 10, 6, 22);
  wall(t, 14, 36, 28, 5);
  crane(t, 38, 16);
  moored_ship(t, 9, 27);
  fill_rect(t, 2, 12, 3, 5, side);  // the harbour flag
}

// The anchor with a light rim, so that navy stands out on the sea.
void anchor(Bitmap& t, int cx, int cy, Color side) {
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) anchor_shape(t, cx + dx, cy + dy, kQuay);
  anchor_shape(t, cx, cy, side);
}

// One jetty off a small quay, and the anchor sign.
void minor_port(Bitmap& t, Color side) {
  wall(t, 0, 0, 42, 7);
  shed(t, 28, 1, 10, 4, side);
  wall(t, 4, 7, 7, 30);
  anchor(t, 26, 24, side);
}

void dotted_line(Bitmap& t, bool vertical) {
  for (int a = 0; a < 42; a += 4)
    vertical ? fill_rect(t, 20, a, 2, 2, kSectorLine) : fill_rect(t, a, 20, 2, 2, kSectorLine);
}

// Ghost outlines facing east, every other pixel of the edge drawn.
void ghost(Bitmap& t, const std::vector<Vec>& outline) {
  Bitmap shape(42, 42);
  fill_polygon(shape, outline, {0, 0, 0});
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const bool inside = shape.at(x, y) != platform::colors::white.pixel();
      const auto outside = [&](int i, int j) { return !shape.contains(i, j) || shape.at(i, j) == platform::colors::white.pixel(); };
      if (inside && (outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1)) && (x + y) % 2 == 0)
        put(t, x, y, kGhost);
    }
}

const std::vector<Vec> kGhosts[] = {
    {{6, 10}, {30, 10}, {36, 14}, {30, 18}, {6, 18}},                                  // transports: blunt hull
    {{4, 14}, {30, 13}, {37, 15}, {30, 17}, {4, 16}, {4, 14}},                          // submarines: long and thin
    {{5, 12}, {28, 11}, {38, 14}, {28, 17}, {5, 16}},                                   // escorts and destroyers
    {{2, 9}, {26, 8}, {40, 14}, {26, 20}, {2, 19}},                                     // cruisers and battleships
    {{2, 7}, {34, 7}, {40, 10}, {40, 19}, {34, 22}, {2, 22}},                           // carriers: flight deck
};

void draw_symbol(Bitmap& t, int k) {
  if (k < 4) return (k < 2 ? major_port : minor_port)(t, kSideColours[k % 2]);
  if (k == 4 || k == 6) dotted_line(t, true);
  if (k == 5 || k == 6) dotted_line(t, false);
  if (k >= 7) ghost(t, kGhosts[k - 7]);
}

}  // namespace

void generate_map_symbols(const DataTree& tree) { write_bmp(tree, "BMP/MR_SIM.BMP", grid_sheet(12, 1, 42, 42, draw_symbol)); }

}  // namespace thalvane::datagen
