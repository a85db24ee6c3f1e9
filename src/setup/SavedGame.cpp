// Saved games to and from files.
#include "setup/SavedGame.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>

#include "opponent/OpponentPhase.h"
#include "platform/core/AtomicFile.h"
#include "rules/Invariants.h"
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

// Writes a game to a file and rebuilds one from it. Saving encodes a snapshot and replaces the
// file atomically. Loading decodes the bytes and builds the game in a scratch copy in a fixed
// order: variables, scenario, map, checks against that map, tables and units, invariants. The
// order matters because ports, markers and units write cells into the map just loaded. The running
// game is overwritten only after the last check.
constexpr std::size_t kSaveNameLength = 33;
constexpr std::string_view kSaveExtension = ".sav";
// A save takes milliseconds: a temporary file this old was left by a killed one.
constexpr std::chrono::seconds kStaleTemporaryAge{60};

// The age limit spares a temporary file that another save is still writing.
void remove_stale_temporaries(const std::filesystem::path& folder) {
  platform::remove_stale_temporary_files(folder, kSaveExtension, kStaleTemporaryAge);
}

LoadResult refused(const std::string& what) { return {false, std::string(kNotASavedGame) + what, {}}; }

void apply_variables(GameState& s, const SavedGame& v) {
  s.TIP_IGRE = v.game_type;
  s.GVREME = v.turn;
  s.BR_SCEN = v.scenario_number;
  s.difficulty = v.difficulty;
  s.IDX_SCEN = v.scenario_key;
  // The save keeps the size of the points and their sign apart: 500 with the flag set loads as
  // -500.
  s.PARE_JA = v.points_negative ? -static_cast<std::int32_t>(v.points) : v.points;
  s.PARE_PC = v.PARE_PC;
  s.BB_MAPE = v.map_number;
  s.player_nation = v.player_nation;
  s.computer_nation = v.computer_nation;
  s.BrBROD = v.BrBROD;
  s.Br_PC_BROD = v.Br_PC_BROD;
  s.group_count = v.group_count;
}

// A save names its scenario by number and by key, and the map the scenario
// plays on: all three must agree.
std::string check_scenario(const GameState& s, const SavedGame& v) {
  const std::string scenario = "scenario " + std::to_string(v.scenario_number);
  if (v.scenario_key != s.scenario.key)
    return "the scenario key is " + std::to_string(v.scenario_key) + ", but " + scenario + "'s is " +
           std::to_string(s.scenario.key);
  if (v.map_number != s.scenario.map_number)
    return "the map number is " + std::to_string(v.map_number) + ", but " + scenario + " plays on map " +
           std::to_string(s.scenario.map_number);
  return "";
}

bool is_port_square(const GameState& s, int column, int row) {
  // The second bound keeps the search inside the port table whatever count the map gives.
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p) {
    if (s.ports[p].column == column && s.ports[p].row == row) return true;
  }
  return false;
}

// Markers lie on the map and never in a port, whose tile they would hide.
std::string check_ghosts_on_map(const GameState& s, const SavedGame& v, const std::string& outside) {
  // Entry 0 holds the number of markers in its column field, so the markers themselves start at 1.
  for (int k = 1; k <= v.ghosts[0].column && k <= kMaxGhosts; ++k) {
    const GhostMarker& g = v.ghosts[k];
    const std::string where = "ghost marker " + std::to_string(k);
    if (!on_map(s, g.column, g.row)) return where + outside;
    if (is_port_square(s, g.column, g.row)) return where + " lies in a port";
  }
  return "";
}

