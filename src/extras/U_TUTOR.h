// The tutorial: seven illustrated pages on tabs that explain the game by
// what sets it apart from the battleship game of pencil and paper, with
// NEXT, BACK and CLOSE. Every opener plays the click and shows it modally;
// it always opens at its first page.
#pragma once

#include <memory>
#include <vector>

#include "gui/ScreenContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "world/Game.h"

namespace thalvane {

class U_TUTOR : public platform::Form {
 public:
  explicit U_TUTOR(const ScreenContext& c);

 private:
  struct Page {
    explicit Page(platform::PageControl& pages);
    platform::TabSheet sheet;
    platform::Image picture;
    platform::Label heading;
    platform::Label text;
  };

  void lay_out_page(Page& page, int index);
  void lay_out_buttons();
  void activate();
  void turn_to(int index);
  void next();
  void back();
  void close_tutorial();
  void click();

  Game& g_;
  platform::PageControl pages_control_;
  std::vector<std::unique_ptr<Page>> pages_;
  platform::Button back_;
  platform::Button next_;
  platform::Button close_;
};

}  // namespace thalvane
