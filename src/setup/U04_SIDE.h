// The game selection window: the catalogue's records of the kind the main
// menu chose (death matches, single missions or campaigns) in a list. A
// chosen mission or death match is loaded at once and shown with its
// nations, objective, time limit, points and a picture of its map; a chosen
// campaign with its nation and picture. START GAME leads to the briefing,
// for a campaign by way of the side text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/DrawGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpeedButton.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

class U04_SIDE : public platform::Form {
 public:
  explicit U04_SIDE(const ScreenContext& c);

  // The records listed since the window was last shown, in catalogue order.
  const std::vector<ScenarioRecord>& entries() const { return entries_; }

 private:
  void lay_out_labels();
  void lay_out_list();
  void lay_out_buttons();
  void fill_game_list();
  void show_kind();
  void clear_choice();
  bool choose_row(int row);
  void show_mission();
  void activate();
  void paint(platform::Canvas& canvas);
  void draw_campaign_picture(platform::Canvas& canvas);
  void draw_cell(platform::Canvas& canvas, int col, int row, platform::Rect area);
  void start_game();
  void back_to_menu();
  bool campaign() const;

  Game& g_;
  ScreenSet& screens_;
  const GraphicsSet& pictures_;
  ScreenPictures files_;
  platform::Label select_caption_{*this}, kind_{*this}, human_{*this}, versus_{*this}, pc_{*this};
  platform::Label objective_caption_{*this}, objective1_{*this}, objective2_caption_{*this}, objective2_{*this};
  platform::Label time_caption_{*this}, time_{*this}, resource_caption_{*this}, points_{*this};
  platform::Image player_flag_{*this}, computer_flag_{*this};
  platform::DrawGrid list_{*this};
  platform::SpeedButton back_{*this}, start_{*this};
  std::vector<ScenarioRecord> catalogue_;
  std::vector<ScenarioRecord> entries_;
  std::string catalogue_error_;  // told once, when the window is next active
  bool chosen_ = false;          // a row was chosen in this visit
  bool filling_ = false;         // the list is being filled: a row moved to is not chosen
};

}  // namespace thalvane
