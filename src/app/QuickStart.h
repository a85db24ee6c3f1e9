// The way into a mission without the menus: `--scenario N [--difficulty D]
// [--seed S]` sets record N of the catalogue up and opens its battle window
// at turn 0; `--load FILE` resumes a saved game as LOAD GAME does, through
// its briefing; `--continue` resumes the newest autosave so, and
// where there is none (or it cannot be loaded) says so and opens the main
// menu. The graphics set is loaded first, as the loading screen loads it.
// `--developer` leaves the release flag at 0, which shows the battle
// window's developer controls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ArgReader.h"
#include "app/GameScreens.h"
#include "app/Session.h"
#include "gui/GameSettings.h"

namespace thalvane::app {

struct QuickStart {
  int scenario = 0;                     // catalogue record, 1-based; 0 with load
  int difficulty = CAPTAIN;
  std::optional<std::uint32_t> seed;    // sets the mission up as `setup --seed` does
  std::optional<std::string> load;      // a saved game
  bool continue_newest = false;         // the newest autosave, found once the base is known
  bool developer = false;
};

// Takes the quick start's options out of args; none when none of
// --scenario, --load and --continue is given, and the others are then left
// in args as unknown.
std::optional<QuickStart> take_quick_start(ArgReader& args);

// Whether the quick start names one way into a game (not two of --scenario,
// --load and --continue).
bool names_one_game(const QuickStart& start);

// What --continue tells a player who has no autosave yet.
constexpr const char* kNoAutosave =
    "There is no autosave to continue yet: a battle is autosaved at the start of every player phase. "
    "The main menu opens instead.";

// Readies the game of screens for its battle window: the graphics set, then
// the mission or the saved game. Empty, or why not (naming the file).
std::string prepare_battle(GameScreens& screens, const QuickStart& start);

// Runs the battle window of the quick start until it closes; the exit status.
int run_quick_start(const SessionOptions& options, const std::filesystem::path& base, const QuickStart& start,
                    const GameSettings& settings);

}  // namespace thalvane::app
