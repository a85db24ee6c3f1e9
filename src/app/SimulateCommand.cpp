// The simulate command: options, the list of games, the report.
#include "app/SimulateCommand.h"

#include <filesystem>
#include <iostream>
#include <thread>

#include "app/BaseLocation.h"
#include "app/Simulation.h"
#include "world/MapLoad.h"
#include "world/ScenarioFile.h"

namespace thalvane::app {

namespace {

struct SimulateOptions {
  std::string scenario;  // a record number or "all"; empty with a saved game to load
  GameOptions game;
  int games = 1;
  int threads = 1;
  std::optional<std::string> base;
};

bool read_save_at(ArgReader& args, GameOptions& game) {
  const auto turn = args.take_number("--save-at", 1, 65535);
  if (!turn) return args.error().empty();
  const auto file = args.take_word();
  if (!file) return false;
  game.save_turn = static_cast<int>(*turn);
  game.save_file = *file;
  return true;
}

// What is wrong with the choice of games: none, or both a scenario and a save.
std::string game_choice_error(const SimulateOptions& o) {
  if (o.scenario.empty() == o.game.load_file.empty())
    return "simulate needs one of --scenario N, --scenario all and --load FILE";
  return "";
}

std::optional<SimulateOptions> read_options(ArgReader& args) {
  SimulateOptions o;
  o.scenario = args.take_value("--scenario").value_or("");
  o.game.load_file = args.take_value("--load").value_or("");
  o.game.difficulty = static_cast<int>(args.take_number("--difficulty", CADET, ADMIRAL).value_or(CADET));
  o.game.seed = static_cast<std::uint32_t>(args.take_number("--seed", 0, 4294967295L).value_or(1));
  o.games = static_cast<int>(args.take_number("--games", 1, 100000).value_or(1));
  o.game.max_turns = static_cast<int>(args.take_number("--max-turns", 1, 65534).value_or(80));
  o.threads = static_cast<int>(args.take_number("--threads", 1, 256).value_or(1));
  o.game.check = args.take_flag("--check");
  o.base = args.take_value("--base");
  const bool save_ok = read_save_at(args, o.game);
  const std::string choice = game_choice_error(o);
  if (!args.finish() || !save_ok || !choice.empty()) {
    std::cerr << "thalvane: "
              << (!args.error().empty() ? args.error()
                  : !save_ok          ? std::string("--save-at needs a turn and a file")
                                      : choice)
              << "\n";
    return std::nullopt;
  }
  return o;
}

// The map a record plays on; a campaign's is its first mission's.
int map_of(const std::vector<ScenarioRecord>& records, const ScenarioRecord& r) {
  if (r.kind != GAME_CAMPAIGN) return r.map_number;
  for (const ScenarioRecord& m : records) {
    if (m.key == r.campaign_missions[0] && m.kind != GAME_CAMPAIGN) return m.map_number;
  }
  return 0;
}

// "all": every mission and death match whose map is in the data tree (a
// campaign only chains missions of the list).
std::optional<std::vector<int>> chosen_records(const platform::BaseDirectory& base, const std::string& scenario) {
  const ScenarioFileResult catalogue = read_scenario_file(base);
  if (!catalogue.ok()) {
    std::cerr << "thalvane: " << catalogue.error << "\n";
    return std::nullopt;
  }
  const auto& records = catalogue.records;
  if (scenario != "all") {
    const int n = std::atoi(scenario.c_str());
    if (n < 1 || n > static_cast<int>(records.size()) || std::to_string(n) != scenario) {
      std::cerr << "thalvane: --scenario takes 1.." << records.size() << " or all\n";
      return std::nullopt;
    }
    return std::vector<int>{n};
  }
  std::vector<int> chosen;
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (records[k].kind == GAME_CAMPAIGN) continue;
    const std::string map = map_file_name(map_of(records, records[k]));
    if (std::filesystem::exists(base.find(map))) chosen.push_back(static_cast<int>(k + 1));
    else std::cerr << "thalvane: scenario " << k + 1 << " skipped: its map " << map << " is not in the data tree\n";
  }
  return chosen;
}

std::vector<GameOptions> game_list(const SimulateOptions& o, const std::vector<int>& records) {
  std::vector<GameOptions> games;
  for (const int record : records) {
    for (int i = 0; i < o.games; ++i) {
      GameOptions game = o.game;
      game.record = record;
      game.seed = o.game.seed + static_cast<std::uint32_t>(i);
      if (i > 0 || record != records.front()) game.save_turn = 0;  // one save: the first game's
      games.push_back(game);
    }
  }
  return games;
}

int report(const std::vector<GameOutcome>& outcomes) {
  int failures = 0;
  for (const GameOutcome& o : outcomes) {
    std::cout << outcome_line(o) << "\n";
    if (!ended_properly(o)) {
      ++failures;
      std::cerr << "thalvane: scenario " << o.options.record << " seed " << o.options.seed << ": "
                << (o.problem.empty() ? "the mission did not end by its last turn" : o.problem) << "\n";
    }
  }
  std::cout << "summary\n";
  for (const std::string& line : summary_lines(outcomes)) std::cout << line << "\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int run_simulate_command(ArgReader& args) {
  const auto options = read_options(args);
  if (!options) return 2;
  std::string error;
  const auto root = locate_base_directory(options->base, error);
  if (!root) {
    std::cerr << "thalvane: " << error << "\n";
    return 2;
  }
  const platform::BaseDirectory base(*root);
  if (!options->game.load_file.empty()) return report(play_games(base, game_list(*options, {0}), options->threads));
  const auto records = chosen_records(base, options->scenario);
  if (!records) return 2;
  return report(play_games(base, game_list(*options, *records), options->threads));
}

}  // namespace thalvane::app
