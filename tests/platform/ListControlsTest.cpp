// The controls that show many lines: list box, draw grid, memo, and the
// page control's pages; selection by mouse and keys, scrolling by scroll
// bar and wheel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::UiDriver;

// A list box of ten rows of 10 pixels (plus its 2-pixel border) at (0, 0).
struct ListFixture {
  // Order of declaration matters: form is built from ui.app() and list from form, so each member
  // needs the one above it, and C++ destroys them in reverse.
  UiDriver ui;
  PlainForm form{ui.app()};
  ListBox list{form};
  ListFixture() {
    // 104 pixels less the border above and below leave 100, which is ten rows of 10. With 30 lines
    // in the list, top_index can therefore run from 0 to 20.
    list.set_bounds(0, 0, 120, 104);
    list.item_height = 10;
    for (int i = 0; i < 30; ++i) list.add("line " + std::to_string(i));
  }
};

TEST(ListBox, SelectsTheClickedLineAndMovesWithTheKeys) {
  ListFixture f;
  int clicks = 0;
  f.list.on_click = [&] { ++clicks; };
  // The first 2 pixels are the border; 35 / 10 gives row 3, and as nothing has scrolled yet, that
  // is also item 3.
  f.ui.click(20, 2 + 35).then([&] { EXPECT_EQ(f.list.item_index(), 3); })
      .key(KEY_DOWN).then([&] { EXPECT_EQ(f.list.selected_text(), "line 4"); })
      .key(KEY_END).then([&] {
        // Thirty lines end at index 29, and with ten rows in view the first one shown must be 29 -
        // 10 + 1 = 20.
        EXPECT_EQ(f.list.item_index(), 29);
        EXPECT_EQ(f.list.top_index(), 20) << "scrolled to show it";
      })
      .key(KEY_HOME).then([&] { EXPECT_EQ(f.list.top_index(), 0); });
  f.ui.run(f.form);
  // One mouse click and three keys make four: on_click also fires when Down, End or Home moves the
  // selection.
  EXPECT_EQ(clicks, 4);
}

TEST(ListBox, InsertAtTheTopKeepsTheSelectionOnItsLine) {
  ListFixture f;
  f.list.set_item_index(2);
  f.list.insert(0, "newest");
  EXPECT_EQ(f.list.items.front(), "newest");
  EXPECT_EQ(f.list.selected_text(), "line 2");
  // An index past the end appends: 99 is far beyond the 31 lines held here.
  f.list.insert(99, "last");
  EXPECT_EQ(f.list.items.back(), "last");
}

TEST(ListBox, ScrollsByWheelAndScrollBarWithinItsRange) {
  ListFixture f;
  // The x of the scroll bar is counted back from the right edge: 2 pixels of border, then 8 more
  // into the bar, which gives 110.
  const int bar_x = 120 - 2 - 8;
  // One wheel notch moves three lines, and negative is down: -2 notches go from 0 to 6. Five
  // notches up would give 6 - 15 = -9, which is held at 0.
  f.ui.wheel(50, 50, -2).then([&] { EXPECT_EQ(f.list.top_index(), 6); })
      .wheel(50, 50, 5).then([&] { EXPECT_EQ(f.list.top_index(), 0); })
      .click(bar_x, 104 - 2 - 4).then([&] { EXPECT_EQ(f.list.top_index(), 1) << "the down arrow"; })
      .click(bar_x, 80).then([&] {
        // A page is the ten visible rows, so the top goes from 1, where the arrow click left it,
        // to 11.
        EXPECT_EQ(f.list.top_index(), 11) << "the track below the thumb: a page";
        EXPECT_EQ(f.list.item_index(), -1) << "the scroll bar selects nothing";
      });
  f.ui.run(f.form);
}

TEST(ListBox, OwnerDrawingReplacesTheText) {
  ListFixture f;
  std::set<int> drawn;
  // A set is used because the number of repaints doesn't matter, just which indexes were asked
  // for.
  f.list.on_draw_item = [&](Canvas& canvas, int index, Rect area, bool) {
    drawn.insert(index);
    canvas.fill_rect(area);
  };
  // The exact set also proves that rows out of view, from 10 on, aren't passed to the handler.
  f.ui.then([&] { EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})); });
  f.ui.run(f.form);
}

