// Fuzzing the saved-game reader. A small data tree (one scenario, one 20 x 20
// map) is written once; each input is either a whole file (first byte even)
// or a list of (offset, value) patches on a valid save of that scenario
// (first byte odd), so that the loader's later stages are reached too. A
// refused file must leave the game as it was; a loaded one must hold its
// units on their cells inside the map and save again to a file that loads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "setup/SavedGame.h"
#include "setup/SavedGameFormat.h"
#include "world/Grid.h"
#include "world/MapLoad.h"
#include "world/MapPlacement.h"
#include "world/ScenarioFile.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace {

namespace fs = std::filesystem;
using namespace thalvane;

constexpr char kMap[] =
    "20 20\n1 1 4 4\n1 2 15 15\n1 9 5 4\n1 9 16 15\n1 9 16 16\n0 0 0 0\n7\n8\n9\n"
    "1 0 2 2 0 0 0 0 0 1 0\n2 4 12 2 0 0 0 0 0 2 0\n5 6 12 12 0 0 0 0 0 1 2\n0\n";

void write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path make_tree() {
  const fs::path root = fs::temp_directory_path() / ("thalvane-fuzz-saved-game-" + std::to_string(::getpid()));
  ScenarioRecord r;
  r.number = 1, r.key = 10, r.kind = GAME_SINGLE_MISSION, r.player_nation = 1, r.computer_nation = 2;
  r.map_number = 1, r.texture_row = 1;
  const auto catalogue = build_scenario_file({r});
  write(root / "BAZE/SCEN/SCENARIO.FLS", std::string(catalogue.begin(), catalogue.end()));
  write(root / "BAZE/ZEM/F1_OST.TXT", kMap);
  return root;
}

// A unit as unit creation makes it: its type's armour, shots and picture row.
void add_unit(GameState& s, int id, int type, int x, int y, int heading) {
  static const TypeCatalogue types;
  UnitRecord& u = unit(s, id);
  u.exists = 1, u.TIP = static_cast<std::uint8_t>(type), u.heading = static_cast<std::uint8_t>(heading);
  u.oklop = types.type(type).full_armour, u.PALJBA = types.type(type).shots_per_turn;
  u.BMP = types.type(type).picture_row;
  put_unit_on_map(s, id, x, y);
  if (!is_two_square(type)) return;
  unit(s, id + 100).TIP = u.TIP;
  unit(s, id + 100).BMP = static_cast<std::int16_t>(u.BMP + 1);
}

// A save of scenario 1: two player ships (one of two squares), a computer
// ship and a gun.
std::vector<std::uint8_t> valid_save() {
  auto s = std::make_unique<GameState>();
  apply_map_file(*s, parse_map_text(kMap, "F1_OST.TXT"));
  s->TIP_IGRE = GAME_SINGLE_MISSION, s->BR_SCEN = 1, s->IDX_SCEN = 10, s->BB_MAPE = 1;
  s->player_nation = 1, s->computer_nation = 2, s->difficulty = CAPTAIN, s->PARE_JA = -5;
  s->BrBROD = 2, s->Br_PC_BROD = 2, s->group_count = 1;
  add_unit(*s, 60001, 43, 3, 3, 2);
  add_unit(*s, 60002, 63, 7, 7, 0);
  add_unit(*s, 60201, 46, 14, 14, 4);
  add_unit(*s, 60202, 100, 16, 16, 0);
  unit(*s, 60201).GRUPA = 1;
  s->ghosts.entries[0].column = 1;
  s->ghosts.entries[1] = {7, 7, 3};
  return encode_saved_game(snapshot_game(*s, 4));
}

struct Fixture {
  fs::path root = make_tree();
  std::vector<std::uint8_t> base = valid_save();
  std::unique_ptr<Game> game =
      std::make_unique<Game>(platform::BaseDirectory(root, root), std::make_unique<platform::VirtualClock>());
};

std::vector<std::uint8_t> input_file(const Fixture& f, std::span<const std::uint8_t> data) {
  if (data[0] % 2 == 0) return {data.begin() + 1, data.end()};
  std::vector<std::uint8_t> bytes = f.base;
  for (std::size_t k = 1; k + 2 < data.size(); k += 3) {
    bytes[(data[k] | (data[k + 1] << 8)) % bytes.size()] = data[k + 2];
  }
  return bytes;
}

// Units in play lie inside the map, and every unit id in the grid names a
// unit standing on that square.
bool units_sound(const GameState& s) {
  for (int id = kFirstUnitId; id <= kLastUnitId; ++id) {
    const UnitRecord& u = unit(s, id);
    if (unit(s, ship_id(id)).exists && u.X != 0 && !on_map(s, u.X, u.Y)) return false;
  }
  for (int x = 1; x <= kMapCapacity; ++x) {
    for (int y = 1; y <= kMapCapacity; ++y) {
      const int v = cell(s, x, y);
      if (v >= PLAYER_BASE && (!is_unit_id(v) || unit(s, v).X != x || unit(s, v).Y != y)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture f;
  static const bool base_loads = load_saved_bytes(*f.game, f.base).ok;
  if (!base_loads) __builtin_trap();  // the patches must start from a save that loads
  if (size == 0) return 0;
  const std::vector<std::uint8_t> bytes = input_file(f, {data, size});
  f.game->s = GameState{};
  f.game->s.GVREME = 77;  // something a refused load must keep
  const LoadResult result = load_saved_bytes(*f.game, bytes);
  if (!result.ok) {
    if (f.game->s.GVREME != 77 || f.game->s.BrBROD != 0) __builtin_trap();
    return 0;
  }
  if (!units_sound(f.game->s)) __builtin_trap();
  const auto again = encode_saved_game(snapshot_game(f.game->s, f.game->s.GVREME));
  if (!decode_saved_game(again).save) __builtin_trap();
  return 0;
}
