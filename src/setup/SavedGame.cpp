// Saved games to and from files.
#include "setup/SavedGame.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>

#include "opponent/OpponentPhase.h"
#include "platform/core/AtomicFile.h"
#include "setup/SavedGameFormat.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/MapLoad.h"
#include "world/Resets.h"
#include "world/ScenarioLoad.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

constexpr std::size_t kSaveNameLength = 33;

LoadResult refused(const std::string& what) { return {false, std::string(kNotASavedGame) + what, {}}; }

void apply_variables(GameState& s, const SavedGame& v) {
  s.TIP_IGRE = v.game_type;
  s.GVREME = v.turn;
  s.BR_SCEN = v.scenario_number;
  s.difficulty = v.difficulty;
  s.IDX_SCEN = v.scenario_key;
  s.PARE_JA = v.points_negative ? -static_cast<std::int32_t>(v.points) : v.points;
  s.PARE_PC = v.PARE_PC;
  s.BB_MAPE = v.map_number;
  s.player_nation = v.player_nation;
  s.computer_nation = v.computer_nation;
  s.BrBROD = v.BrBROD;
  s.Br_PC_BROD = v.Br_PC_BROD;
  s.group_count = v.group_count;
}

// The squares whose cells a load writes must lie on the reloaded map, and
// every saved port must be one of its ports.
std::string check_against_map(const GameState& s, const SavedGame& v) {
  const std::string map =
      " lies outside the " + std::to_string(s.map_width) + " x " + std::to_string(s.map_height) + " map";
  for (int k = 0; k < kGhostEntries; ++k) {
    const GhostMarker& g = v.ghosts[k];
    if (g.column * g.row > 0 && !on_map(s, g.column, g.row)) return "ghost marker " + std::to_string(k) + map;
  }
  for (int p = 1; p <= kMaxPorts; ++p) {
    if (v.ports[p].holder != 0 && p > s.port_count)
      return "port " + std::to_string(p) + " is not on map " + std::to_string(s.BB_MAPE);
  }
  bool ship_exists = false;
  for (const UnitRecord& u : v.units) {
    const bool second = is_second_square(u.id);
    if (!second) ship_exists = u.exists != 0;
    if (ship_exists && u.X > 0 && !on_map(s, u.X, u.Y)) return "unit " + std::to_string(u.id) + map;
  }
  return "";
}

void apply_ports(GameState& s, const SavedGame& v) {
  for (int p = 1; p <= kMaxPorts; ++p) {
    const SavedPort& saved = v.ports[p];
    if (saved.holder == 0) continue;
    Port& port = s.ports[p];
    port.holder = saved.holder;
    port.first_holder = saved.first_holder;
    port.port_class = saved.port_class;
    port.once_held = saved.once_held;
    const int tile = 37 + 2 * (saved.port_class - 1) + (saved.holder - 1);
    set_cell(s, port.column, port.row, encode_terrain(tile));
  }
}

void apply_ghosts(GameState& s, const SavedGame& v) {
  s.ghosts.entries = v.ghosts;
  for (int k = 0; k < kGhostEntries; ++k) {
    const GhostMarker& g = v.ghosts[k];
    if (g.column * g.row > 0) set_cell(s, g.column, g.row, v.ghost_terrain[k]);
  }
}

// A destroyed ship's second square is off the map.
void apply_second_square(GameState& s, const UnitRecord& ship, const UnitRecord& saved) {
  UnitRecord& u = unit(s, saved.id);
  u.X = ship.exists ? saved.X : 0;
  u.Y = ship.exists ? saved.Y : 0;
  if (ship.exists) set_cell(s, u.X, u.Y, saved.id);
  u.heading = saved.heading, u.VID = saved.VID, u.TIP = saved.TIP;
  u.POZADINA = saved.POZADINA, u.BMP = saved.BMP, u.ISPOD = saved.ISPOD;
}