// The game list's shape: 5 columns, a header row, rows of 18 pixels and a 1-pixel line.
struct GridFixture {
  UiDriver ui;
  PlainForm form{ui.app()};
  DrawGrid grid{form};
  // Cells pile up here over all paints, so a test that wants to see one repaint must clear it
  // first.
  std::set<std::pair<int, int>> drawn;
  GridFixture() {
    // The 2-pixel border leaves 149 of the 153 pixels. A row takes 18 + 1 = 19, so seven rows fit
    // whole, the header among them, and the eighth is cut off.
    grid.set_bounds(0, 0, 278, 153);
    grid.col_count = 5;
    grid.row_count = 21;
    grid.default_row_height = 18;
    grid.scroll_bars = ScrollBars::vertical;
    // A width of 0 hides a column, which leaves columns 0 and 3 in view; x = 100 in the tests
    // falls in column 3.
    for (int c : {1, 2, 4}) grid.set_col_width(c, 0);
    grid.set_col_width(0, 25);
    grid.set_col_width(3, 200);
    grid.on_draw_cell = [this](Canvas&, int col, int row, Rect, GridCellState) { drawn.insert({col, row}); };
  }
  // Gives the y of the middle of a row on screen, border included: row 3 is at 2 + 57 + 9 = 68. It
  // counts visible rows, so it equals the grid's own row number just while the grid is unscrolled.
  static int row_y(int visible_row) { return 2 + 19 * visible_row + 9; }
};

TEST(DrawGrid, ClickSelectsARowButNeverTheHeader) {
  GridFixture f;
  int clicks = 0;
  f.grid.on_click = [&] { ++clicks; };
  // Row 0 is the header, so the selection starts at row 1 before any input.
  f.ui.then([&] { EXPECT_EQ(f.grid.row(), 1); })
      .click(100, GridFixture::row_y(3)).then([&] { EXPECT_EQ(f.grid.row(), 3); })
      .click(100, GridFixture::row_y(0)).then([&] { EXPECT_EQ(f.grid.row(), 3) << "the header is fixed"; });
  f.ui.run(f.form);
  // The click on the header raises no on_click either, so just the one on row 3 is counted.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(f.drawn.count({3, 0})) << "the header cells are drawn too";
}

TEST(DrawGrid, SelectQueryMayRefuseACell) {
  GridFixture f;
  // Returning false vetoes the move and the old row stays: row 4 leaves the selection at 1, then
  // row 5 is accepted.
  f.grid.on_select_cell = [](int, int row) { return row != 4; };
  f.ui.click(100, GridFixture::row_y(4)).then([&] { EXPECT_EQ(f.grid.row(), 1); })
      .click(100, GridFixture::row_y(5)).then([&] { EXPECT_EQ(f.grid.row(), 5); });
  f.ui.run(f.form);
}

TEST(DrawGrid, KeysMoveTheRowAndScrollItIntoView) {
  GridFixture f;
  f.ui.click(100, GridFixture::row_y(1)).key(KEY_UP).then([&] { EXPECT_EQ(f.grid.row(), 1) << "stops below the header"; })
      .key(KEY_END).then([&] {
        // Rows run from 0 to 20. With six body rows in view, the last row is whole when the top
        // one is 20 - 6 + 1 = 15.
        EXPECT_EQ(f.grid.row(), 20);
        EXPECT_EQ(f.grid.top_row(), 15) << "six whole body rows fit under the header";
        // Forgets the cells painted so far. Without this the next step couldn't show that an idle
        // grid paints nothing, and row 20 would still be on record after the wheel.
        f.drawn.clear();
      })
      .then([&] { EXPECT_TRUE(f.drawn.empty()) << "nothing changed, nothing drawn"; })
      .wheel(100, 60, 1).then([&] {
        // One notch up is three rows, 15 - 3 = 12. Row 12 comes into view and the last one, 20,
        // leaves it.
        EXPECT_EQ(f.grid.top_row(), 12);
        EXPECT_TRUE(f.drawn.count({3, 12}));
        EXPECT_FALSE(f.drawn.count({3, 20})) << "scrolled out of view";
      });
  f.ui.run(f.form);
}

