// The large-picture index by type code. Related types share a side view:
// both transports and auxiliaries of one size, the light and fast carriers,
// the patrol and torpedo boats, the two naval aircraft.
#include "gui/LargePictures.h"

#include <array>

namespace thalvane {

namespace {

struct TypePicture {
  int type, index;
};

constexpr std::array<TypePicture, 47> kSideViews = {{
    {76, 0},  {73, 1},  {70, 2},  {74, 2},  {16, 3},  {13, 4},  {10, 5},  {56, 6},  {53, 7},   {50, 8},
    {54, 8},  {46, 9},  {43, 10}, {40, 11}, {80, 12}, {82, 13}, {83, 13}, {86, 14}, {30, 15},  {20, 16},
    {23, 17}, {26, 17}, {66, 18}, {63, 19}, {60, 20}, {6, 21},  {96, 21}, {3, 22},  {93, 22},  {2, 23},
    {90, 23}, {106, 24}, {103, 25}, {100, 26}, {71, 27}, {72, 27}, {51, 28}, {52, 28}, {87, 29}, {48, 30},
    {84, 31}, {88, 32}, {78, 33}, {18, 34}, {58, 35}, {81, 36}, {68, 37},
}};

}  // namespace

int large_picture_index(int type) {
  for (const TypePicture& entry : kSideViews) {
    if (entry.type == type) return entry.index;
  }
  return -1;
}

}  // namespace thalvane
