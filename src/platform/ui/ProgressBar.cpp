// Progress bars fill whole blocks of 8 pixels and 2 pixels apart.
#include "platform/ui/ProgressBar.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

// Scales position to a length in pixels at each paint and cuts that length into blocks; position
// may lie out of range, as paint clamps it.
ProgressBar::ProgressBar(Control& parent) : Control(parent) { set_bounds(0, 0, 150, 16); }

void ProgressBar::step_it() {
  position = std::min(position + step, maximum);
  invalidate();
}

void ProgressBar::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  look::fill(surface, area, color);
  look::edge(surface, area, look::kShadow, look::kHighlight);
  const int span = std::max(maximum - minimum, 1);
  const int inner = width() - 4;
  // At the default width of 150, position 50 of 100 fills 146 * 50 / 100 = 73 pixels: seven full
  // blocks and one of 3.
  const int filled = inner * (std::clamp(position, minimum, maximum) - minimum) / span;
  for (int x = 0; x + 2 <= filled; x += 10) {
    look::fill(surface, rect_at(area.x1 + 2 + x, area.y1 + 2, std::min(8, filled - x), height() - 4), colors::navy);
  }
}

}  // namespace thalvane::platform
