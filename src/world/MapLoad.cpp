// From a read map text to the game state, and the file around it.
#include "world/MapLoad.h"

#include <algorithm>
#include <iostream>

#include "platform/core/AtomicFile.h"
#include "world/CellCode.h"
#include "world/Grid.h"

namespace thalvane {

namespace {

constexpr char kFatal[] = "FATAL ERROR LOADING FILE";

// Object kinds that write a tile: T = multiplier x kind + offset.
struct KindTile {
  int first, last, multiplier, offset;
};
constexpr KindTile kKindTiles[] = {
    {1, 7, 1, 36},        // ports 37..40, grid-line symbols 41..43
    {8, 12, 37, 74},      // land classes 0..4: 37 (kind + 2)
    {13, 57, 1, 542},     // land tiles 555..599
    {101, 120, 1, -100},  // sea textures 1..20
};
constexpr int kCoastlineTile = 370;

int tile_of(int kind) {
  for (const auto& k : kKindTiles) {
    if (kind >= k.first && kind <= k.last) return k.multiplier * kind + k.offset;
  }
  return 0;
}

bool keeps_major_ports(const GameState& s) {
  const auto is_port_mission = [](const VictoryRecord& v) {
    return v.mission_type == MISSION_CONQUER_PORTS || v.mission_type == MISSION_DEFEND_PORTS;
  };
  return is_port_mission(s.victory[1]) || is_port_mission(s.victory[2]);
}

// Kinds 1, 2 major ports of side 1, 2; kinds 3, 4 minor ports of side 1, 2.
void add_port(GameState& s, int kind, const MapObject& o) {
  if (s.port_count >= kMaxPorts) return;
  Port& p = s.ports[++s.port_count];
  p.column = o.column;
  p.row = o.row;
  p.holder = p.first_holder = static_cast<std::uint8_t>(kind <= 2 ? kind : kind - 2);
  p.port_class = kind <= 2 ? 1 : 2;
  p.once_held = kind == 1 ? 1 : 0;
}

// Only increasing runs are drawn: a second end before the first draws nothing.
void draw_coastline(GameState& s, const MapObject& o) {
  const bool down_a_column = o.column == o.end_column && o.row != o.end_row;
  if (down_a_column) {
    for (int row = o.row; row <= o.end_row; ++row) set_cell(s, o.column, row, encode_terrain(kCoastlineTile));
  } else {
    for (int column = o.column; column <= o.end_column; ++column) {
      set_cell(s, column, o.row, encode_terrain(kCoastlineTile));
    }
  }
}

void apply_object(GameState& s, const MapObject& o, bool major_ports) {
  if (o.kind == COASTLINE_KIND) return draw_coastline(s, o);
  int kind = o.kind;
  if (kind <= 2 && !major_ports) kind += 2;  // the port counts as minor in every respect
  set_cell(s, o.column, o.row, encode_terrain(tile_of(kind)));
  if (kind <= 4) add_port(s, kind, o);
  if (kind >= 101 && s.named_places_count < 255) ++s.named_places_count;
}

// The last zone line decides the zone count: zone lines run in increasing order.
void apply_zone_line(GameState& s, const ZoneLine& line) {
  Zone& z = s.zones[line.zone];
  z.size = line.fields[0];
  z.X0 = line.fields[1];
  z.Y0 = line.fields[2];
  std::copy_n(line.fields.begin() + 3, 5, z.links.begin());
  z.nation = line.fields[8];
  z.LUKA_ZONE = line.port;
  s.NO_ZONA = static_cast<std::uint8_t>(line.zone >= kHomeZones ? line.zone - kHomeZones : kHomeZones - line.zone);
}

// A sea zone of size 6 is a harbour zone: its port belongs to it.
void link_harbour_zones(GameState& s) {
  const int last = std::min(s.NO_ZONA + kHomeZones, kMaxZones);
  for (int z = kHomeZones + 1; z <= last; ++z) {
    const int port = s.zones[z].LUKA_ZONE;
    if (s.zones[z].size == 6 && port >= 1 && port <= kMaxPorts) s.ports[port].zone = static_cast<std::uint8_t>(z);
  }
}

void apply_zones(GameState& s, const MapFileContent& map) {
  for (int z = 1; z <= kMaxZones; ++z) s.zones[z] = Zone{};  // all zero, nation 1
  for (const auto& line : map.zones) apply_zone_line(s, line);
  if (map.complete) link_harbour_zones(s);
}

// The result of a load, each problem also printed as one line on stderr.
LoadResult reported(std::string failure, std::vector<std::string> warnings) {
  for (const auto& w : warnings) std::cerr << "thalvane: warning: " << w << "\n";
  if (failure.empty()) return {true, "", std::move(warnings)};
  std::cerr << "thalvane: " << kFatal << ": " << failure << "\n";
  return {false, std::string(kFatal) + "\n" + failure, std::move(warnings)};
}

}  // namespace

std::string map_file_name(int n) { return "/BAZE/ZEM/F" + std::to_string(n) + "_OST.TXT"; }

void apply_map_file(GameState& s, const MapFileContent& map) {
  if (map.refused) return;
  s.ports = {};
  s.port_count = 0;
  s.named_places_count = 0;
  if (map.header_read) {
    s.map_width = map.width;
    s.map_height = map.height;
  }
  const bool major_ports = keeps_major_ports(s);
  for (const auto& o : map.objects) apply_object(s, o, major_ports);
  if (map.zones_reached) apply_zones(s, map);
}

LoadResult load_map(Game& g, int n) {
  if (n == 0) return {};
  const auto path = g.base.find(map_file_name(n));
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) return reported(path.string() + ": cannot be read", {});
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const MapFileContent map = parse_map_text(text, path.string());
  apply_map_file(g.s, map);
  return reported(map.error, map.warnings);
}

}  // namespace thalvane
