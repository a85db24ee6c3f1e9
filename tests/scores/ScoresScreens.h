// What the tests of the HQ, losses and mission end screens share: the view
// whose end of battle opens the mission end screen through the screen set,
// as the battle window does; stand-ins for the screens other windows open;
// and the pixel questions the tests ask.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "rules/NullView.h"
#include "support/ScreenFixture.h"

namespace thalvane::testing {

class BattleEndView : public NullView {
 public:
  BattleEndView(platform::Clock& clock, ScreenSet& screens) : NullView(clock, {}), screens_(screens) {}
  void end_battle() override {
    ++ended;
    if (screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).hide();
    if (screens_.has(Screen::MISSION_END)) screens_.form(Screen::MISSION_END).show_modal();
  }
  int ended = 0;

 private:
  ScreenSet& screens_;
};

// A screen of another window: a plain form that counts its activations and
// runs act on each (a stand-in closes itself there when the test wants).
struct StandIn : platform::testing::PlainForm {
  StandIn(platform::Application& app, const char* form_name) : PlainForm(app, form_name) {
    on_activate = [this] {
      ++activations;
      if (act) act(*this);
    };
  }
  int activations = 0;
  std::function<void(StandIn&)> act;
};

// Whether picture stands on the surface with its top-left at (x, y), the
// pixels of skip (a masked picture's white) and its columns from columns on
// (something drawn over them) not counted.
inline bool shows_at(const platform::Bitmap& surface, const platform::Bitmap& picture, int x, int y,
                     std::optional<platform::Color> skip = {}, int columns = 1 << 20) {
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < std::min(columns, picture.width()); ++px)
      if (picture.color_at(px, py) != skip && surface.color_at(x + px, y + py) != picture.color_at(px, py)) return false;
  return true;
}

// A picture of the generated tree.
inline platform::Bitmap tree_picture(const LinkedDataTree& tree, const std::string& relative) {
  platform::Bitmap picture;
  std::string error;
  if (!platform::load_image(tree.root() / relative, "", picture, error)) ADD_FAILURE() << error;
  return picture;
}

inline bool shown(const platform::Application& app, const std::string& text) {
  return shown_texts(app).find(text) != std::string::npos;
}

// Whether the control of that name is on a shown form and showing.
inline bool showing(const platform::Application& app, const char* control) {
  const platform::Control* c = app.find_control(control);
  return c && c->showing();
}

}  // namespace thalvane::testing
