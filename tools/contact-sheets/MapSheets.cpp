// Every map of the tree's catalogue, loaded by the game's own loader for the
// first mission or death match that plays on it and drawn as F<n>.png.
#include <memory>
#include <set>

#include "contact-sheets/ContactSheets_local.h"
#include "contact-sheets/MapPicture.h"
#include "platform/core/Clock.h"
#include "world/Game.h"
#include "world/MapLoad.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioLoad.h"

namespace thalvane::contact {
namespace {

void draw_map(Source& source, const ScenarioRecord& record, Output& out) {
  const auto game = std::make_unique<Game>(source.tree, std::make_unique<platform::VirtualClock>());
  apply_scenario(game->s, record);
  reset_map(game->s);
  const LoadResult load = load_map(*game, record.map_number);
  if (!load.ok) return out.problem(load.message);
  const std::string why = load_terrain_textures(source.tree, record.texture_row, source.set);
  if (!why.empty()) return out.problem(why);
  out.png("F" + std::to_string(record.map_number), map_picture(game->s, source.set));
}

}  // namespace

void write_maps(Source& source, Output& out) {
  const ScenarioFileResult catalogue = read_scenario_file(source.tree);
  if (!catalogue.ok()) return out.problem(catalogue.error);
  std::set<int> drawn;
  for (const ScenarioRecord& record : catalogue.records)
    if (record.kind != GAME_CAMPAIGN && drawn.insert(record.map_number).second) draw_map(source, record, out);
}

}  // namespace thalvane::contact
