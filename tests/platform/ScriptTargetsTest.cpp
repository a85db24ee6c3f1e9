// Clicks by caption and by name: the centre of the shown part of the one
// control, the top form first and none below a modal form, page tabs by
// their captions, and the failures naming the script line.
#include "platform/ui/ScriptTargets.h"

#include <gtest/gtest.h>

#include "ScriptedForm.h"

namespace thalvane::platform {
namespace {

using testing::ScriptedForm;

TEST(ScriptTargets, ClicksThroughAModalLoopByCaptionAndByName) {
  ScriptedForm f;
  // The caption is set here because click-text finds a control by what it shows; click-control
  // further down uses the names instead.
  f.close.caption = "Close";
  EXPECT_EQ(f.run("click-text \"Open\"\n"
                  "expect-form modal\n"
                  "click-text \"Close\"\n"
                  "expect-form main\n"
                  "click-control open\n"
                  "expect-form modal\n"
                  "click-control close\n"
                  "click-control edit\n"
                  "type \"Nelson\"\n"
                  "expect-control-text edit \"Nelson\"\n"),
            "");
}

TEST(ScriptTargets, TakeTheTopFormFirstAndNothingBelowAModalForm) {
  ScriptedForm f;
  Form second(f.app);
  second.name = "second";
  second.border = FormBorder::none;
  second.set_position(400, 100);
  second.set_client_size(200, 100);
  // Both forms now have a button showing "Open". This is not refused as ambiguous, because the
  // search ends at the topmost form that has a match.
  Button open_too(second);
  open_too.name = "openToo";
  open_too.caption = "Open";
  open_too.set_bounds(0, 0, 80, 25);
  int clicked_on_second = 0;
  open_too.on_click = [&] { ++clicked_on_second; };
  // Showing the second form from the main form's on_show puts it above the main form before the
  // first script line looks for a control.
  f.main.on_show = [&] { second.show(); };
  EXPECT_EQ(f.run("click-text \"Open\"\nexpect-form second\n"), "");
  EXPECT_EQ(clicked_on_second, 1) << "the form on top had the caption";

  ScriptedForm g;
  EXPECT_EQ(g.run("click-text \"Open\"\nexpect-form modal\nclick-text \"Open\"\n"),
            "test.script:3: click-text failed: no control on a form that takes input shows \"Open\"");
  ScriptedForm h;
  // The lookup by name obeys the same rule: the click at 50,20 opens the modal form, after which
  // "edit" on the main form is out of reach.
  EXPECT_EQ(h.run("click 50 20\nclick-control edit\n"),
            "test.script:2: click-control failed: no form that takes input has a control \"edit\"");
}

TEST(ScriptTargets, ClickTheMiddleOfWhatShowsOfTheControl) {
  ScriptedForm f;
  Panel panel(f.main);
  panel.set_bounds(0, 200, 100, 50);
  PaintBox wide(panel);
  wide.name = "wide";
  // The panel is 100 wide and this box starts at 60, so 40 of its 100 columns show. Their middle
  // is 20 in the box's own coordinates, whereas the middle of the whole box, 50, would fall
  // outside the panel.
  wide.set_bounds(60, 0, 100, 50);  // its right part lies outside the panel
  MouseArgs pressed;
  wide.on_mouse_down = [&pressed](const MouseArgs& args) { pressed = args; };
  EXPECT_EQ(f.run("click-control wide right\n"), "");
  EXPECT_EQ(pressed.button, MouseButton::right);
  EXPECT_EQ(pressed.x, 20) << "the middle of the 40 pixels that show";
  EXPECT_EQ(pressed.y, 25);
}

// A page control of two pages, "main" (with a label) and "map" (named tsMap).
struct PagedForm : ScriptedForm {
  // The order of these members matters: each takes its parent in its constructor, so the page
  // control comes before its pages and the first page before its label.
  PageControl pages{main};
  TabSheet first{pages}, second{pages};
  Label on_first{first};

  PagedForm() {
    pages.set_bounds(300, 100, 300, 150);
    first.caption = "main";
    second.caption = "map";
    second.name = "tsMap";
    on_first.caption = "The first page.";
  }
};

TEST(ScriptTargets, ReachPagesByTheirTabs) {
  PagedForm f;
  EXPECT_EQ(f.run("click-text \"map\"\nclick-text \"The first page.\"\n"),
            "test.script:2: click-text failed: no control on a form that takes input shows \"The first page.\"");
  EXPECT_EQ(f.pages.active_page(), 1);
  PagedForm g;
  // A page's name leads to its tab, which can be clicked whether or not the page is up. Going back
  // to "main" makes the label clickable again.
  EXPECT_EQ(g.run("click-control tsMap\nclick-text \"main\"\nclick-text \"The first page.\"\n"), "");
  EXPECT_EQ(g.pages.active_page(), 0);
}

TEST(ScriptTargets, FailWhenNoControlOrMoreThanOneFits) {
  struct Case {
    const char* script;
    const char* outcome;
  };
  for (const Case& c : {
           Case{"click-text \"Nothing\"", "test.script:1: click-text failed: no control on a form that takes input "
                                          "shows \"Nothing\""},
           Case{"click-text \"Twin\"", "test.script:1: click-text failed: 2 controls on \"main\" show it: twin, "
                                       "one without a name"},
           Case{"click-control nothing", "test.script:1: click-control failed: no form that takes input has a "
                                         "control \"nothing\""},
           Case{"wait 10\nclick-control count", "test.script:2: click-control failed: the control \"count\" is hidden"},
       }) {
    ScriptedForm f;
    // Two labels with one caption make click-text refuse to choose. One is left unnamed on
    // purpose, to check how the message lists a control that has no name.
    Label twin(f.main), unnamed_twin(f.main);
    twin.name = "twin";
    twin.caption = unnamed_twin.caption = "Twin";
    twin.set_bounds(10, 150, 50, 13);
    unnamed_twin.set_bounds(10, 170, 50, 13);
    // Hiding the label gives the last case a control that is found by name but cannot be clicked,
    // which is reported differently from a name that does not exist.
    f.count.hide();
    EXPECT_EQ(f.run(c.script), c.outcome) << c.script;
  }
}

}  // namespace
}  // namespace thalvane::platform
