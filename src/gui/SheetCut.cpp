// Loading sheets and cutting tiles, with the first error kept.
#include <string>

#include "gui/GraphicsSet_local.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::graphics_set {

void SheetCutter::load(std::string_view file, Sheet& sheet) {
  // The name is set before the check for an earlier failure, so even a sheet that is skipped
  // carries its name.
  sheet = {{}, "BMP/" + std::string(file)};
  if (failed()) return;
  std::string why;
  if (!platform::load_image(base_.find(sheet.name), sheet.name, sheet.picture, why)) {
    error_ = why.empty() ? "cannot read " + sheet.name : why;
    sheet.picture = {};
  }
}

void SheetCutter::tile(const Sheet& sheet, platform::PictureList& list, int x, int y) {
  // After a failure nothing more is cut, which keeps the first error from being overwritten.
  if (failed()) return;
  const auto& p = sheet.picture;
  // A tile may end exactly at the edge: with tiles 42 wide, x = 42 fits a sheet 84 wide, x = 43
  // does not.
  if (x < 0 || y < 0 || x + list.width() > p.width() || y + list.height() > p.height()) {
    error_ = sheet.name + " is " + std::to_string(p.width()) + " x " + std::to_string(p.height()) +
             " pixels, too small for its tile at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return;
  }
  list.add(p, x, y);
}

void SheetCutter::step() {
  if (!failed() && progress_) progress_();
}

}  // namespace thalvane::graphics_set
