// Newest texts win.
#include "platform/ui/ShownTexts.h"

namespace thalvane::platform {

// Walks the list from newest to oldest and keeps a text only when its area meets none already
// kept, then puts the kept ones back in writing order.
void drop_overwritten(std::vector<DrawnText>& texts) {
  std::vector<DrawnText> kept;
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
    bool hidden = false;
    for (const DrawnText& newer : kept) hidden = hidden || !it->area.intersect(newer.area).empty();
    if (!hidden) kept.push_back(std::move(*it));
  }
  texts.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

}  // namespace thalvane::platform
