// The command table and the dispatch from the command line.
#include "app/Commands.h"

#include <iostream>

#include "app/AutoplayCommand.h"
#include "app/BaseLocation.h"
#include "app/BuildInfo.h"
#include "app/GameScreens.h"
#include "app/PlayerSettings.h"
#include "app/QuickStart.h"
#include "app/Session.h"
#include "app/SetupCommand.h"
#include "app/SimulateCommand.h"
#include "app/ToolkitDemo.h"
#include "app/ValidateData.h"
#include "world/Version.h"

namespace thalvane::app {

namespace {

int start_game(ArgReader& args) {
  SessionOptions session;
  session.headless = args.take_flag("--headless");
  session.script = args.take_value("--script");
  const bool fullscreen = args.take_flag("--fullscreen");
  const auto scale = args.take_number("--scale", 0, 16);
  const bool demo = args.take_flag("--demo-toolkit");
  const auto base = args.take_value("--base");
  const auto quick = take_quick_start(args);
  if (!args.finish() || (quick && quick->scenario && quick->load)) {
    std::cerr << "thalvane: " << (args.error().empty() ? "give --scenario or --load, not both" : args.error()) << "\n";
    return 2;
  }
  const GameSettings settings =
      settings_for_run(session, fullscreen, scale ? std::optional<int>(static_cast<int>(*scale)) : std::nullopt);
  if (demo) return run_toolkit_demo(session);
  std::string error;
  const auto root = locate_base_directory(base, error);
  if (!root) {
    std::cerr << "thalvane: " << error << "\n";
    return 1;
  }
  if (quick) return run_quick_start(session, *root, *quick, settings);
  GameScreens* made = nullptr;
  session.script_commands.push_back(autoplay_command([&made] { return made; }));
  // The screen set owns every window; the main menu is the main form.
  return run_session_with(session, [&root, &settings, &made](platform::Application& app) {
    GameScreens screens(app, platform::BaseDirectory(*root));
    made = &screens;
    run_with_settings(app, screens.game(), screens.form(Screen::MAIN_MENU), settings);
    return app.exit_status();
  });
}

}  // namespace

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"",
       {"thalvane [--base DIR] [--fullscreen] [--scale N]", "thalvane --headless --script FILE [--base DIR]",
        "thalvane --scenario N [--difficulty D] [--seed S] [--developer] [--headless --script FILE]",
        "thalvane --load FILE [--developer] [--headless --script FILE]",
        "thalvane --demo-toolkit [--headless --script FILE]"},
       "start the game in a window, or headless driven by a script; --scenario N opens the battle window of "
       "record N of the catalogue at turn 0, --load FILE resumes a saved game in its battle window; "
       "--demo-toolkit shows the toolkit's demo form",
       start_game},
      {"setup",
       {"thalvane setup --scenario N [--difficulty D] [--seed S] [--carried-points P] --save FILE [--base DIR]"},
       "prepare scenario N headlessly and save it at turn 0",
       run_setup_command},
      {"simulate",
       {"thalvane simulate --scenario N|all [--difficulty D] [--seed S] [--games G] [--max-turns T] [--threads J] "
        "[--save-at TURN FILE] [--check] [--base DIR]",
        "thalvane simulate --load FILE [--seed S] [--games G] [--max-turns T] [--threads J] [--save-at TURN FILE] "
        "[--check] [--base DIR]"},
       "play missions headless, the autoplayer against the computer, from their start or from a saved game; one "
       "line per game and a summary",
       run_simulate_command},
      {"validate-data", {"thalvane validate-data [--base DIR]"},
       "check the data tree as the game reads it; one line per problem, exit status 1 when there is one",
       run_validate_data},
  };
  return table;
}

std::string help_text() {
  std::string text = std::string("Thalvane ") + kVersionText + ": turn-based naval strategy in the Second World War.\n\nUsage:\n";
  for (const auto& command : commands()) {
    for (const auto& line : command.usage) text += "  " + line + "\n";
    text += "      " + command.summary + "\n";
  }
  text +=
      "\nOptions:\n"
      "  --base DIR   read the data tree from DIR (default: the current folder when it\n"
      "               holds one, else the installed tree, else the build's)\n"
      "  --headless   no window, no sound, a virtual clock; needs --script\n"
      "  --script FILE  drive the program by the script FILE (docs/script.md); exit status\n"
      "               1 when a check fails, 2 when the script has a bad line\n"
      "  --fullscreen start in fullscreen (F11 or Alt+Enter toggles it)\n"
      "  --scale N    show the 800 x 600 screen N times enlarged (0: as large as fits)\n"
      "  --developer  with --scenario or --load: the battle window shows the developer's\n"
      "               INFO button (the service panel) and the score label\n"
      "  --help       print this text\n"
      "  --version    print the version and the build\n";
  return text;
}

int run_thalvane(std::vector<std::string> words) {
  ArgReader args(std::move(words));
  if (args.take_flag("--help") || args.take_flag("-h")) {
    std::cout << help_text();
    return 0;
  }
  if (args.take_flag("--version")) {
    std::cout << "Thalvane " << kVersionText << "\n" THALVANE_BUILD_TEXT "\n";
    return 0;
  }
  const std::string word = args.take_word().value_or("");
  for (const auto& command : commands()) {
    if (command.name == word) return command.run(args);
  }
  std::cerr << "thalvane: unknown command \"" << word << "\"; thalvane --help lists the commands\n";
  return 2;
}

}  // namespace thalvane::app