TEST(PageControl, TabsSwitchPagesAndOnlyTheActivePageTakesClicks) {
  UiDriver ui;
  PlainForm form(ui.app());
  PageControl pages(form);
  pages.set_bounds(0, 0, 300, 200);
  TabSheet first(pages), second(pages);
  first.caption = "main";
  second.caption = "map";
  // Both buttons get the same bounds within their sheets, so the same click reaches one or the
  // other depending on which page is active.
  Button on_first(first), on_second(second);
  on_first.set_bounds(10, 10, 50, 20);
  on_second.set_bounds(10, 10, 50, 20);
  std::string clicked;
  on_first.on_click = [&] { clicked += "first "; };
  on_second.on_click = [&] { clicked += "second "; };
  int changes = 0;
  pages.on_change = [&] { ++changes; };
  // The page area begins 22 pixels down, below the tabs; 15 more lands inside the buttons, which
  // span 10 to 30 in their sheet.
  const int button_y = 20 + 2 + 15;
  ui.click(20, button_y).then([&] { EXPECT_EQ(pages.active_page(), 0); });
  // This point is on the second tab, so the switch comes from the mouse and counts as a change.
  ui.click(50, 10).then([&] {
    EXPECT_EQ(pages.active_page(), 1);
    EXPECT_FALSE(first.visible());
  }).click(20, button_y).then([&] { pages.set_active_page(0); }).click(20, button_y);
  ui.run(form);
  // The third word shows that switching by code still redirects the clicks, though on_change stays
  // silent.
  EXPECT_EQ(clicked, "first second first ");
  EXPECT_EQ(changes, 1) << "set_active_page is no player's change";
}

TEST(Memo, WrapsItsTextAndScrollsByKeysWheelAndScrollBar) {
  UiDriver ui;
  PlainForm form(ui.app());
  Memo memo(form);
  memo.set_bounds(0, 0, 150, 60);
  memo.read_only = true;
  std::string text;
  // Twenty words without a line break form one written line that is far too wide for 150 pixels,
  // so what scrolls is its wrapped pieces.
  for (int i = 0; i < 20; ++i) text += "word" + std::to_string(i) + " ";
  memo.set_text(text + "\nlast");
  // Typing must leave the text alone, yet Down still scrolls by one line: read_only blocks
  // editing, not moving.
  ui.click(20, 20).type("ignored").key(KEY_DOWN).then([&] {
    EXPECT_EQ(memo.top_line(), 1);
    EXPECT_EQ(memo.lines().size(), 2u) << "two lines written, many shown";
    EXPECT_EQ(memo.text(), text + "\nlast") << "read only";
  })
      .wheel(50, 30, -10).then([&] { EXPECT_GT(memo.top_line(), 1); })
      .key(KEY_PAGE_UP).key(KEY_PAGE_UP).key(KEY_PAGE_UP).key(KEY_PAGE_UP).key(KEY_PAGE_UP)
      .then([&] { EXPECT_EQ(memo.top_line(), 0); })
      .click(150 - 2 - 8, 60 - 2 - 4).then([&] { EXPECT_EQ(memo.top_line(), 1) << "the down arrow"; });
  ui.run(form);
}

TEST(Memo, TakesTypingWhenNotReadOnly) {
  UiDriver ui;
  PlainForm form(ui.app());
  Memo memo(form);
  memo.set_bounds(0, 0, 150, 60);
  // The last letter takes two bytes in UTF-8, and one Backspace must remove both; taking just one
  // would leave a broken character behind "second".
  ui.click(20, 20).type("first").key(KEY_ENTER).type("secondé").key(KEY_BACKSPACE);
  ui.run(form);
  EXPECT_EQ(memo.text(), "first\nsecond");
  EXPECT_TRUE(ui.backend().text_input_on());
}

}  // namespace
}  // namespace thalvane::platform
