// Cutting the medal sheet and choosing a medal.
#include "scores/MedalSheet.h"

#include "scores/HallOfFameRows.h"
#include "world/GameState.h"

namespace thalvane {

int medal_index(int result, int nation) {
  // Needs the victory codes to fall by one from major to minor, giving columns 0, 1 and 2.
  return is_victory(result) ? medal_entry(nation, RESULT_MAJOR_VICTORY - result) : -1;
}

const platform::PictureList& MedalSheet::medals(ScreenPictures& files) {
  if (cut_) return medals_;
  // Set before loading, so a sheet that fails is not tried again.
  cut_ = true;
  const platform::Bitmap& sheet = files.get("\\BMP\\MR_MED.BMP");
  if (sheet.empty()) return medals_;
  // Row by row, to match medal_entry; steps of 71 and 101 skip a one-pixel gap between medals.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) medals_.add(sheet, 71 * column, 101 * row);
  return medals_;
}

}  // namespace thalvane
