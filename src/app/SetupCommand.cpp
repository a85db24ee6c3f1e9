// The setup command: the game list's choice, the briefing's building steps
// and a save, with a virtual clock and the generator both started from the
// seed, so that one seed always writes the same file.
#include "app/SetupCommand.h"

#include <iostream>
#include <memory>

#include "app/BaseLocation.h"
#include "platform/core/Clock.h"
#include "setup/NewGame.h"
#include "setup/SavedGame.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane::app {

namespace {

struct SetupOptions {
  int scenario = 0;
  int difficulty = CAPTAIN;
  std::uint32_t seed = 0;
  int carried_points = 0;
  std::string save;
  std::optional<std::string> base;
};

std::optional<SetupOptions> read_options(ArgReader& args) {
  SetupOptions o;
  const auto scenario = args.take_number("--scenario", 1, 255);
  o.difficulty = static_cast<int>(args.take_number("--difficulty", CADET, ADMIRAL).value_or(CAPTAIN));
  o.seed = static_cast<std::uint32_t>(args.take_number("--seed", 0, 4294967295L).value_or(0));
  o.carried_points = static_cast<int>(args.take_number("--carried-points", 0, 65535).value_or(0));
  o.save = args.take_value("--save").value_or("");
  o.base = args.take_value("--base");
  const bool complete = args.finish() && scenario && !o.save.empty();
  if (!complete) {
    std::cerr << "thalvane: " << (args.error().empty() ? "setup needs --scenario N and --save FILE" : args.error())
              << "\n";
    return std::nullopt;
  }
  o.scenario = static_cast<int>(*scenario);
  return o;
}

int count_guns(const GameState& s) {
  int guns = 0;
  for (int id = COMPUTER_BASE + 1; id <= COMPUTER_BASE + s.Br_PC_BROD; ++id) guns += is_port_artillery(unit(s, id).TIP);
  return guns;
}

}  // namespace

std::string setup_summary(const GameState& s, const SetupResult& result) {
  std::string line = "scenario " + std::to_string(s.BR_SCEN) + " (key " + std::to_string(s.IDX_SCEN) + ") \"" +
                     s.scenario.name.str() + "\": map " + std::to_string(s.map_width) + " x " +
                     std::to_string(s.map_height) + ", player " + std::to_string(s.BrBROD) + " units, computer " +
                     std::to_string(s.Br_PC_BROD) + " units (" + std::to_string(count_guns(s)) + " port guns), " +
                     std::to_string(s.group_count) + " groups, " + std::to_string(s.port_count) + " ports, unplaced: ";
  if (result.issues.empty()) return line + "none";
  for (std::size_t k = 0; k < result.issues.size(); ++k) {
    const SetupIssue& issue = result.issues[k];
    line += (k ? "; " : "") + std::string("side ") + std::to_string(issue.side) + " type " +
            std::to_string(issue.type) + " " + issue.what;
  }
  return line;
}

int run_setup_command(ArgReader& args) {
  const auto options = read_options(args);
  if (!options) return 2;
  std::string error;
  const auto base = locate_base_directory(options->base, error);
  if (!base) {
    std::cerr << "thalvane: " << error << "\n";
    return 2;
  }
  Game g(platform::BaseDirectory(*base), std::make_unique<platform::VirtualClock>(options->seed));
  g.rng.set_seed(options->seed);
  const SetupResult result = new_game(g, {options->scenario, options->difficulty, options->carried_points});
  if (!result.ok) return 1;
  if (!save_game(g.s, 0, options->save, error)) return 1;
  std::cout << setup_summary(g.s, result) << "\n";
  return 0;
}

}  // namespace thalvane::app
