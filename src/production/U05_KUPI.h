// The purchase screen: the list of the types the player may buy, with a
// basket per type, the chosen type's unit panel, the production points and
// the mission's restriction. PURCHASE pays for a unit and puts it in its
// basket, REMOVE gives the last one back; FINISH creates the units and goes
// on: back to the battle when the battle window opened the screen (tag
// PURCHASE_FROM_BATTLE), to the briefing at turn 0 or while a loaded game
// waits to be resumed, otherwise to the HQ screen.
#pragma once

#include "gui/ScreenContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintBox.h"
#include "production/PurchaseBaskets.h"

namespace thalvane {

class U05_KUPI : public platform::Form {
 public:
  explicit U05_KUPI(const ScreenContext& c);

  const PurchaseBaskets& baskets() const { return baskets_; }
  // The purchase list row (0..40) of the grid's current row.
  int chosen_row() const { return grid_.row() - 1; }

 private:
  void lay_out_grid();
  void lay_out_texts();
  void lay_out_buttons();
  void activate();
  void paint(platform::Canvas& canvas);
  void purchase();
  void give_back();
  void finish();
  void leave();
  void tell(PurchaseRefusal refusal);
  void show_points();

  Game& g_;
  const GraphicsSet& pictures_;
  ScreenSet& screens_;
  PurchaseBaskets baskets_;
  platform::DrawGrid grid_;                   // DG1
  platform::PaintBox panel_;                  // pbISPIS
  platform::Image flag_;                      // IMzastava
  platform::Label title_, points_caption_, points_;  // LbLOVA is the points
  platform::Label restriction_caption_, restriction1_, restriction2_, help_;
  platform::Button purchase_button_, remove_button_, finish_button_;
  platform::Bitmap background_;  // the lower band's picture
  platform::Bitmap panel_mask_;  // the unit panel's ground
  bool finishing_ = false;       // closing by FINISH, which the close query lets through
};

}  // namespace thalvane
