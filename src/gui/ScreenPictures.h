// The pictures a screen draws from the data tree (backgrounds, emblems,
// sheets), each loaded on first use and kept. A picture that is missing or
// damaged is one line on standard error and an empty picture, which draws
// nothing, so that the screen still reads.
#pragma once

#include <map>
#include <string>

#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane {

class ScreenPictures {
 public:
  // base must outlive the pictures.
  explicit ScreenPictures(const platform::BaseDirectory& base) : base_(base) {}

  // The picture of a base-relative file ("\BMP\MENI\HQ.BMP").
  const platform::Bitmap& get(const std::string& file);

 private:
  const platform::BaseDirectory& base_;
  std::map<std::string, platform::Bitmap> loaded_;
};

}  // namespace thalvane
