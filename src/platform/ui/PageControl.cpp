// Page controls: tabs 20 pixels high, as wide as their text and 12 pixels
// more; the active tab stands 2 pixels higher. Pages fill the frame.
#include "platform/ui/PageControl.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
// Ties a row of tabs to the sheets beneath it: a TabSheet adds itself to its owner when built and
// takes itself out when destroyed, and the owner keeps plain pointers. layout measures the
// captions and sizes the pages; tab_rect turns those widths into the rectangles that painting,
// clicks and shown_tab_of share. Changing page is a matter of visibility, set sheet by sheet in
// set_active_page.
constexpr int kTabHeight = 20;
constexpr int kFrame = 2;
}  // namespace

TabSheet::TabSheet(PageControl& owner) : Control(owner), owner_(owner) {
  // Copied once, so a later change of the owner's colour does not reach the sheet.
  color = owner.color;
  owner_.add_page(*this);
}

TabSheet::~TabSheet() { owner_.remove_page(*this); }

void TabSheet::paint(Canvas& surface, Point origin) {
  look::fill(surface, rect_at(origin.x, origin.y, width(), height()), color);
}

Rect TabSheet::click_area() const { return owner_.shown_tab_of(*this); }

PageControl::PageControl(Control& parent) : Control(parent) { set_bounds(0, 0, 289, 193); }

void PageControl::add_page(TabSheet& page) {
  pages_.push_back(&page);
  // The new page has the last index. As active_ starts at 0, the first page added shows and those
  // after it start hidden.
  page.set_visible(page_count() - 1 == active_);
}

void PageControl::remove_page(TabSheet& page) {
  std::erase(pages_, &page);
  // Keeps the index in range: with 2 active out of three pages, removing one leaves 1 as the
  // highest. The inner max gives 0 when no page is left, as std::clamp needs an upper bound not
  // below the lower.
  active_ = std::clamp(active_, 0, std::max(page_count() - 1, 0));
}

void PageControl::set_active_page(int index) {
  if (index < 0 || index >= page_count()) return;
  active_ = index;
  for (int i = 0; i < page_count(); ++i) pages_[static_cast<std::size_t>(i)]->set_visible(i == active_);
  invalidate();
}

void PageControl::layout(FontCache& fonts) {
  Bitmap scratch;
  Canvas measure(scratch, &fonts);
  measure.font = font;
  tab_widths_.clear();
  for (TabSheet* page : pages_) {
    tab_widths_.push_back(measure.text_width(page->caption) + 12);
    // The page lies inside the frame's two-pixel edge: a control of 289 x 193 gives pages of 285 x
    // 169 at (2, 22).
    page->set_bounds(kFrame, kTabHeight + kFrame, width() - 2 * kFrame, height() - kTabHeight - 2 * kFrame);
  }
}

Rect PageControl::tab_rect(int index) const {
  int x = kFrame;
  for (int i = 0; i < index && i < static_cast<int>(tab_widths_.size()); ++i) x += tab_widths_[static_cast<std::size_t>(i)];
  const int w = index < static_cast<int>(tab_widths_.size()) ? tab_widths_[static_cast<std::size_t>(index)] : 0;
  // With widths 40 and 50, tab 1 spans x 42 to 92 and y 2 to 20; when active it grows to x 40 to
  // 94 and y 0 to 21. A tab not yet measured counts as 0 wide.
  return index == active_ ? Rect{x - 2, 0, x + w + 2, kTabHeight + 1} : Rect{x, 2, x + w, kTabHeight};
}

Rect PageControl::shown_tab_of(const TabSheet& page) const {
  const auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return {};
  const Point origin = origin_on_surface();
  const Rect tab = tab_rect(static_cast<int>(it - pages_.begin())).moved(origin.x, origin.y);
  const Rect shown = tab.intersect(shown_rect_on_surface());
  return shown.empty() ? Rect{} : shown;
}

void PageControl::paint(Canvas& surface, Point origin) {
  const Rect frame = rect_at(origin.x, origin.y + kTabHeight, width(), height() - kTabHeight);
  look::fill(surface, rect_at(origin.x, origin.y, width(), kTabHeight), parent()->color);
  look::fill(surface, frame, color);
  look::button_edge(surface, frame, false);
  for (int i = 0; i < page_count(); ++i) {
    const Rect tab = tab_rect(i).moved(origin.x, origin.y);
    look::fill(surface, tab, color);
    look::edge(surface, {tab.x1, tab.y1, tab.x2, tab.y2 + 2}, look::kHighlight, look::kShadow);
    // The active tab's edge reaches down to row 22. Filling rows 20 to 22 between its sides
    // removes that bottom line and the frame's top edge, so tab and page join.
    if (i == active_) look::fill(surface, {tab.x1 + 1, tab.y2 - 1, tab.x2 - 1, tab.y2 + 2}, color);
    look::text_in(surface, tab, pages_[static_cast<std::size_t>(i)]->caption, Align::center, usable());
  }
}

void PageControl::mouse_down(const MouseArgs& args) {
  for (int i = 0; i < page_count(); ++i) {
    // A click on the active tab changes nothing and does not run on_change. For another tab the
    // switch comes first, so the handler already sees the new active_page.
    if (i != active_ && tab_rect(i).contains(args.x, args.y)) {
      set_active_page(i);
      if (on_change) on_change();
      break;
    }
  }
  Control::mouse_down(args);
}

}  // namespace thalvane::platform
