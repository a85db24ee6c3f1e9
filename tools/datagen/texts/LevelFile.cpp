// The level illustration. Each 5 x 5 panel keeps its top row free, where the
// level's title picture is drawn over it; rows 2 and 3 show the fleet and the
// lower part three rows of insignia frames (3, 3 and 2), from ensign
// (insignia 0) to admiral (insignia 7). The file holds bytes, so the last
// frame row can stand no lower than window row 269. The insignia a level can reach are drawn, the rest
// stay empty frames: a harder level scores more (the mission score's level
// bonus) and so climbs further.
#include "datagen/texts/LevelFile.h"

#include <algorithm>
#include <vector>

namespace thalvane::datagen {

namespace {

struct Icon {
  int x, y, type;
};

struct Panel {
  std::vector<Icon> icons;
  int best_insignia;  // the highest insignia the level reaches
};

// CADET: patrol craft, escorts, transports and a light submarine.
// CAPTAIN: destroyers, cruisers and a submarine.
// ADMIRAL: battleships and carriers.
const Panel kPanels[] = {
    {{{1, 2, 23}, {2, 2, 26}, {3, 2, 20}, {4, 2, 30}, {5, 2, 23},
      {1, 3, 2}, {2, 3, 40}, {3, 3, 10}, {4, 3, 40}, {5, 3, 3}},
     2},
    {{{1, 2, 50}, {2, 2, 43}, {3, 2, 53}, {4, 2, 43}, {5, 2, 56},
      {2, 3, 13}, {4, 3, 46}},
     5},
    {{{1, 2, 63}, {2, 2, 73}, {3, 2, 66}, {4, 2, 78}, {5, 2, 68}}, 7},
};

constexpr int kInsignia = 8;
constexpr int kEmptyFrame = 10;
constexpr int kPerRow = 3;
constexpr int kInsigniaLeft = 14;     // pixels from the panel's left edge
constexpr int kInsigniaStep = 68;     // 51 pixels wide, 17 apart
constexpr int kInsigniaTop = 219;     // window row of the first frame row
constexpr int kInsigniaRowStep = 25;  // 15 pixels high, 10 apart
constexpr int kWindowOffset = 14;    // the file's y is the window row - 14

std::string line(int k, int x, int y, int code) {
  return std::to_string(k) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(code) + "\n";
}

std::string panel_lines(int number, const Panel& panel) {
  std::string text;
  for (const Icon& icon : panel.icons) text += line(number, icon.x, icon.y, icon.type);
  for (int slot = 0; slot < kInsignia; ++slot) {
    const int in_row = std::min(kPerRow, kInsignia - slot / kPerRow * kPerRow);
    const int x = kInsigniaLeft + kInsigniaStep * (slot % kPerRow) + (kPerRow - in_row) * kInsigniaStep / 2;
    const int y = kInsigniaTop + kInsigniaRowStep * (slot / kPerRow) - kWindowOffset;
    text += line(10 * number + slot, x, y, slot <= panel.best_insignia ? slot : kEmptyFrame);
  }
  return text;
}

}  // namespace

std::string level_file_text() {
  std::string text;
  for (int number = 1; number <= 3; ++number) text += panel_lines(number, kPanels[number - 1]);
  return text;
}

void generate_level_file(const DataTree& tree) { tree.write_text("BAZE/LEVEL.TXT", level_file_text()); }

}  // namespace thalvane::datagen
