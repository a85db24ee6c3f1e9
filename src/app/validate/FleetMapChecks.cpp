// Aircraft and guns are based on land within 3 squares of their side's ports.
#include "app/validate/FleetMapChecks.h"

#include "app/validate/Fleets.h"
#include "app/validate/Tree.h"
#include "world/CellCode.h"
#include "world/Grid.h"

namespace thalvane::validate {

namespace {

// Tests whether the land around each side's ports can hold the units to be based there. check_side
// turns a fleet and its side's port count into a load per port, then compares that load with what
// land_near counts around each port the side holds. The game state is only read, and shortfalls go
// to findings.
constexpr int kBasingRadius = 3;

// Scans a 7 x 7 block with the port in its middle, so the result is at most 49 and smaller near
// the map's edge.
int land_near(const GameState& s, const Port& p) {
  int n = 0;
  for (int dx = -kBasingRadius; dx <= kBasingRadius; ++dx) {
    for (int dy = -kBasingRadius; dy <= kBasingRadius; ++dy) {
      const int x = p.column + dx, y = p.row + dy;
      // on_map has to come first: it keeps decode_cell from being asked for a square off the map.
      n += on_map(s, x, y) && decode_cell(s, x, y).land;
    }
  }
  return n;
}

std::string side_text(int side) { return side == 1 ? "the player" : "the computer"; }

// Each port of the side takes one aircraft before any takes a second; the
// computer's ports also take their guns.
void check_side(const std::string& file, const ScenarioRecord& r, const GameState& s, int side,
                const DeploymentRecord& fleet, Findings& findings) {
  const int aircraft = aircraft_units(fleet);
  const int ports = ports_held(s, side);
  const int guns = side == 2 ? guns_per_port(r) : 0;
  if (aircraft > 0 && ports == 0) {
    findings.problem(file,
                     record_label(r) + ": " + side_text(side) + " has " + std::to_string(aircraft) +
                         " aircraft and holds no port to base them",
                     "give the side a port on the map or take the aircraft out of its fleet");
    return;
  }
  if (aircraft == 0 && guns == 0) return;
  // Aircraft per port are rounded up: 7 aircraft on 3 ports with 2 guns each need (7 + 2) / 3 + 2
  // = 5 squares.
  const int need = (aircraft + ports - 1) / ports + guns;
  for (int p = 1; p <= s.port_count; ++p) {
    // Each port is held to the fullest port's load, though in a 3, 2, 2 split two ports take one
    // aircraft fewer.
    if (s.ports[p].holder != side || land_near(s, s.ports[p]) >= need) continue;
    findings.problem(file,
                     record_label(r) + ": port " + std::to_string(p) + " at " +
                         square_text(s.ports[p].column, s.ports[p].row) + " has " +
                         std::to_string(land_near(s, s.ports[p])) + " land squares within 3, " + side_text(side) +
                         " bases " + std::to_string(need) + " units there",
                     "put at least " + std::to_string(need) + " land squares within 3 squares of the port");
  }
}

}  // namespace

int guns_per_port(const ScenarioRecord& r) {
  if (r.port_guns == 0) return 0;
  // A remainder counts as a whole gun, the worst case for space: 230 gives 3, 200 gives 2.
  return r.port_guns / 100 + (r.port_guns % 100 != 0 ? 1 : 0);
}

int ports_held(const GameState& s, int side) {
  int n = 0;
  for (int p = 1; p <= s.port_count; ++p) n += s.ports[p].holder == side;
  return n;
}

void check_fleets_on_map(const std::string& file, const ScenarioRecord& r, const GameState& s,
                         const std::array<DeploymentRecord, 2>& fleets, Findings& findings) {
  for (int side = 1; side <= 2; ++side) check_side(file, r, s, side, fleets[side - 1], findings);
}

}  // namespace thalvane::validate
