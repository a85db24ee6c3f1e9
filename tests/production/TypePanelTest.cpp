// The purchase screen's unit panel: the range diagram by type, and the
// panel drawn for a type.
#include "production/TypePanel.h"

#include <gtest/gtest.h>

#include "rules/RangePatterns.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

namespace colors = platform::colors;

// Transports and auxiliaries reach nothing; sonar types show their reach in
// cyan, the others with the brush.
TEST(RangeDiagram, MarksTheReachByKindOfType) {
  const TypeCatalogue types;
  const struct {
    int type;
    DiagramCell reached;
  } cases[] = {{93, DiagramCell::out_of_range}, {43, DiagramCell::sonar}, {82, DiagramCell::sonar},
               {63, DiagramCell::brush},        {13, DiagramCell::brush}, {88, DiagramCell::brush}};
  for (const auto& c : cases) {
    int reached = 0;
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        const DiagramCell cell = range_diagram_cell(types, c.type, dx, dy);
        if (dx == 0 && dy == 0) {
          EXPECT_EQ(cell, DiagramCell::unit) << c.type;
          continue;
        }
        const bool covered = pattern_covers(types.type(c.type).range_pattern, dx, dy);
        EXPECT_EQ(cell, covered && c.reached != DiagramCell::out_of_range ? c.reached : DiagramCell::out_of_range)
            << c.type << " at " << dx << "," << dy;
        reached += cell != DiagramCell::out_of_range;
      }
    }
    EXPECT_EQ(reached > 0, c.reached != DiagramCell::out_of_range) << c.type;
  }
}

// An aircraft's stat boxes are 3 pixels wide at a 5-pixel step, a ship's 5
// at a 7-pixel step; the boxes beyond the value stay silver.
TEST(TypePanel, DrawsTheStatRowsOfTheType) {
  const TypeCatalogue types;
  const GraphicsSet& set = testing::generated_graphics_set();
  platform::FontCache fonts;
  const struct {
    int type, step;
  } cases[] = {{63, 7}, {80, 5}};
  for (const auto& c : cases) {
    platform::Bitmap panel(kTypePanelWidth, kTypePanelHeight);
    platform::Canvas canvas(panel, &fonts);
    draw_type_panel(canvas, set, platform::Bitmap(), types, c.type, NATION_USA);
    const int armour = types.type(c.type).full_armour;
    const int armour_row = 75 + 15;
    EXPECT_EQ(panel.color_at(68 + c.step * armour + 1, armour_row + 2), colors::black) << c.type;
    EXPECT_NE(panel.color_at(68 + c.step * armour + c.step - 1, armour_row + 2), colors::black) << c.type << ": the gap";
    if (armour < 10) {
      EXPECT_EQ(panel.color_at(68 + c.step * (armour + 1) + 1, armour_row + 2), colors::silver) << c.type;
    }
    EXPECT_EQ(panel.color_at(170, 96), colors::navy) << "the unit itself";
  }
}

}  // namespace
}  // namespace thalvane
