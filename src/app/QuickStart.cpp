// Setting a mission or a saved game up for its battle window.
#include "app/QuickStart.h"

#include <iostream>
#include <utility>

#include "app/PlayerSettings.h"
#include "battle/BattlePictures.h"
#include "platform/core/Clock.h"
#include "platform/ui/Dialogs.h"
#include "setup/LoadGameForPlay.h"
#include "setup/NewGame.h"

namespace thalvane::app {

namespace {

constexpr long kLastRecord = 255;
constexpr long kLastSeed = 4294967295L;

// A seeded setup runs on a virtual clock started from the seed, so that the
// generator's re-seeding gives the same mission every time.
SetupResult set_mission_up(Game& g, const QuickStart& start) {
  if (!start.seed) return new_game(g, {start.scenario, start.difficulty, 0});
  std::unique_ptr<platform::Clock> clock = std::exchange(g.clock, std::make_unique<platform::VirtualClock>(*start.seed));
  g.rng.set_seed(*start.seed);
  const SetupResult result = new_game(g, {start.scenario, start.difficulty, 0});
  g.clock = std::move(clock);
  return result;
}

// Past the briefing, whose OK clears the loaded mark.
std::string load(Game& g, const std::string& file) {
  const LoadResult loaded = load_game_for_play(g, file);
  if (!loaded.ok) return loaded.message;
  g.s.game_loaded = 0;
  return "";
}

}  // namespace

std::optional<QuickStart> take_quick_start(ArgReader& args) {
  QuickStart start;
  const auto scenario = args.take_number("--scenario", 1, kLastRecord);
  start.load = args.take_value("--load");
  if (!scenario && !start.load) return std::nullopt;  // the other options are then left over
  start.scenario = static_cast<int>(scenario.value_or(0));
  start.difficulty = static_cast<int>(args.take_number("--difficulty", CADET, ADMIRAL).value_or(CAPTAIN));
  if (const auto seed = args.take_number("--seed", 0, kLastSeed)) start.seed = static_cast<std::uint32_t>(*seed);
  start.developer = args.take_flag("--developer");
  return start;
}

// The mission's own pictures are readied here already, so that a sheet that
// cannot be cut is told before the window opens.
std::string prepare_battle(GameScreens& screens, const QuickStart& start) {
  Game& g = screens.game();
  if (std::string error = load_graphics_set(g.base, g.types, screens.pictures()); !error.empty()) return error;
  std::string error;
  if (start.load) {
    error = load(g, *start.load);
  } else if (const SetupResult setup = set_mission_up(g, start); !setup.ok) {
    error = setup.message;
  }
  if (error.empty()) error = prepare_battle_pictures(g, screens.pictures());
  g.s.GFINALE = start.developer ? 0 : 1;
  return error;
}

int run_quick_start(const SessionOptions& options, const std::filesystem::path& base, const QuickStart& start,
                    const GameSettings& settings) {
  return run_session_with(options, [&](platform::Application& app) {
    GameScreens screens(app, platform::BaseDirectory(base));
    if (const std::string error = prepare_battle(screens, start); !error.empty()) {
      std::cerr << "thalvane: " << error << "\n";
      platform::message_box(app, error);
      return 1;
    }
    run_with_settings(app, screens.game(), screens.form(Screen::BATTLE), settings);
    return 0;
  });
}

}  // namespace thalvane::app
