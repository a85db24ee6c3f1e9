// The pictures a screen draws from the data tree by their game paths
// ("\BMP\MENI\uvod.bmp"), each loaded the first time it is asked for and
// kept. A picture that cannot be loaded is one line on stderr, naming the
// file, and comes back empty, so that the screen still reads.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane {

// Loads the picture at relative (either separator, any case) under base.
// Empty, with error naming the file, when it cannot be loaded.
platform::Bitmap load_screen_picture(const platform::BaseDirectory& base, std::string_view relative,
                                     std::string& error);

// The same for a screen that reads without it: the error is a line on stderr.
platform::Bitmap load_screen_picture(const platform::BaseDirectory& base, std::string_view relative);

class ScreenPictures {
 public:
  explicit ScreenPictures(const platform::BaseDirectory& base) : base_(base) {}

  // The picture, loaded on the first call.
  const platform::Bitmap& get(std::string_view relative);
  // Lets the pictures go (a screen that is not shown again).
  void clear() { loaded_.clear(); }

 private:
  const platform::BaseDirectory& base_;
  std::map<std::string, platform::Bitmap, std::less<>> loaded_;
};

}  // namespace thalvane
