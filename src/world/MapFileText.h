// Reading a map file's text (F<n>_OST.TXT) into a scratch result, checked
// against the grid and the tables before anything is applied.
//
// The text is whitespace-separated integers that may run over line ends; a
// "line" is a group of values closed by the end of a line, whose rest is
// skipped. In order: the header (width, height); object lines (k, kind,
// column, row, an ignored text), k = 1 an object, k = 0 the end, any other k
// ignored; three ignored one-number lines; zone lines (zone number, nine
// fields, port number) ended by zone number 0.
//
// Bad data is handled per case:
//  - a map size outside 1..100, or a port outside the map: the map is refused
//    (ports are numbered in file order, so dropping one would renumber the
//    rest under the scenario's feet);
//  - any other object outside the map, object kinds 58 and 59 (their codes
//    would read as unit ids), ports past the 25th: the line is skipped;
//  - a coastline end outside the map: its pair is not drawn, the pairing of
//    later ends is kept;
//  - a zone number outside 1..25, a zone field outside 0..255 or a port
//    number outside 0..25: the zone line is skipped;
//  - the text ends early or holds something that is not a whole number:
//    reading stops, and what was read before stays good.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane {

constexpr int COASTLINE_KIND = 60;

// One object line that passed the checks. A coastline (kind 60) is one pair
// of ends: (column, row) to (end_column, end_row).
struct MapObject {
  int kind = 0;
  std::uint8_t column = 0, row = 0;
  std::uint8_t end_column = 0, end_row = 0;
  friend bool operator==(const MapObject&, const MapObject&) = default;
};

struct ZoneLine {
  std::uint8_t zone = 0;
  std::array<std::uint8_t, 9> fields{};  // size, X0, Y0, five links, nation
  std::uint8_t port = 0;
};

// What a map text holds, as far as it could be read.
struct MapFileContent {
  bool header_read = false;
  int width = 0, height = 0;
  std::vector<MapObject> objects;    // in file order
  bool zones_reached = false;        // the three ignored lines were read
  std::vector<ZoneLine> zones;       // in file order
  bool complete = false;             // the zone list was closed
  bool refused = false;              // the map must not be applied at all
  std::string error;                 // why reading stopped early; empty when complete
  std::vector<std::string> warnings; // skipped lines
};

// Reads a map text; file_name only names the file in messages.
MapFileContent parse_map_text(std::string_view text, std::string_view file_name);

}  // namespace thalvane
