// A page control: a row of tabs over a raised frame; each page is a
// TabSheet holding controls, and only the active page shows. A click on a
// tab makes its page active and runs on_change.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace thalvane::platform {

class PageControl;

// One page of a page control; its caption is the tab's text.
class TabSheet : public Control {
 public:
  explicit TabSheet(PageControl& owner);
  ~TabSheet() override;
  void paint(Canvas& surface, Point origin) override;
  // Its tab, shown while the page control is, whether the page is active or not.
  Rect click_area() const override;

 private:
  PageControl& owner_;
};

class PageControl : public Control {
 public:
  explicit PageControl(Control& parent);

  std::function<void()> on_change;

  int page_count() const { return static_cast<int>(pages_.size()); }
  TabSheet& page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }
  int active_page() const { return active_; }
  // Shows page index (no on_change: that is for the player's clicks).
  void set_active_page(int index);

  void layout(FontCache& fonts) override;
  void paint(Canvas& surface, Point origin) override;
  void mouse_down(const MouseArgs& args) override;

 private:
  friend class TabSheet;
  void add_page(TabSheet& page);
  void remove_page(TabSheet& page);
  Rect tab_rect(int index) const;
  // The tab of page on the surface, cut to what shows of the page control.
  Rect shown_tab_of(const TabSheet& page) const;

  std::vector<TabSheet*> pages_;
  std::vector<int> tab_widths_;
  int active_ = 0;
};

}  // namespace thalvane::platform
