// Loading a screen's pictures once each.
#include "gui/ScreenPictures.h"

#include <iostream>

#include "platform/gfx/ImageIO.h"

namespace thalvane {

const platform::Bitmap& ScreenPictures::get(const std::string& file) {
  auto found = loaded_.find(file);
  if (found != loaded_.end()) return found->second;
  platform::Bitmap picture;
  std::string error;
  if (!platform::load_image(base_.find(file), file, picture, error)) std::cerr << "thalvane: " << error << "\n";
  return loaded_.emplace(file, std::move(picture)).first->second;
}

}  // namespace thalvane
