// Starting a game from the catalogue.
#include "setup/NewGame.h"

#include "opponent/OpponentPhase.h"
#include "setup/ChooseGame.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"

namespace thalvane {

// Runs a whole start without screens: resets, opponent, difficulty, catalogue, choice of record,
// then the mission build. The resets come first so that the options are written into a fresh
// state, and a failed catalogue or choice returns before anything is built.
SetupResult new_game(Game& g, const NewGameOptions& options, const TextureSetLoader& load_textures) {
  full_reset(g.s);
  economy_reset(g.s);
  InstallOpponent(g);
  g.s.difficulty = static_cast<std::uint8_t>(options.difficulty);
  SetupResult result;
  const ScenarioFileResult catalogue = read_scenario_file(g.base);
  if (!catalogue.ok()) {
    report_failure(result, catalogue.error);
    return result;
  }
  const LoadResult chosen = choose_game(g, catalogue.records, options.record);
  if (!chosen.ok) {
    report_failure(result, chosen.message);
    return result;
  }
  // Must be set before build_mission, which adds it to a campaign's starting points.
  g.s.campaign.carried_points = static_cast<std::uint16_t>(options.carried_points);
  return build_mission(g, load_textures);
}

}  // namespace thalvane
