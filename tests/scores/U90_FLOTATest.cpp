// The fleet and losses screen as the HQ screen opens it: the fleet chart's
// boxes, places and units; the losses table over its own picture; OK.
#include "scores/U90_FLOTA.h"

#include <gtest/gtest.h>

#include "scores/FleetChart.h"
#include "scores/ScoresScreens.h"
#include "world/Units.h"

namespace thalvane::testing {
namespace {

namespace colors = platform::colors;

// The screen opened in mode over the plain form; its steps follow.
platform::testing::UiDriver& open_in(ScreenRig& rig, U90_FLOTA& screen, int mode) {
  return rig.ui.then([&screen, mode] {
    screen.tag = mode;
    screen.show_modal();
  });
}

TEST(LossesScreen, FleetModeChartsTheFleet) {
  ScreenRig rig(75);  // FREE HUNT USN 1944: carriers, cruisers, destroyers
  U90_FLOTA screen(rig.context());
  const GameState& s = rig.g->s;
  open_in(rig, screen, FLEET_MODE).then([&] {
    testing::save_screenshot(rig.ui.app(), "U90_FLOTA fleet");
    const platform::Bitmap& surface = rig.ui.app().surface();
    for (const char* title : {"CARRIERS", "BATTLESHIPS", "CRUISERS", "DESTROYERS", "FREGATES/CORVETES/BOATS",
                              "SUBMARINES", "AIR FORCE", "TRANSPORTERS"}) {
      EXPECT_TRUE(shown(rig.ui.app(), title)) << title;
    }
    // An empty place of the battleships' box is blue; the flag of the nation.
    EXPECT_EQ(surface.color_at(294 + 4 * 42 + 20, 70 + 2 * 84 + 40), colors::blue);
    const platform::Bitmap flag = generated_graphics_set().flags.picture(s.player_nation - 1);
    EXPECT_TRUE(shows_at(surface, flag, 372, 5));
    // Every charted unit stands at its place facing north, its type's label
    // at its right and a big ship's stern below.
    const GraphicsSet& set = generated_graphics_set();
    for (const ChartUnit& c : fleet_chart(s)) {
      const UnitRecord& u = unit(s, c.id);
      const auto& pictures = set.player_units;
      EXPECT_TRUE(shows_at(surface, pictures.picture(8 * u.BMP + 6), c.at.x, c.at.y, colors::white, 27)) << u.IME.str();
      const platform::Bitmap label = set.acted_type_labels.picture(rig.g->types.type(u.TIP).label_index);
      EXPECT_TRUE(shows_at(surface, label, c.at.x + 27, c.at.y + 3)) << u.IME.str() << "'s label";
      if (c.box <= 3) {
        EXPECT_TRUE(shows_at(surface, pictures.picture(8 * (u.BMP + 1) + 6), c.at.x, c.at.y + 42, colors::white))
            << u.IME.str() << "'s stern";
      }
    }
  }).click_on("btOK").then([&] { EXPECT_FALSE(screen.visible()); });
  rig.run();
}

TEST(LossesScreen, LossesModeShowsTheTable) {
  ScreenRig rig(1);
  U90_FLOTA screen(rig.context());
  GameState& s = rig.g->s;
  for (const Loss l : {Loss{43, 1}, Loss{43, 1}, Loss{56, 2}, Loss{73, 2}}) s.losses.entries[s.losses.count++] = l;
  open_in(rig, screen, LOSSES_MODE).then([&] {
    testing::save_screenshot(rig.ui.app(), "U90_FLOTA losses");
    const platform::Bitmap& surface = rig.ui.app().surface();
    for (const char* text : {"DESTROYED UNITS", "LOST UNITS", "DESTROYED ENEMY UNITS", "DE:2", "CH:1", "AC:1"}) {
      EXPECT_TRUE(shown(rig.ui.app(), text)) << text;
    }
    EXPECT_FALSE(shown(rig.ui.app(), "CARRIERS")) << "no fleet chart";
    const platform::Bitmap background = tree_picture(rig.tree, "BMP/MENI/LEX.JPG");
    EXPECT_EQ(surface.color_at(600, 200), background.color_at(598, 196));
    // The title stands further left than on the mission end screen.
    const auto& texts = rig.ui.app().screen_texts();
    const auto title = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "DESTROYED UNITS"; });
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(title->area.x1, 13);
  });
  rig.run();
}

}  // namespace
}  // namespace thalvane::testing
