// The placeholder table, by symbol code from 44.
#include "battle/Placeholders.h"

#include <array>

namespace thalvane {
namespace {

constexpr int kFirstSymbol = 44;
// Code 44 takes the label of type 1, which is undefined: label index 0.
constexpr std::array<Placeholder, 33> kPlaceholders = {{
    {8, 1},   {8, 3},   {8, 6},                        // 44..46: transports
    {9, 10},  {9, 13},  {9, 16},                       // 47..49: submarines
    {10, 20}, {10, 30},                                // 50, 51: escorts
    {10, 40}, {10, 43}, {10, 46},                      // 52..54: destroyers
    {11, 50}, {11, 53}, {11, 56},                      // 55..57: cruisers
    {11, 60}, {11, 63}, {11, 66},                      // 58..60: battleships
    {12, 70}, {12, 73}, {12, 76},                      // 61..63: carriers
    {12, 71}, {12, 72}, {12, 78},                      // 64..66
    {11, 51}, {11, 52},                                // 67, 68
    {10, 23}, {10, 26},                                // 69, 70: patrol and torpedo boats
    {9, 18},                                           // 71
    {11, 68}, {11, 58}, {11, 54},                      // 72..74
    {10, 48},                                          // 75
    {12, 74},                                          // 76
}};

}  // namespace

std::optional<Placeholder> placeholder_for(int symbol) {
  const int k = symbol - kFirstSymbol;
  if (k < 0 || k >= int(kPlaceholders.size())) return std::nullopt;
  return kPlaceholders[k];
}

}  // namespace thalvane
