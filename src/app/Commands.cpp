// The command table and the dispatch from the command line.
#include "app/Commands.h"

#include <iostream>

#include "app/BuildInfo.h"
#include "app/SetupCommand.h"

namespace thalvane::app {

namespace {

int start_game(ArgReader& args) {
  if (!args.finish()) {
    std::cerr << "thalvane: " << args.error() << "\n";
    return 2;
  }
  std::cerr << "thalvane: the game window is not part of this build yet\n";
  return 1;
}

}  // namespace

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"", {"thalvane [--base DIR]"}, "start the game in a window", start_game},
      {"setup",
       {"thalvane setup --scenario N [--difficulty D] [--seed S] [--carried-points P] --save FILE [--base DIR]"},
       "prepare scenario N headlessly and save it at turn 0",
       run_setup_command},
  };
  return table;
}

std::string help_text() {
  std::string text = "Thalvane " THALVANE_VERSION_TEXT ": turn-based naval strategy in the Second World War.\n\nUsage:\n";
  for (const auto& command : commands()) {
    for (const auto& line : command.usage) text += "  " + line + "\n";
    text += "      " + command.summary + "\n";
  }
  text +=
      "\nOptions:\n"
      "  --base DIR   read the data tree from DIR (default: the current folder when it\n"
      "               holds one, else the installed tree, else the build's)\n"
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
    std::cout << "Thalvane " THALVANE_VERSION_TEXT "\n" THALVANE_BUILD_TEXT "\n";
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
