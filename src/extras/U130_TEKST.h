// One window for two steps on the way into a game, chosen by its tag before
// it is shown. Tag 0, the difficulty selection: CADET, CAPTAIN or ADMIRAL
// over the level illustration (a sample fleet and the ranks each level can
// reach); OK leads on to the game list. Tag 1, the side text: a page on the
// player's navy before a campaign; OK leads on to the briefing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/SpeedButton.h"
#include "world/LevelFile.h"

namespace thalvane {

// The form's tag for each of its two uses.
enum TekstTag : int { TAG_DIFFICULTY = 0, TAG_SIDE_TEXT = 1 };

class U130_TEKST : public platform::Form {
 public:
  explicit U130_TEKST(const ScreenContext& c);

 private:
  void lay_out();
  void open();
  void activate();
  void set_level(int difficulty);
  void paint(platform::Canvas& canvas);
  void draw_level_entry(platform::Canvas& canvas, const LevelEntry& entry);
  void draw_level_pictures(platform::Canvas& canvas);
  void ok();
  bool difficulty_window() const { return tag == TAG_DIFFICULTY; }

  Game& g_;
  const GraphicsSet& pictures_;
  ScreenSet& screens_;
  ScreenPictures files_;
  platform::Label select_{*this};
  // CADET, CAPTAIN, ADMIRAL
  std::array<platform::SpeedButton, 3> levels_{platform::SpeedButton{*this}, platform::SpeedButton{*this},
                                               platform::SpeedButton{*this}};
  platform::SpeedButton ok_{*this};
  platform::Memo text_{*this};
  std::vector<LevelEntry> level_entries_;
  std::string error_;  // a file that could not be read, told once when the window is active
};

}  // namespace thalvane
