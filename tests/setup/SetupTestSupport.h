// Helpers of the setup, production and opponent tests: small seas drawn as
// pictures, straight into a game state or as map files of a throw-away data
// tree.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedTree.h"
#include "platform/core/Clock.h"
#include "world/CellCode.h"
#include "world/Game.h"
#include "world/Grid.h"
#include "world/WorldTestSupport.h"

namespace thalvane::testing {

constexpr int kLandTile = 407;  // a land class tile

// A game reading the build's data tree (ship names), on a virtual clock.
inline std::unique_ptr<Game> data_game(std::uint32_t seed = 1) {
  auto g = std::make_unique<Game>(platform::BaseDirectory(generated_data_tree(), std::filesystem::temp_directory_path()),
                                  std::make_unique<platform::VirtualClock>(seed));
  g->rng.set_seed(seed);
  return g;
}

// A sea drawn row by row: '#' land, '.' open sea; the map size is the
// picture's. Writes the grid directly.
inline void draw_sea(GameState& s, const std::vector<std::string>& rows) {
  s.map_height = static_cast<int>(rows.size());
  s.map_width = static_cast<int>(rows.empty() ? 0 : rows[0].size());
  for (int y = 1; y <= s.map_height; ++y) {
    for (int x = 1; x <= s.map_width; ++x) {
      set_cell(s, x, y, rows[y - 1][x - 1] == '#' ? encode_terrain(kLandTile) : 0);
    }
  }
}

// An open sea of w x h squares.
inline void open_sea(GameState& s, int w, int h) { draw_sea(s, std::vector<std::string>(h, std::string(w, '.'))); }

// Zone z with its fields; home zones take direction as size.
inline Zone& set_zone(GameState& s, int z, int size, int X0, int Y0, int nation = 1) {
  Zone& zone = s.zones[z];
  zone.size = static_cast<std::uint8_t>(size);
  zone.X0 = static_cast<std::uint8_t>(X0);
  zone.Y0 = static_cast<std::uint8_t>(Y0);
  zone.nation = static_cast<std::uint8_t>(nation);
  return zone;
}

// The text of a map file drawn as a picture: '#' land, '.' sea, 'P'/'C' a
// major port of the player/computer, 'p'/'c' a minor one; ports are
// numbered in reading order. zone_lines: "zone size X0 Y0 l1..l5 nation port".
inline std::string map_file_text(const std::vector<std::string>& rows, const std::vector<std::string>& zone_lines) {
  const std::string kinds = ".PCpc";
  std::string text = std::to_string(rows[0].size()) + " " + std::to_string(rows.size()) + "\n";
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      const int kind = c == '#' ? 9 : static_cast<int>(kinds.find(c));
      if (kind > 0)
        text += "1 " + std::to_string(kind) + " " + std::to_string(x + 1) + " " + std::to_string(y + 1) + "\n";
    }
  }
  text += "0 0 0 0\n7\n8\n9\n";
  for (const auto& line : zone_lines) text += line + "\n";
  return text + "0\n";
}

// Copies the build's ship-name files into a tree.
inline void copy_name_files(const TempTree& tree) {
  const auto from = generated_data_tree() / "BAZE" / "IME";
  std::filesystem::create_directories(tree.root() / "BAZE" / "IME");
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    std::filesystem::copy_file(entry.path(), tree.root() / "BAZE" / "IME" / entry.path().filename());
  }
}

}  // namespace thalvane::testing
