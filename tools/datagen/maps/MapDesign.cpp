// The shorthand the map designs are written in.
#include "datagen/maps/MapDesign.h"

#include "datagen/sounds/Synth.h"

namespace thalvane::datagen {

// Shape is filled by position, with rough before relief, while the parameters here come the other
// way round; the same holds for isle and ridge.
Shape land(std::vector<Spot> corners, std::uint8_t relief, double rough) {
  return {ShapeKind::polygon, true, std::move(corners), 0, rough, relief};
}

// An ellipse uses exactly two points: its centre, then its radii in x and y.
Shape isle(double x, double y, double rx, double ry, std::uint8_t relief, double rough) {
  return {ShapeKind::ellipse, true, {{x, y}, {rx, ry}}, 0, rough, relief};
}

Shape ridge(std::vector<Spot> path, double width, std::uint8_t relief, double rough) {
  return {ShapeKind::stroke, true, std::move(path), width, rough, relief};
}

Shape atoll(double x, double y, double rx, double ry, double opening, double gap) {
  constexpr int kSteps = 24;
  std::vector<Spot> ring;
  for (int i = 0; i <= kSteps; ++i) {
    // Starts half a gap past the opening and ends half a gap before it: with opening 0 and gap
    // 0.16 the path runs from 0.08 to 0.92 turns. Counting i up to and including kSteps puts a
    // point on both ends.
    const double turns = opening + gap / 2 + (1 - gap) * i / kSteps;
    // Angles are in turns, so a quarter turn ahead makes the sine a cosine; as rows grow
    // southwards, 0.25 turns points south.
    ring.push_back({x + rx * synth::sine(turns + 0.25), y + ry * synth::sine(turns)});
  }
  return {ShapeKind::stroke, true, std::move(ring), 1.5, 0.15, 0};
}

Shape bay(std::vector<Spot> corners, double rough) {
  return {ShapeKind::polygon, false, std::move(corners), 0, rough, 0};
}

Shape channel(std::vector<Spot> path, double width, double rough) {
  return {ShapeKind::stroke, false, std::move(path), width, rough, 0};
}

// zone_grid(1, 3, 12, 3, 2) gives origins at columns 1, 13 and 25 in row 3, then the same in row
// 15. Zones touch without overlapping, and the result is empty if across or down is zero.
std::vector<ZoneSite> zone_grid(int column, int row, int size, int across, int down) {
  std::vector<ZoneSite> zones;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i) zones.push_back({column + i * size, row + j * size, size});
  return zones;
}

}  // namespace thalvane::datagen
