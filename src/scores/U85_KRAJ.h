// The mission end screen, opened modally when a mission ends: the outcome
// over the picture of a victory (by nation), a defeat or an abort, the rank,
// the scores, a medal for a victory, the player's flag and the losses table.
// A score good enough for the hall of fame asks for the player's name. Then
// the game goes back to the main menu, or a campaign on to the briefing of
// its next mission, announced by the turn message window.
#pragma once

#include "gui/ScreenContext.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "scores/MedalSheet.h"
#include "scores/MissionEndTexts.h"
#include "gui/ScreenPictures.h"

namespace thalvane {

class U85_KRAJ : public platform::Form {
 public:
  explicit U85_KRAJ(const ScreenContext& c);

 private:
  void lay_out_lines();
  void lay_out_name_entry();
  void activate();
  void paint(platform::Canvas& canvas);
  void first_ok();
  void name_entered();
  void click_on_screen();
  void finish();

  Game& g_;
  const GraphicsSet& pictures_;
  ScreenSet& screens_;
  platform::Label lbTEXT, lbRANK, lbmisSCORE, LBcamSCORE;
  platform::Panel pnIME;  // the navy frame around the caption and the edit
  platform::Label lbIME;
  platform::Edit edIME;
  platform::SpeedButton SBtOK, SBttOK2;
  ScreenPictures files_;
  MedalSheet medals_;
  MissionEndTexts texts_;
  bool first_paint_ = false;
  bool finishing_ = false;  // the game state is reset: nothing to show any more
};

}  // namespace thalvane
