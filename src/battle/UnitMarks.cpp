// The label spots and armour-box rows of the battle map's units.
#include "battle/UnitMarks.h"

#include "battle/MapGeometry.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Point;

constexpr Point kAircraftLabels[8] = {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}};
constexpr Point kShipLabels[8] = {{13, 3}, {28, 8}, {28, 30}, {25, 26}, {13, 3}, {28, 8}, {28, 4}, {25, 26}};
// A two-square ship's label sits one pixel further in where the others' is at (25, 26).
constexpr Point kShipLabelMoved = {25, 26}, kTwoSquareLabel = {24, 25};

// The top row of a square's boxes; -1 where the square carries none: a
// two-square ship heading south-east, south or south-west carries them on
// its second square, the others on the front square.
int boxes_top(std::uint16_t id, int type, int heading) {
  if (is_second_square(id)) {
    if (heading == 2) return 1;
    return heading == 1 || heading == 3 ? 5 : -1;
  }
  if (!is_two_square(type)) return 0;
  if (heading >= 1 && heading <= 3) return -1;
  return heading == 5 || heading == 7 ? 3 : 0;
}

}  // namespace

Point label_spot(int type, int heading) {
  const Point at = (is_aircraft(type) ? kAircraftLabels : kShipLabels)[heading & 7];
  return is_two_square(type) && at == kShipLabelMoved ? kTwoSquareLabel : at;
}

ArmourBoxes armour_boxes(const GameState& s, const TypeCatalogue& types, std::uint16_t id) {
  const UnitRecord& u = unit(s, id);
  const bool plane = is_aircraft(u.TIP);
  ArmourBoxes b;
  b.width = plane ? 2 : 3;
  b.step = plane ? 3 : 4;
  b.top = boxes_top(id, u.TIP, u.heading);
  if (b.top < 0) return {0, b.width, b.step, 0, 0};
  b.count = unit(s, ship_id(id)).oklop;
  b.left = (kSquarePixels - types.type(u.TIP).full_armour * b.step) / 2;
  return b;
}

}  // namespace thalvane
