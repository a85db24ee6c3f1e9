// The pictures of the data tree that a screen draws itself (backgrounds,
// emblems, sheets it cuts), each read on first use and kept for the run. A
// picture that cannot be read is one line on stderr, once, and an empty
// picture, so that the window still reads on its plain colour.
#pragma once

#include <map>
#include <string>

#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane {

class PictureFiles {
 public:
  explicit PictureFiles(const platform::BaseDirectory& base) : base_(base) {}

  // The picture of the base-relative file name (either separator, any case).
  const platform::Bitmap& get(const std::string& file);

 private:
  const platform::BaseDirectory& base_;
  std::map<std::string, platform::Bitmap> loaded_;
};

}  // namespace thalvane
