// Placing a part and filling it in its colours.
#include "datagen/units/UnitPainter.h"

namespace thalvane::datagen {

// Each part passes through the same two steps: the placement turns its polygon into picture
// coordinates, then fill masks the pixels inside area_ and colours them for side_. Parts painted
// later overwrite earlier ones where they overlap.
void UnitPainter::part(const Polygon& local, Role fill_role, std::optional<Role> edge) {
  fill(placement_.map(local), fill_role, edge);
}

void UnitPainter::rigid(Vec2 anchor, const Polygon& shape, Role fill_role, std::optional<Role> edge) {
  fill(placement_.map_rigid(anchor, shape), fill_role, edge);
}

void UnitPainter::fill(const Polygon& placed, Role fill_role, std::optional<Role> edge) {
  const Mask mask = cover(placed, target_.width(), target_.height(), area_);
  std::optional<platform::Color> edge_colour;
  if (edge) edge_colour = colour(side_, *edge);
  paint(target_, mask, colour(side_, fill_role), edge_colour);
}

}  // namespace thalvane::datagen
