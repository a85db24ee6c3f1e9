// Writing a built map as F<n>_OST.TXT: the header, the ports first (their
// file order numbers them), the land square by square, the sea objects, the
// end of the objects, three unused lines and the zone lines in rising order.
#include <stdexcept>
#include <string>

#include "datagen/maps/MapBuild.h"
#include "datagen/terrain/LandPieces.h"
#include "world/ScenarioTable.h"

namespace thalvane::datagen {
namespace {

constexpr int kSeaObjectKinds = 100;  // kind = 100 + texture

std::string object_line(int kind, int column, int row, const char* text) {
  return "1 " + std::to_string(kind) + " " + std::to_string(column) + " " + std::to_string(row) + " " + text + "\n";
}

std::string land_lines(const SquareMap<std::int8_t>& pieces) {
  std::string text;
  for (int row = 1; row <= pieces.height(); ++row)
    for (int column = 1; column <= pieces.width(); ++column) {
      const int piece = pieces.at(column, row);
      if (piece < 0) continue;
      text += object_line(object_kind_of_piece(piece), column, row, piece < kFirstCoastPiece ? "LAND" : "COAST");
    }
  return text;
}

std::string zone_line(const BuiltZone& z) {
  std::string line = std::to_string(z.number);
  for (int field : {+z.size, +z.X0, +z.Y0}) line += " " + std::to_string(field);
  for (std::uint8_t link : z.links) line += " " + std::to_string(link);
  return line + " " + std::to_string(z.nation) + " " + std::to_string(z.port) + "\n";
}

}  // namespace

std::string map_file_text(const BuiltMap& map) {
  std::string text = std::to_string(map.pieces.width()) + " " + std::to_string(map.pieces.height()) + "\n";
  for (const BuiltPort& p : map.ports) text += object_line(p.kind, p.column, p.row, "PORT");
  text += land_lines(map.pieces);
  for (const SeaObject& o : map.sea_objects) text += object_line(kSeaObjectKinds + o.texture, o.column, o.row, "SEA");
  text += "0 0 0 0 END\n0\n0\n0\n";
  for (const BuiltZone& z : map.zones) text += zone_line(z);
  return text + "0\n";
}

void generate_maps(const DataTree& tree) {
  for (const MapPlan& plan : map_plans()) {
    const MapDesign* design = find_map_design(plan.number);
    if (design == nullptr) throw std::runtime_error("map " + std::to_string(plan.number) + " has no design");
    tree.write_text("BAZE/ZEM/F" + std::to_string(plan.number) + "_OST.TXT", map_file_text(build_map(*design)));
  }
}

}  // namespace thalvane::datagen
