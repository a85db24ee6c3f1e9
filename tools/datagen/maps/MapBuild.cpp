// Building a map: the squares that must stay sea, the land around them, the
// zones, the sea objects and the pieces.
#include "datagen/maps/MapBuild.h"

#include <stdexcept>
#include <string>

#include "datagen/maps/MapLand.h"
#include "world/MapPlacement.h"
#include "world/ScenarioTable.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen {
namespace {

const MapPlan& plan_of(const MapDesign& design) {
  const MapPlan* plan = find_map_plan(design.number);
  if (plan == nullptr) throw std::runtime_error("no record names it");
  if (plan->ports.size() != design.ports.size()) throw std::runtime_error("another number of ports than its plan");
  return *plan;
}

void mark(SquareMap<bool>& marks, int column, int row) {
  if (marks.inside(column, row)) marks.at(column, row) = true;
}

void mark_block(SquareMap<bool>& marks, int column, int row, int side) {
  for (int r = row; r < row + side; ++r)
    for (int c = column; c < column + side; ++c) mark(marks, c, r);
}

// The squares of the fixed placements of every record on this map, the
// second square of a two-square ship included.
void mark_fixed_placements(SquareMap<bool>& marks, int map_number) {
  for (const ScenarioRecord& r : scenario_table()) {
    if (r.kind == GAME_CAMPAIGN || r.map_number != map_number) continue;
    for (const FixedPlacement& p : r.fixed_placements) {
      if (p.column == 0) continue;
      mark(marks, p.column, p.row);
      if (!is_two_square(p.type)) continue;
      const Square second = second_square_at(p.column, p.row, r.fixed_heading);
      mark(marks, second.column, second.row);
    }
  }
}

// Home zones and fixed placements.
SquareMap<bool> squares_kept_at_sea(const MapDesign& design, int width, int height) {
  SquareMap<bool> keep(width, height, false);
  for (const HomeSite& home : design.homes) mark_block(keep, home.column, home.row, kHomeBlock);
  mark_fixed_placements(keep, design.number);
  return keep;
}

// Sea objects keep off what must stay sea, off the squares around ports and
// off the squares where port garrisons start.
SquareMap<bool> squares_without_objects(const MapDesign& design, const SquareMap<bool>& keep,
                                        const std::vector<BuiltZone>& zones) {
  SquareMap<bool> blocked = keep;
  for (const PortSite& port : design.ports) mark_block(blocked, port.column - 1, port.row - 1, 3);
  for (const BuiltZone& z : zones) {
    if (z.size != kHarbourZoneSize) continue;
    for (const GarrisonStart& g : kGarrisonStarts) mark_block(blocked, z.X0 + g.dx - 1, z.Y0 + g.dy - 1, 3);
  }
  return blocked;
}

int port_kind(const PortPlan& plan) { return plan.port_class == 1 ? plan.holder : plan.holder + 2; }

BuiltMap build_planned_map(const MapDesign& design, const MapPlan& plan) {
  const SquareMap<bool> keep = squares_kept_at_sea(design, plan.width, plan.height);
  const LandMap land = shape_land(design, plan.width, plan.height, keep);
  MapDesign settled = design;
  settled.ports = settle_ports(land, design.ports, keep);
  BuiltMap map;
  map.number = design.number;
  map.zones = build_zones(settled, land);
  map.sea_objects = place_sea_objects(settled, land, squares_without_objects(settled, keep, map.zones));
  map.pieces = choose_pieces(land, settled.ports, static_cast<std::uint32_t>(design.number));
  for (std::size_t p = 0; p < settled.ports.size(); ++p)
    map.ports.push_back({settled.ports[p].column, settled.ports[p].row, port_kind(plan.ports[p])});
  return map;
}

}  // namespace

BuiltMap build_map(const MapDesign& design) {
  try {
    return build_planned_map(design, plan_of(design));
  } catch (const std::exception& e) {
    throw std::runtime_error("map " + std::to_string(design.number) + ": " + e.what());
  }
}

}  // namespace thalvane::datagen