void apply_units(GameState& s, const SavedGame& v) {
  for (std::size_t k = 0; k < v.units.size(); ++k) {
    const UnitRecord& saved = v.units[k];
    unit(s, saved.id) = saved;
    if (saved.exists) set_cell(s, saved.X, saved.Y, saved.id);
    if (is_two_square(saved.TIP)) apply_second_square(s, saved, v.units[++k]);
  }
}

void apply_tables(GameState& s, const SavedGame& v) {
  s.victory[1].escorted = v.escorted;
  s.BOD = v.BOD;
  s.computer_fleet_value = v.fleet_value;
  s.losses = v.losses;
  s.campaign = v.campaign;
  apply_ports(s, v);
  apply_ghosts(s, v);
  apply_units(s, v);
}

// Loads into scratch, which starts as the game after a full reset, as it is
// when the main menu loads.
LoadResult load_into(Game& scratch, const SavedGame& v) {
  full_reset(scratch.s);
  apply_variables(scratch.s, v);
  const LoadResult scenario = load_scenario(scratch, v.scenario_number);
  if (!scenario.ok) return refused(scenario.message);
  reset_map(scratch.s);
  const LoadResult map = load_map(scratch, v.map_number);
  if (!map.ok) return refused("map " + std::to_string(v.map_number) + " cannot be loaded: " + map.message);
  if (const std::string error = check_against_map(scratch.s, v); !error.empty()) return refused(error);
  apply_tables(scratch.s, v);
  return {};
}

}  // namespace

std::string proposed_save_name(const GameState& s) {
  constexpr std::string_view kPrefixes[] = {"", "Cm_US_", "Cm_GER_", "Cm_UK_", ""};
  const bool campaign = s.TIP_IGRE == GAME_CAMPAIGN && s.player_nation <= 4;
  const std::string prefix(campaign ? kPrefixes[s.player_nation] : "");
  return (prefix + s.scenario.name.str()).substr(0, kSaveNameLength) + " T" + std::to_string(s.GVREME);
}

std::optional<std::filesystem::path> save_path_for(const platform::BaseDirectory& base, std::string_view typed,
                                                   std::string& error) {
  if (!platform::is_plain_file_name(typed)) {
    error = "\"" + std::string(typed) + "\" cannot be used as the name of a saved game";
    return std::nullopt;
  }
  std::string name(typed);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return base.for_writing(std::string(kSaveFolder) + "/" + name + ".sav");
}

bool save_game(const GameState& s, int stored_turn, const std::filesystem::path& file, std::string& error) {
  const std::vector<std::uint8_t> bytes = encode_saved_game(snapshot_game(s, stored_turn));
  if (platform::write_file_atomically(file, bytes, error)) return true;
  error = "The game could not be saved: " + error;
  std::cerr << "thalvane: " << error << "\n";
  return false;
}

LoadResult load_saved_bytes(Game& g, std::span<const std::uint8_t> bytes, const TextureSetLoader& load_textures) {
  const DecodedSave decoded = decode_saved_game(bytes);
  if (!decoded.save) return refused(decoded.error);
  auto scratch = std::make_unique<Game>(g.base, std::make_unique<platform::VirtualClock>());
  scratch->s = g.s;
  const LoadResult result = load_into(*scratch, *decoded.save);
  if (!result.ok) return result;
  g.s = scratch->s;
  InstallOpponent(g);
  if (load_textures) load_textures(g.s.scenario.texture_row);
  return result;
}

LoadResult load_game(Game& g, const std::filesystem::path& file, const TextureSetLoader& load_textures) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  LoadResult result{false, "", {}};
  if (!platform::read_whole_file(file, bytes, error)) {
    result.message = error;
  } else {
    result = load_saved_bytes(g, bytes, load_textures);
  }
  if (!result.ok) std::cerr << "thalvane: " << file.string() << ": " << result.message << "\n";
  return result;
}

}  // namespace thalvane