// A unit in play stands on the map, and so do its order's end square and
// its goal (0 where it has none).
std::string check_units_on_map(const GameState& s, const SavedGame& v, const std::string& outside) {
  bool ship_exists = false;
  for (const UnitRecord& u : v.units) {
    const bool second = is_second_square(u.id);
    // A second square's record comes right after its ship's, so the flag set by the ship also
    // decides whether the second square is checked.
    if (!second) ship_exists = u.exists != 0;
    if (!ship_exists) continue;
    const std::string where = "unit " + std::to_string(u.id);
    // X of 0 means off the map and skips this test, but a ship's order and goal are still checked
    // below.
    if (u.X > 0 && !on_map(s, u.X, u.Y)) return where + outside;
    if (second) continue;
    // Only the upper edges are tested, as they depend on this map; negative values were refused
    // when the records were read.
    if (u.X2 > s.map_width || u.Y2 > s.map_height) return where + ": the end of its order" + outside;
    if (u.X3 > s.map_width || u.Y3 > s.map_height) return where + ": its goal" + outside;
  }
  return "";
}

// The squares whose cells a load writes must lie on the reloaded map, and
// every saved port must be one of its ports.
std::string check_against_map(const GameState& s, const SavedGame& v) {
  const std::string outside =
      " lies outside the " + std::to_string(s.map_width) + " x " + std::to_string(s.map_height) + " map";
  if (auto error = check_scenario(s, v); !error.empty()) return error;
  if (auto error = check_ghosts_on_map(s, v, outside); !error.empty()) return error;
  for (int p = 1; p <= kMaxPorts; ++p) {
    // A port without a holder may lie past the map's count, since apply_ports skips it; a held one
    // must exist.
    if (v.ports[p].holder != 0 && p > s.port_count)
      return "port " + std::to_string(p) + " is not on map " + std::to_string(s.BB_MAPE);
  }
  return check_units_on_map(s, v, outside);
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
    // Class and holder pick the tile: class 1 gives 37 for holder 1 and 38 for holder 2, class 2
    // gives 39 and 40. The header checks keep both within 1..2 for a held port.
    const int tile = 37 + 2 * (saved.port_class - 1) + (saved.holder - 1);
    set_cell(s, port.column, port.row, encode_terrain(tile));
  }
}

void apply_ghosts(GameState& s, const SavedGame& v) {
  s.ghosts.entries = v.ghosts;
  for (int k = 0; k < kGhostEntries; ++k) {
    const GhostMarker& g = v.ghosts[k];
    // The product is 0 for entry 0, whose row must be 0, and for the empty entries past the count,
    // so only listed markers write a cell.
    if (g.column * g.row > 0) set_cell(s, g.column, g.row, v.ghost_terrain[k]);
  }
}

// A destroyed ship's second square is off the map.
void apply_second_square(GameState& s, const UnitRecord& ship, const UnitRecord& saved) {
  UnitRecord& u = unit(s, saved.id);
  u.X = ship.exists ? saved.X : 0;
  u.Y = ship.exists ? saved.Y : 0;
  if (ship.exists) set_cell(s, u.X, u.Y, saved.id);
  // Only these fields come from the second square's record; the unit's other fields stay as they
  // were.
  u.heading = saved.heading, u.VID = saved.VID, u.TIP = saved.TIP;
  u.POZADINA = saved.POZADINA, u.BMP = saved.BMP, u.ISPOD = saved.ISPOD;
}

// The cell of a square with an aircraft parked on another unit shows the
// top of the pile, whatever the order of their ids.
void park_aircraft_on_top(GameState& s, const SavedGame& v) {
  // An aircraft goes on top only when the cell shows the unit named by its POZADINA, so layers are
  // added from the bottom up. With 60007 on 60009 and 60009 on ship 60003, the first pass puts
  // 60009 on the cell, the second 60007, and the third places nothing and ends the loop.
  for (std::size_t pass = 0; pass < v.units.size(); ++pass) {
    bool parked = false;
    for (const UnitRecord& saved : v.units) {
      if (!saved.exists || !parks_on_a_unit(saved) || cell(s, saved.X, saved.Y) != saved.POZADINA) continue;
      set_cell(s, saved.X, saved.Y, saved.id);
      parked = true;
    }
    if (!parked) return;
  }
}

