// The briefing window, between the choice of a game and the battle window:
// the mission's name, objectives, victory thresholds, restriction, points,
// level and turn, a campaign's medals, and the roads to purchase, the
// tutorial and the battle. Its first activation for a new mission builds
// the mission; during a game it is opened again to read the objectives.
#pragma once

#include <array>
#include <string>

#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"
#include "setup/QuickHelpPanel.h"

namespace thalvane {

class U80_UVOD : public platform::Form {
 public:
  explicit U80_UVOD(const ScreenContext& c);

 private:
  void lay_out_labels();
  void lay_out_buttons();
  void activate();
  bool build();
  void abandon_mission(const std::string& why);
  void fill_texts();
  void fill_objectives();
  void paint(platform::Canvas& canvas);
  void draw_medal_grid(platform::Canvas& canvas);
  void purchase();
  void tutorial();
  void ok();
  void close_help();
  bool closing() const;

  Game& g_;
  GraphicsSet& pictures_;
  ScreenSet& screens_;
  ScreenPictures files_;
  platform::Label campaign_name_{*this}, campaign_score_{*this}, turn_{*this};
  platform::Label mission_caption_{*this}, scenario_name_{*this};
  platform::Label objective1_caption_{*this}, objective1_{*this}, objective2_caption_{*this}, objective2_{*this};
  platform::Label restriction_caption_{*this}, restriction1_{*this}, restriction2_{*this};
  platform::Label points_caption_{*this}, points_{*this}, level_caption_{*this}, level_{*this};
  std::array<platform::Label, 3> threshold_captions_{platform::Label{*this}, platform::Label{*this},
                                                     platform::Label{*this}};
  std::array<platform::Label, 3> thresholds_{platform::Label{*this}, platform::Label{*this}, platform::Label{*this}};
  platform::Image flag_{*this};
  platform::SpeedButton purchase_{*this}, tutorial_{*this}, ok_{*this};
  QuickHelpPanel help_{*this, [this] { close_help(); }};
  bool building_ = false;  // the mission is being built: the window says so
};

}  // namespace thalvane
