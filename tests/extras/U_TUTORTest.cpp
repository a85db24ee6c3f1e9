// The tutorial as the menu opens it, modally: its seven pages with their
// tabs, pictures and texts; NEXT and BACK through them, enabled as the ends
// allow, the click only at the ends; a tab turns the page too; CLOSE goes
// back to the first page.
#include "extras/U_TUTOR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/TutorialPages.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScriptTargets.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

using platform::Control;

// What the window shows now: the active page, and which buttons take clicks.
struct Shown {
  int page;
  bool back, next;
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "page " << s.page << (s.back ? " BACK" : " -") << (s.next ? " NEXT" : " -");
}

struct Tour {
  testing::ScreenRig rig;
  U_TUTOR window{rig.context()};
  std::vector<Shown> seen;
  std::vector<int> clicks;  // the clicks heard after each step

  platform::Application& app() { return rig.ui.app(); }
  int heard_clicks() { return int(rig.ui.backend().recording_audio().requests().size()); }
  Shown shown() {
    const auto usable = [this](const char* name) { return app().find_control(name)->usable(); };
    const auto* pages = dynamic_cast<platform::PageControl*>(app().find_control("pcTUTOR"));
    return {pages->active_page(), usable("btBACK"), usable("btNEXT")};
  }
  // Presses the button (as a click would, also when it is disabled) and notes what follows.
  void press(const char* name) {
    rig.ui.then([this, name] {
      dynamic_cast<platform::Button*>(app().find_control(name))->on_click();
      seen.push_back(shown());
      clicks.push_back(heard_clicks());
    });
  }
};

// NEXT to the end and once more, then BACK to the start and once more.
TEST(Tutorial, NextAndBackWalkThePagesAndClickOnlyAtTheEnds) {
  Tour tour;
  tour.rig.ui.then([&] { tour.window.show_modal(); }).then([&] {
    EXPECT_EQ(tour.shown(), (Shown{0, false, true})) << "it opens at its first page";
  });
  for (int i = 0; i < 7; ++i) tour.press("btNEXT");
  for (int i = 0; i < 7; ++i) tour.press("btBACK");
  tour.rig.ui.click_on("btCLOSE");
  tour.rig.run();
  const std::vector<Shown> expected = {
      {1, true, true}, {2, true, true}, {3, true, true}, {4, true, true}, {5, true, true}, {6, true, false},
      {6, true, false},  // NEXT on the last page only clicks
      {5, true, true}, {4, true, true}, {3, true, true}, {2, true, true}, {1, true, true}, {0, false, true},
      {0, false, true},  // BACK on the first page only clicks
  };
  EXPECT_EQ(tour.seen, expected);
  EXPECT_EQ(tour.clicks, (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 3, 4}));
}

// Every page as the player meets it: its tab, its heading and text, its picture.
TEST(Tutorial, EachTabShowsItsPageWithItsPicture) {
  Tour tour;
  tour.rig.ui.then([&] { tour.window.show_modal(); });
  const auto pages = tutorial_pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    tour.rig.ui.then([&tour, &pages, i] {
      // The press on the tab, as the event loop hands it to the page control.
      const auto target = platform::control_by_caption(tour.app(), pages[i].tab);
      ASSERT_TRUE(target.error.empty()) << target.error;
      Control* tabs = tour.app().find_control("pcTUTOR");
      const platform::Point origin = tabs->origin_on_surface();
      tabs->mouse_down({platform::MouseButton::left, {}, target.at.x - origin.x, target.at.y - origin.y});
    });
    tour.rig.ui.then([&tour, &pages, i] {
      const std::string number = std::to_string(i + 1);
      EXPECT_EQ(tour.shown().page, int(i));
      EXPECT_EQ(tour.app().find_control("lbHEADING" + number)->caption, pages[i].heading);
      const std::string texts = testing::shown_texts(tour.app());
      EXPECT_NE(texts.find(pages[i].heading), std::string::npos) << pages[i].tab;
      const auto* picture = dynamic_cast<platform::Image*>(tour.app().find_control("imPAGE" + number));
      const auto expected = load_screen_picture(platform::BaseDirectory(THALVANE_DATA_DIR), pages[i].picture);
      EXPECT_TRUE(picture->picture.width() == expected.width() &&
                  picture->picture.color_at(300, 200) == expected.color_at(300, 200))
          << "the page's picture is loaded: " << pages[i].picture;
      testing::save_screenshot(tour.app(), "U_TUTOR page " + number + " " + pages[i].tab);
    });
  }
  tour.rig.ui.click_on("btCLOSE");
  tour.rig.run();
  EXPECT_EQ(tour.heard_clicks(), 1) << "only CLOSE clicks";
}

TEST(Tutorial, CloseClicksAndTheNextOpeningStartsAtTheFirstPage) {
  Tour tour;
  tour.rig.ui.then([&] { tour.window.show_modal(); });
  tour.press("btNEXT");
  tour.press("btNEXT");
  tour.rig.ui.click_on("btCLOSE").then([&] {
    EXPECT_FALSE(tour.window.visible());
    EXPECT_EQ(tour.heard_clicks(), 1);
    tour.window.show_modal();
  }).then([&] { EXPECT_EQ(tour.shown(), (Shown{0, false, true})); }).click_on("btCLOSE");
  tour.rig.run();
}

}  // namespace
}  // namespace thalvane
