// Setting a mission or a saved game up for its battle window.
#include "app/QuickStart.h"

#include <iostream>
#include <utility>

#include "app/PlayerSettings.h"
#include "battle/BattlePictures.h"
#include "platform/core/Clock.h"
#include "platform/ui/Dialogs.h"
#include "setup/Autosaves.h"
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

std::string load(Game& g, const std::string& file) {
  const LoadResult loaded = load_game_for_play(g, file);
  return loaded.ok ? "" : loaded.message;
}

void tell(platform::Application& app, const std::string& text) {
  std::cerr << "thalvane: " << text << "\n";
  platform::message_box(app, text);
}

std::optional<std::string> continue_file(const platform::BaseDirectory& base) {
  const auto newest = newest_autosave(base);
  if (!newest) return std::nullopt;
  return newest->string();
}

// --continue that finds nothing to go on with tells why and leaves the
// player in the main menu, as a start without options would.
int open_menu_instead(platform::Application& app, GameScreens& screens, const GameSettings& settings,
                      const std::string& why) {
  tell(app, why);
  run_with_settings(app, screens.game(), screens.form(Screen::MAIN_MENU), settings);
  return app.exit_status();
}

// A saved game goes on from its briefing, as LOAD GAME does: its OK opens
// the battle window, which then runs until it closes. A briefing closed
// otherwise, or a program told to end, ends the run there.
void play_quick_start(platform::Application& app, GameScreens& screens, bool resuming) {
  platform::Form& battle = screens.form(Screen::BATTLE);
  if (resuming) screens.form(Screen::BRIEFING).show_modal();
  if (resuming && (app.quitting() || !battle.visible())) return;
  app.run(battle);
}

}  // namespace

std::optional<QuickStart> take_quick_start(ArgReader& args) {
  QuickStart start;
  const auto scenario = args.take_number("--scenario", 1, kLastRecord);
  start.load = args.take_value("--load");
  start.continue_newest = args.take_flag("--continue");
  if (!scenario && !start.load && !start.continue_newest) return std::nullopt;  // the other options are then left over
  start.scenario = static_cast<int>(scenario.value_or(0));
  start.difficulty = static_cast<int>(args.take_number("--difficulty", CADET, ADMIRAL).value_or(CAPTAIN));
  if (const auto seed = args.take_number("--seed", 0, kLastSeed)) start.seed = static_cast<std::uint32_t>(*seed);
  start.developer = args.take_flag("--developer");
  return start;
}

bool names_one_game(const QuickStart& start) {
  return (start.scenario != 0) + start.load.has_value() + start.continue_newest == 1;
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
    QuickStart chosen = start;
    if (start.continue_newest && !(chosen.load = continue_file(screens.game().base)))
      return open_menu_instead(app, screens, settings, kNoAutosave);
    if (const std::string error = prepare_battle(screens, chosen); !error.empty()) {
      if (start.continue_newest) return open_menu_instead(app, screens, settings, error);
      tell(app, error);
      return 1;
    }
    run_with_settings(app, screens.game(), settings,
                      [&] { play_quick_start(app, screens, chosen.load.has_value()); });
    return 0;
  });
}

}  // namespace thalvane::app
