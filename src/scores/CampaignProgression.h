// Where the game goes once the mission end screen is left: the resets, and a
// campaign moved on to its next mission, or back to the main menu. A
// campaign lost or given up counts as a single mission from then on; a
// finished campaign is emptied with the points and the score.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/Game.h"

namespace thalvane {

// The next mission of a campaign that goes on; none means the main menu.
struct NextMission {
  int key = 0;       // IDX_SCEN of its briefing
  std::string name;  // for the turn message's caption
};

// The score the mission end offers the hall of fame: the mission score after
// a victory outside campaigns, the campaign score of a finished campaign;
// nothing after a defeat or an abort, nor in a campaign that goes on.
std::optional<std::uint16_t> score_offered(const GameState& s);

// Leaves the mission: the full reset; then a death match, a single mission
// or a campaign that ended in defeat, abort or with its last mission also
// the economy reset (nullopt); a campaign that goes on moves to its next
// position and key, ready for the briefing.
std::optional<NextMission> leave_mission(Game& g);

}  // namespace thalvane