void apply_units(GameState& s, const SavedGame& v) {
  for (std::size_t k = 0; k < v.units.size(); ++k) {
    const UnitRecord& saved = v.units[k];
    unit(s, saved.id) = saved;
    // Parked aircraft wait for the last step, because the cell must first show the unit they stand
    // on.
    if (saved.exists && !parks_on_a_unit(saved)) set_cell(s, saved.X, saved.Y, saved.id);
    // The index steps over the second square here; read_saved_units has made sure that one follows
    // every two-square ship.
    if (is_two_square(saved.TIP)) apply_second_square(s, saved, v.units[++k]);
  }
  park_aircraft_on_top(s, v);
}

void apply_tables(GameState& s, const SavedGame& v) {
  s.victory[1].escorted = v.escorted;
  s.BOD = v.BOD;
  s.computer_fleet_value = v.fleet_value;
  s.losses = v.losses;
  s.campaign = v.campaign;
  // Ports and markers write terrain, units write their ids over it. With the units first, a ship
  // in port would lose its cell to the port's tile.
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
  // Must pass before apply_tables, which writes cells at the saved coordinates without testing
  // them itself.
  if (const std::string error = check_against_map(scratch.s, v); !error.empty()) return refused(error);
  apply_tables(scratch.s, v);
  if (const auto broken = check_invariants(scratch); !broken.empty()) return refused(broken.front());
  return {};
}

}  // namespace

std::string proposed_save_name(const GameState& s) {
  constexpr std::string_view kPrefixes[] = {"", "Cm_US_", "Cm_GER_", "Cm_UK_", ""};
  // The prefix table ends at nation 4, so a higher nation is treated like a game outside a
  // campaign and gets no prefix.
  const bool campaign = s.TIP_IGRE == GAME_CAMPAIGN && s.player_nation <= 4;
  const std::string prefix(campaign ? kPrefixes[s.player_nation] : "");
  // The cut covers prefix and scenario name together, and the turn is added after it. In a
  // campaign of nation 2, "Cm_GER_" leaves 26 characters for the scenario name, and turn 12 then
  // adds " T12".
  return (prefix + s.scenario.name.str()).substr(0, kSaveNameLength) + " T" + std::to_string(s.GVREME);
}

std::optional<std::filesystem::path> save_path_for(const platform::BaseDirectory& base, std::string_view typed,
                                                   std::string& error) {
  if (!platform::is_plain_file_name(typed)) {
    error = "\"" + std::string(typed) + "\" cannot be used as the name of a saved game";
    return std::nullopt;
  }
  std::string name(typed);
  // The character passes through unsigned char because tolower is undefined for negative values
  // other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return base.for_writing(std::string(kSaveFolder) + "/" + name + std::string(kSaveExtension));
}

std::filesystem::path saves_folder(const platform::BaseDirectory& base) {
  const std::filesystem::path folder = base.for_writing(kSaveFolder);
  std::error_code ec;
  // With ec given, a failure does not throw, and the path is returned either way.
  std::filesystem::create_directories(folder, ec);
  remove_stale_temporaries(folder);
  return folder;
}

bool save_game(const GameState& s, int stored_turn, const std::filesystem::path& file, std::string& error) {
  // A bare file name has no parent path, so the current folder is swept instead.
  remove_stale_temporaries(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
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
  // Scratch starts from the running state, so whatever the full reset leaves alone carries over
  // into the loaded game.
  scratch->s = g.s;
  const LoadResult result = load_into(*scratch, *decoded.save);
  if (!result.ok) return result;
  // The first change to g: every refusal has returned by now. The opponent is installed after the
  // copy so that it meets the loaded state, and the texture row is read from that state too.
  g.s = scratch->s;
  InstallOpponent(g);
  if (load_textures) load_textures(g.s.scenario.texture_row);
  return result;
}

LoadResult load_game(Game& g, const std::filesystem::path& file, const TextureSetLoader& load_textures) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  LoadResult result{false, "", {}};
  // A file that cannot be read reports the read error alone, without the text that calls it
  // damaged.
  if (!platform::read_whole_file(file, bytes, error)) {
    result.message = error;
  } else {
    result = load_saved_bytes(g, bytes, load_textures);
  }
  if (!result.ok) std::cerr << "thalvane: " << file.string() << ": " << result.message << "\n";
  return result;
}

}  // namespace thalvane
