// The service panel's layout and its lists, refilled on every repaint.
#include "battle/U_SERVIS.h"

#include <algorithm>

#include "battle/ServicePanelLines.h"

namespace thalvane {

namespace {

struct ListPlace {
  const char* name;
  int left, top, width, height;
};
constexpr std::array<ListPlace, 4> kLists = {{
    {"LB", 24, 144, 217, 513},
    {"LB2", 248, 16, 193, 489},
    {"LB3", 448, 16, 177, 481},
    {"LB4", 632, 16, 161, 505},
}};
// The maximised window's client area is this high; a list that would reach
// below it is shortened, so that its scroll bar stays whole.
constexpr int kClientHeight = platform::kSurfaceHeight - platform::kTitleBarHeight - 2 * platform::kFrameWidth;
constexpr int kBottomMargin = 4;

}  // namespace

U_SERVIS::U_SERVIS(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      lists_{platform::ListBox{*this}, platform::ListBox{*this}, platform::ListBox{*this}, platform::ListBox{*this}} {
  name = "TFservis";
  caption = "Fservis";
  placement = platform::FormPlacement::maximized;
  escape_closes = true;
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    const ListPlace& p = kLists[k];
    lists_[k].name = p.name;
    lists_[k].set_bounds(p.left, p.top, p.width, std::min(p.height, kClientHeight - kBottomMargin - p.top));
  }
  on_paint = [this](platform::Canvas&) { refill(); };
}

void U_SERVIS::refill() {
  ServicePanelLists lines = service_panel_lists(g_);
  std::array<std::vector<std::string>*, 4> sources = {&lines.LB, &lines.LB2, &lines.LB3, &lines.LB4};
  for (std::size_t k = 0; k < lists_.size(); ++k) {
    const int top = lists_[k].top_index();
    lists_[k].items = std::move(*sources[k]);
    lists_[k].set_top_index(top);
  }
}

}  // namespace thalvane
