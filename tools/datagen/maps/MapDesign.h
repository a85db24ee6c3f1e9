// The design of a map, as data: its land as shapes in map coordinates, its
// ports, home zones, sea zones and sea objects. The map builder (MapBuild.h)
// turns a design into the squares of a map file; the size, texture row and
// the class and holder of every port come from the map's plan in the
// scenario catalogue (world/ScenarioTable.h).
#pragma once

#include <cstdint>
#include <vector>

namespace thalvane::datagen {

// A point in map coordinates: column and row, square centres at whole numbers.
struct Spot {
  double x = 0, y = 0;
};

enum class ShapeKind : std::uint8_t { polygon, ellipse, stroke };

// Land laid down, or sea cut out of it, in the order the shapes are listed.
// A square belongs to a shape when its centre lies inside; a rough shape's
// edge is moved in and out by smooth noise of up to `rough` squares. Polygon
// corners at 0 or at the map's width or height lie on its edge and are taken
// beyond it, so the land runs off the map there.
struct Shape {
  ShapeKind kind = ShapeKind::polygon;
  bool land = true;
  std::vector<Spot> points;  // polygon corners; ellipse centre and radii; stroke path
  double width = 0;          // stroke: full width in squares
  double rough = 1.0;
  std::uint8_t relief = 1;  // land: 0 flat, 1 low, 2 hilly, 3 mountainous, 4 bare rock or ice
};

// A polygon of land.
Shape land(std::vector<Spot> corners, std::uint8_t relief = 1, double rough = 1.0);
// An island shaped like an ellipse.
Shape isle(double x, double y, double rx, double ry, std::uint8_t relief = 1, double rough = 0.6);
// A band of land along a path: a ridge, a peninsula, a chain of islands.
Shape ridge(std::vector<Spot> path, double width, std::uint8_t relief = 1, double rough = 0.6);
// A ring of low land around a lagoon, open to the sea where the ring is cut:
// the gap is centred on the direction `opening` (in turns, 0 east, 0.25
// south) and `gap` turns wide.
Shape atoll(double x, double y, double rx, double ry, double opening, double gap = 0.16);
// Sea cut out of the land: a polygon (a bay) or a band along a path (a fjord, a strait).
Shape bay(std::vector<Spot> corners, double rough = 0.6);
Shape channel(std::vector<Spot> path, double width, double rough = 0.1);

struct PortSite {
  int column = 0, row = 0;
};

// A home zone: zone number = nation (1 USA, 2 Germany, 3 Britain, 4 Japan);
// ships are placed from the west into the 6 x 6 block at the origin.
struct HomeSite {
  int nation = 0;
  int column = 0, row = 0;
};

// A square sea zone of 12, 18 or 24 squares with its top-left square.
struct ZoneSite {
  int column = 0, row = 0, size = 0;
};

// Sea zones laid out as a grid of equal squares, row by row.
std::vector<ZoneSite> zone_grid(int column, int row, int size, int across, int down);

struct MapDesign {
  int number = 0;
  const char* geography = "";  // one line on what the map shows
  std::vector<Shape> shapes;
  std::vector<PortSite> ports;  // in the order of the map's plan
  std::vector<HomeSite> homes;
  std::vector<ZoneSite> zones;
  std::vector<int> sea_objects;  // sea textures 1..20 to scatter over the sea
  int named_ports = 0;           // ports 1..named_ports are named by the texture row's set
};

// Every map design, by rising map number.
const std::vector<MapDesign>& map_designs();
// The design of map n; nullptr when there is none.
const MapDesign* find_map_design(int number);

}  // namespace thalvane::datagen
