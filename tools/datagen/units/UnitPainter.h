// Paints the parts of one unit into a picture: each part is a polygon in the
// unit's own frame, filled in the colour of a role, with an optional edge in
// another, clipped to the unit's area of the picture.
#pragma once

#include <optional>

#include "datagen/units/UnitPalette.h"
#include "datagen/units/VectorShape.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace thalvane::datagen {

class UnitPainter {
 public:
  // Paints into area of target; target must outlive the painter.
  UnitPainter(platform::Bitmap& target, platform::Rect area, Placement placement, Side side)
      : target_(target), area_(area), placement_(placement), side_(side) {}

  Side side() const { return side_; }
  const Placement& placement() const { return placement_; }

  // A part that lengthens with the unit's stretch (hull, deck, deckhouse).
  void part(const Polygon& local, Role fill, std::optional<Role> edge = std::nullopt);
  // A part of fixed size whose own origin sits at anchor (turret, engine).
  void rigid(Vec2 anchor, const Polygon& shape, Role fill, std::optional<Role> edge = std::nullopt);

 private:
  void fill(const Polygon& placed, Role fill, std::optional<Role> edge);

  platform::Bitmap& target_;
  platform::Rect area_;
  Placement placement_;
  Side side_;
};

}  // namespace thalvane::datagen
