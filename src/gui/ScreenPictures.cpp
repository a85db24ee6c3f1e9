// Screen pictures loaded once by their game paths.
#include "gui/ScreenPictures.h"

#include <iostream>

#include "platform/gfx/ImageIO.h"

namespace thalvane {

platform::Bitmap load_screen_picture(const platform::BaseDirectory& base, std::string_view relative,
                                     std::string& error) {
  std::string name;
  for (const std::string& part : platform::split_relative(relative)) name += (name.empty() ? "" : "/") + part;
  platform::Bitmap picture;
  if (!platform::load_image(base.find(relative), name, picture, error)) return {};
  return picture;
}

platform::Bitmap load_screen_picture(const platform::BaseDirectory& base, std::string_view relative) {
  std::string error;
  platform::Bitmap picture = load_screen_picture(base, relative, error);
  if (!error.empty()) std::cerr << "thalvane: " << error << "\n";
  return picture;
}

const platform::Bitmap& ScreenPictures::get(std::string_view relative) {
  const auto found = loaded_.find(relative);
  if (found != loaded_.end()) return found->second;
  // A failed load is stored too, as an empty picture, so it is neither tried nor reported again
  // until clear(). Map entries stay put when others are added, so returned references hold until
  // then. The key is the path as spelled: another spelling loads a second copy.
  return loaded_.emplace(std::string(relative), load_screen_picture(base_, relative)).first->second;
}

}  // namespace thalvane
