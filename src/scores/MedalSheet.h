// The medals of MR_MED.BMP cut into a masked list, as the mission end screen
// draws one over its picture: two rows of three 70 x 100 medals, numbered as
// the hall of fame numbers them (medal_entry).
#pragma once

#include "platform/gfx/PictureList.h"
#include "gui/ScreenPictures.h"

namespace thalvane {

constexpr int kMedalWidth = 70, kMedalHeight = 100;

// The sheet's picture (0..5) of a mission result's medal for a nation; -1
// for a result that wins none.
int medal_index(int result, int nation);

class MedalSheet {
 public:
  // Cuts the sheet the first time; an unreadable sheet leaves no medals.
  const platform::PictureList& medals(ScreenPictures& files);

 private:
  platform::PictureList medals_{kMedalWidth, kMedalHeight, true};
  bool cut_ = false;
};

}  // namespace thalvane
