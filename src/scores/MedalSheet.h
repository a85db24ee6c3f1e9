// The medals of MR_MED.BMP: two rows of three 70 x 100 medals, the major
// victory's in column 0, the victory's in 1, the minor victory's in 2; row 0
// for the United States and Great Britain, row 1 for Germany and Japan.
#pragma once

#include "platform/gfx/PictureList.h"
#include "scores/PictureFiles.h"

namespace thalvane {

constexpr int kMedalWidth = 70, kMedalHeight = 100;

// The sheet's picture (0..5) of a mission result's medal for a nation; -1
// for a result that wins none.
int medal_index(int result, int nation);

class MedalSheet {
 public:
  // Cuts the sheet the first time; an unreadable sheet leaves no medals.
  const platform::PictureList& medals(PictureFiles& files);

 private:
  platform::PictureList medals_{kMedalWidth, kMedalHeight, true};
  bool cut_ = false;
};

}  // namespace thalvane
