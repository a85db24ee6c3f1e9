// The loading screen as the main menu shows it, modally, on a fresh
// graphics set: the picture, the emblem and the logo; "LOADING..." and the
// bar stepped once per picture set; the pause after it, which a click or a
// key cuts short; a set that cannot be loaded told by its file, ending the
// program with exit status 1. And the text scale of the screen's resolution.
#include "extras/U_FKARA.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "extras/TextScale.h"
#include "platform/ui/ProgressBar.h"
#include "support/ScreenFixture.h"
#include "validate/TreeCopy.h"

namespace thalvane {
namespace {

TEST(TextScale, OnlyScreensOf97To120PixelsPerInchAreScaled) {
  struct Case {
    int ppi;
    double scale;
  };
  for (const Case& c : {Case{96, 1.0}, Case{120, 0.8}, Case{144, 1.0}, Case{97, 96.0 / 97}, Case{72, 1.0}, Case{0, 1.0}}) {
    EXPECT_DOUBLE_EQ(text_scale_for(c.ppi), c.scale) << c.ppi << " pixels per inch";
  }
}

// The loading screen over a plain form, on its own graphics set.
struct Loading {
  testing::ScreenRig rig;
  GraphicsSet set;
  U_FKARA window{ScreenContext{rig.ui.app(), *rig.g, set, rig.screens}};
  bool closed = false;
  std::uint64_t closed_at = 0;

  Loading() {
    rig.ui.then([this] {
      window.show_modal();
      closed = true;
      closed_at = rig.ui.backend().clock().monotonic_ms();
    });
  }
  platform::Application& app() { return rig.ui.app(); }
  const platform::ProgressBar& bar() { return dynamic_cast<const platform::ProgressBar&>(*app().find_control("pbLOADING")); }
};

TEST(LoadingScreen, LoadsTheGraphicsSetUnderItsBarAndClosesAfterThePause) {
  Loading l;
  l.rig.ui.then([&] {
    EXPECT_EQ(l.rig.g->s.loading_screen_shown, 1);
    EXPECT_DOUBLE_EQ(l.rig.g->s.text_scale, 1.0);
    EXPECT_FALSE(l.bar().showing()) << "the bar waits for the first tick";
    const auto& surface = l.app().surface();
    EXPECT_TRUE(testing::shows_picture_at(surface, testing::generated_picture("BMP/MENI/ZNAK.BMP"), 580, 85,
                                          platform::colors::white));
    EXPECT_TRUE(testing::shows_picture_at(surface, testing::generated_picture("BMP/MENI/LOGO.BMP"), 607, 215,
                                          platform::colors::white));
    EXPECT_EQ(surface.color_at(300, 20), testing::generated_picture("BMP/MENI/sareni.JPG").color_at(300, 20));
  }).wait(150).then([&] {
    EXPECT_EQ(l.rig.g->s.graphics_loaded, 1);
    EXPECT_EQ(l.set.flags.count(), 4) << "the graphics set is cut";
    EXPECT_TRUE(l.bar().showing());
    EXPECT_EQ(l.bar().position, 18) << "from 1, one step for each of the 17 picture sets";
    EXPECT_NE(testing::shown_texts(l.app()).find("LOADING..."), std::string::npos);
    EXPECT_NE(testing::shown_texts(l.app()).find("Ver 2.22"), std::string::npos);
    testing::save_screenshot(l.app(), "U_FKARA loaded");
    EXPECT_FALSE(l.closed);
  }).wait(2300).then([&] { EXPECT_FALSE(l.closed) << "the pause is 2500 ms"; }).wait(200);
  l.rig.run();
  EXPECT_TRUE(l.closed);
  EXPECT_GE(l.closed_at, 2500u);
}

// A click or a key during the pause ends it; one that comes before the
// loading is done lets the screen close as soon as it is.
TEST(LoadingScreen, AClickOrAKeyCutsThePauseShort) {
  struct Case {
    const char* what;
    int wait_before;
    std::function<void(platform::testing::UiDriver&)> input;
  };
  const Case cases[] = {
      {"a click in the pause", 500, [](auto& ui) { ui.click(400, 300); }},
      {"a key in the pause", 500, [](auto& ui) { ui.key(platform::KEY_SPACE); }},
      {"a click on the bar", 500, [](auto& ui) { ui.click(400, 528); }},
      {"a key before the loading", 0, [](auto& ui) { ui.key(platform::KEY_ESCAPE); }},
  };
  for (const Case& c : cases) {
    Loading l;
    l.rig.ui.wait(c.wait_before);
    c.input(l.rig.ui);
    l.rig.ui.wait(150).then([&] {
      EXPECT_TRUE(l.closed) << c.what;
      EXPECT_LT(l.closed_at, 1000u) << c.what;
      EXPECT_EQ(l.rig.g->s.graphics_loaded, 1) << c.what;
    });
    l.rig.run();
  }
}

TEST(LoadingScreen, ASetThatCannotBeLoadedIsToldByItsFileAndEndsTheProgram) {
  Loading l;
  const validate::testing::TreeCopy copy(THALVANE_DATA_DIR);
  copy.remove("BMP/MR_POZ.BMP");
  l.rig.g->base = platform::BaseDirectory(copy.root());
  std::string told;
  l.rig.ui.wait(150).then([&] {
    EXPECT_EQ(l.app().active_form()->name, "dialog");
    told = testing::shown_texts(l.app());
    testing::save_screenshot(l.app(), "U_FKARA graphics missing");
  }).key(platform::KEY_ENTER);
  l.rig.run();
  EXPECT_NE(told.find("MR_POZ.BMP"), std::string::npos) << told;
  EXPECT_TRUE(l.closed);
  EXPECT_TRUE(l.app().quitting());
  EXPECT_EQ(l.app().exit_status(), 1);
}

}  // namespace
}  // namespace thalvane
