// A new game from the catalogue without any screen: the start-up state, the
// difficulty, the game list's choice of a record and the briefing's building
// steps, as the menus would run them. Headless runs and tests start games so.
#pragma once

#include "setup/PrepareMission.h"

namespace thalvane {

struct NewGameOptions {
  int record = 0;  // catalogue record number, 1-based
  int difficulty = CAPTAIN;
  int carried_points = 0;  // a campaign's carried production points
};

// Resets g (full and economy reset), chooses the record and builds its
// mission; a campaign record starts its first mission.
SetupResult new_game(Game& g, const NewGameOptions& options, const TextureSetLoader& load_textures = {});

}  // namespace thalvane
