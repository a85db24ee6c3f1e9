// The hall of fame: one of the three tables of the fifteen best scores
// (death matches, missions, campaigns) with each player's name, mission,
// medals, score and rank title; buttons switch tables, hand the tables to
// the score submission screen, and close. The table shown is the form's tag
// (1 death matches, 2 missions, 3 campaigns): an opener sets it before
// showing the screen (the main menu 1, the mission end screen the game type
// it has just entered a score in); the table buttons change it, and it
// stays between showings.
#pragma once

#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "scores/HallOfFameRows.h"
#include "world/Game.h"

namespace thalvane {

class U88_SKOR : public platform::Form {
 public:
  explicit U88_SKOR(const ScreenContext& c);

  // The table on show, 1..3.
  int table() const { return tag; }
  // What its places show.
  const HallOfFameRows& rows() const { return rows_; }

 private:
  void show_table(int table);
  void choose_table(int table);
  void submit();
  void paint(platform::Canvas& canvas);
  void paint_background(platform::Canvas& canvas);
  void paint_bands_and_header(platform::Canvas& canvas);
  void paint_row(platform::Canvas& canvas, int place, const HallOfFameRow& row);
  void paint_medals(platform::Canvas& canvas, int place, const HallOfFameRow& row);
  void click();

  Game& g_;
  const GraphicsSet& graphics_;
  ScreenSet& screens_;
  ScreenPictures pictures_;
  platform::Label title_, table_label_;
  platform::Button ok_, submit_, death_match_, mission_, campaign_;
  HallOfFameRows rows_;
};

}  // namespace thalvane
