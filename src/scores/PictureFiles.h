// The pictures of the data tree a screen draws whole (backgrounds, the
// emblem, the medal sheet), each read on first use and kept for the run. A
// picture that cannot be read is one line on stderr and an empty picture:
// the screen still reads on its plain colour.
#pragma once

#include <map>
#include <string>

#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane {

class PictureFiles {
 public:
  explicit PictureFiles(const platform::BaseDirectory& base) : base_(base) {}

  // The picture of a base-relative file ("\BMP\MENI\HQ.BMP").
  const platform::Bitmap& get(const std::string& file);

 private:
  const platform::BaseDirectory& base_;
  std::map<std::string, platform::Bitmap> loaded_;
};

}  // namespace thalvane
