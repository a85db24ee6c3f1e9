// Whether the texts on a screen stand clear of each other and of the
// pictures the screen draws: every text drawn on the surface (captions,
// labels, list cells, painted texts) as a rectangle, checked in pairs.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/Application.h"

namespace thalvane::testing {

inline std::string describe(const platform::DrawnText& t) {
  const platform::Rect& r = t.area;
  return "\"" + t.text + "\" at (" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) +
         ", " + std::to_string(r.y2) + ")";
}

inline bool blank(const platform::DrawnText& t) { return t.text.find_first_not_of(' ') == std::string::npos; }

// A disabled control writes its caption twice, a pixel apart (embossed).
inline bool embossed_pair(const platform::DrawnText& a, const platform::DrawnText& b) {
  return a.text == b.text && std::abs(a.area.x1 - b.area.x1) <= 1 && std::abs(a.area.y1 - b.area.y1) <= 1;
}

// The texts whose rectangles overlap another's, one line a pair; empty when
// none do. Blank texts are passed over.
inline std::string overlapping_texts(const platform::Application& app) {
  const auto& texts = app.screen_texts();
  std::string found;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (blank(texts[i]) || blank(texts[j]) || embossed_pair(texts[i], texts[j])) continue;
      if (texts[i].area.intersect(texts[j].area).empty()) continue;
      found += describe(texts[i]) + " overlaps " + describe(texts[j]) + "\n";
    }
  }
  return found;
}

// The texts that reach into area without lying wholly inside it (a picture
// that texts must keep clear of, the texts it holds itself aside), or that
// leave the surface.
inline std::string texts_crossing(const platform::Application& app, platform::Rect area) {
  const platform::Rect surface{0, 0, platform::kSurfaceWidth, platform::kSurfaceHeight};
  std::string found;
  for (const auto& t : app.screen_texts()) {
    const bool inside = t.area.intersect(area) == t.area;
    const bool crossing = !t.area.intersect(area).empty() && !inside;
    if (crossing || t.area.intersect(surface) != t.area) found += describe(t) + " crosses the edge\n";
  }
  return found;
}

}  // namespace thalvane::testing
