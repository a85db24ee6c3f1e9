// What the mission end screen says about the mission just ended: the
// outcome, the rank, the scores, their colour, the background picture and
// whether the losses table and a medal are shown. Built from the game state
// (and the rank files) alone, so that every outcome can be checked without
// a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Color.h"
#include "world/Game.h"

namespace thalvane {

struct MissionEndTexts {
  std::string outcome;         // lbTEXT
  std::string rank;            // lbRANK
  bool rank_shown = false;
  std::string mission_score;   // lbmisSCORE
  bool mission_score_shown = false;
  std::string campaign_score;  // LBcamSCORE
  bool campaign_score_shown = false;
  platform::Color color = platform::colors::navy;  // of the lines
  std::string background;      // base-relative
  bool shows_losses = false;   // the losses table (not after an abort)
  int medal = -1;              // the medal sheet's picture, -1 for none
};

MissionEndTexts compose_mission_end(Game& g);

// The outcome text of a mission result.
const char* outcome_text(int result);

// The name typed for the hall of fame as the table stores it (one byte a
// character, "?" for a character it cannot hold; the edit's default "Player
// 1" for an empty name), or nothing when it is longer than 15 characters.
std::optional<std::string> hall_of_fame_name(std::string_view typed);

}  // namespace thalvane
