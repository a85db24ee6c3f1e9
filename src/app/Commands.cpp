// The command table and the dispatch from the command line.
#include "app/Commands.h"

#include <iostream>

#include "app/AutoplayCommand.h"
#include "app/BaseLocation.h"
#include "app/BuildInfo.h"
#include "app/GameScreens.h"
#include "app/PlayerSettings.h"
#include "app/QuickStart.h"
#include "app/RecordReplay.h"
#include "app/Session.h"
#include "app/SetupCommand.h"
#include "app/SimulateCommand.h"
#include "app/ToolkitDemo.h"
#include "app/ValidateData.h"
#include "world/Version.h"

namespace thalvane::app {

namespace {

// Turns the command line into one run of the program and an exit status. run_thalvane answers help
// and version requests first, then picks an entry of commands() by its word and hands it the words
// that remain. For the game itself, start_game takes its options out of the ArgReader, checks that
// they agree, settles the settings and the data folder, and goes on to the toolkit demo, a replay
// or start_from. Options must be taken before finish() is called, since it reports whatever is
// left. Refused options give status 2; a missing data tree or a recorder that cannot be made gives
// 1.
int start_from(SessionOptions session, const std::filesystem::path& root, const std::optional<QuickStart>& quick,
               const GameSettings& settings) {
  if (quick) return run_quick_start(session, root, *quick, settings);
  GameScreens* made = nullptr;
  // The command has to be in the session before it runs, while the screens can only be built
  // inside it, once there is an Application. So the lambda holds made by reference and reads it
  // when an autoplay line is run; while it is still null, such a line fails as if the battle
  // window were not shown.
  session.script_commands.push_back(autoplay_command([&made] { return made; }));
  // The screen set owns every window; the main menu is the main form.
  return run_session_with(session, [&root, &settings, &made](platform::Application& app) {
    // The screens keep references to app, so they live inside this callback and are gone before
    // app is.
    GameScreens screens(app, platform::BaseDirectory(root));
    made = &screens;
    run_with_settings(app, screens.game(), screens.form(Screen::MAIN_MENU), settings);
    return app.exit_status();
  });
}

// Why the options cannot go together, or "".
std::string clash(const std::optional<QuickStart>& quick, const JournalOptions& journal, const SessionOptions& session,
                  bool demo) {
  // The rules are tried in order and the first one broken gives the message, so several clashes
  // are reported one at a time.
  if (quick && !names_one_game(*quick)) return "give one of --scenario, --load and --continue";
  if (journal.replay && (quick || journal.record || session.script || demo)) {
    return "--replay plays a recorded game as it started: give it no --scenario, --load, --continue, --record or "
           "--script";
  }
  // quick is empty when no start option was given, so it is tested before it is read; a recording
  // that begins at the main menu passes.
  if (journal.record && quick && quick->continue_newest) {
    return "--record needs the saved game itself: give --load with the autosave's file instead of --continue";
  }
  if (journal.record && demo) return "--record records a game, not the toolkit's demo";
  return "";
}

int start_game(ArgReader& args) {
  SessionOptions session;
  session.headless = args.take_flag("--headless");
  session.script = args.take_value("--script");
  const bool fullscreen = args.take_flag("--fullscreen");
  // A scale left out stays nullopt down to settings_for_run, which keeps it apart from 0, a real
  // value meaning as large as fits. The range up to 16 also makes the later cast from long to int
  // lossless.
  const auto scale = args.take_number("--scale", 0, 16);
  const bool demo = args.take_flag("--demo-toolkit");
  const auto base = args.take_value("--base");
  const auto quick = take_quick_start(args);
  const JournalOptions journal = take_journal_options(args);
  // clash() is called only once finish() has accepted the words themselves; otherwise the reader's
  // own error is shown. An empty text means go on.
  const std::string clashing = args.finish() ? clash(quick, journal, session, demo) : args.error();
  if (!clashing.empty()) {
    std::cerr << "thalvane: " << clashing << "\n";
    return 2;
  }
  const GameSettings settings =
      settings_for_run(session, fullscreen, scale ? std::optional<int>(static_cast<int>(*scale)) : std::nullopt);
  // The demo leaves before the data tree is looked for, so a missing tree does not stop it here,
  // and a --base given with it is taken but not used.
  if (demo) return run_toolkit_demo(session);
  std::string error;
  const auto root = locate_base_directory(base, error);
  std::unique_ptr<BackendLayer> recorder;
  // Without a root make_recorder is not called, so error still holds the reason from the first
  // step that failed when it is printed below.
  if (root && journal.record) recorder = make_recorder(*journal.record, quick, settings.speed, error);
  if (!root || (journal.record && !recorder)) {
    std::cerr << "thalvane: " << error << "\n";
    return 1;
  }
  // A replay runs at the speed it was recorded at, whatever the settings say.
  const auto start = [&root, &settings](const SessionOptions& options, const std::optional<QuickStart>& first,
                                        AnimationSpeed speed) {
    // Ordinary starts and replays both come through here. The speed is set in a copy because
    // settings is shared by reference; an ordinary start passes settings.speed and so changes
    // nothing.
    GameSettings played = settings;
    played.speed = speed;
    return start_from(options, *root, first, played);
  };
  if (journal.replay) return run_replay(session, *journal.replay, start);
  // The session only borrows the recorder; the unique_ptr in this function keeps it alive until
  // start() has returned. Without --record the pointer is null.
  session.layer = recorder.get();
  return start(session, quick, settings.speed);
}

}  // namespace

// The table is built on the first call and the same one is returned afterwards. The game's entry
// has an empty name, which is what run_thalvane searches for when no command word was given, so it
// needs no special case there.
const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"",
       {"thalvane [--base DIR] [--fullscreen] [--scale N]", "thalvane --headless --script FILE [--base DIR]",
        "thalvane --scenario N [--difficulty D] [--seed S] [--developer] [--headless --script FILE]",
        "thalvane --load FILE [--developer] [--headless --script FILE]",
        "thalvane --continue [--developer] [--headless --script FILE]",
        "thalvane --demo-toolkit [--headless --script FILE]",
        "thalvane --record FILE [any of the starts above but --continue and --demo-toolkit]",
        "thalvane --replay FILE [--headless] [--base DIR] [--fullscreen] [--scale N]"},
       "start the game in a window, or headless driven by a script; --scenario N opens the battle window of "
       "record N of the catalogue at turn 0, --load FILE resumes a saved game from its briefing, "
       "--continue does so with the newest autosave (the main menu when there is none); --demo-toolkit "
       "shows the toolkit's demo form; --record FILE writes the game's start and every input event into FILE as it "
       "is played, --replay FILE plays such a game again (docs/replay.md)",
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

// Usage and summary come from the table, so a new command appears here by itself. The list of
// options is fixed text and has to be kept in step with the options by hand.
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
      "  --headless   no window, no sound, a virtual clock; needs --script or --replay\n"
      "  --script FILE  drive the program by the script FILE (docs/script.md); exit status\n"
      "               1 when a check fails, 2 when the script has a bad line\n"
      "  --fullscreen start in fullscreen (F11 or Alt+Enter toggles it)\n"
      "  --scale N    show the 800 x 600 screen N times enlarged (0: as large as fits)\n"
      "  --developer  with --scenario, --load or --continue: the battle window shows\n"
      "               the developer's INFO button (the service panel) and the score label\n"
      "  --record FILE  write the game into FILE as it is played: how it started, the\n"
      "               clock, every input event; a saved game given by --load goes in whole\n"
      "  --replay FILE  play the game recorded in FILE again; in a window, the window\n"
      "               stays open for you at its end; with --headless the program ends\n"
      "               there (exit status 1 when the replay went another way, 2 for a\n"
      "               damaged or foreign file)\n"
      "  --help       print this text\n"
      "  --version    print the version and the build\n";
  return text;
}

int run_thalvane(std::vector<std::string> words) {
  ArgReader args(std::move(words));
  // Taken before the command word and from any position, so "thalvane setup --help" prints the
  // help and prepares nothing.
  if (args.take_flag("--help") || args.take_flag("-h")) {
    std::cout << help_text();
    return 0;
  }
  if (args.take_flag("--version")) {
    std::cout << "Thalvane " << kVersionText << "\n" THALVANE_BUILD_TEXT "\n";
    return 0;
  }
  // Only the first word can be a command. In "thalvane --base DIR setup" the first word is an
  // option, so the game's entry is chosen, and "setup" is still there when start_game calls
  // finish(), which refuses it.
  const std::string word = args.take_word().value_or("");
  for (const auto& command : commands()) {
    if (command.name == word) return command.run(args);
  }
  std::cerr << "thalvane: unknown command \"" << word << "\"; thalvane --help lists the commands\n";
  return 2;
}

}  // namespace thalvane::app
