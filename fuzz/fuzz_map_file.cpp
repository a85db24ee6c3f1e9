// Fuzzing the map text parser and applying its result: whatever the text,
// nothing outside the grid or the tables is written and no cell reads as a
// unit id.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "world/Grid.h"
#include "world/MapLoad.h"
#include "world/Units.h"

namespace {

bool sound(const thalvane::GameState& s) {
  for (int x = 0; x <= thalvane::kMapCapacity; ++x) {
    for (int y = 0; y <= thalvane::kMapCapacity; ++y) {
      if (s.grid[x][y] >= thalvane::PLAYER_BASE) return false;
    }
  }
  return s.port_count <= thalvane::kMaxPorts && s.map_width >= 1 && s.map_width <= thalvane::kMapCapacity &&
         s.map_height >= 1 && s.map_height <= thalvane::kMapCapacity && s.NO_ZONA <= thalvane::kMaxZones;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto s = std::make_unique<thalvane::GameState>();
  // The first byte decides whether major ports stay major.
  s->victory[1].mission_type = size > 0 && data[0] % 2 ? thalvane::MISSION_CONQUER_PORTS : 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  thalvane::apply_map_file(*s, thalvane::parse_map_text(text, "fuzz"));
  if (!sound(*s)) __builtin_trap();
  return 0;
}
