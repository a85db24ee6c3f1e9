// Port guns.
#include "setup/PortGuns.h"

#include <algorithm>

#include "setup/FreeSquare.h"
#include "world/MapPlacement.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Gives each port held by the computer its guns, each on a random free land square close by. Guns
// are appended behind the computer's existing units, so the fleet must already have its slots when
// this runs.
constexpr int kGunRadius = 3;

void create_gun(Game& g, int id, int type, Square at) {
  const TypeRecord& t = g.types.type(type);
  UnitRecord& u = unit(g.s, id);
  // Clears whatever the slot held before, so fields not set below start at their defaults.
  u = UnitRecord{};
  u.exists = 1;
  u.TIP = static_cast<std::uint8_t>(type);
  u.range_pattern = t.range_pattern;
  u.oklop = t.full_armour;
  u.PALJBA = t.shots_per_turn;
  u.BMP = t.picture_row;
  put_square_on_map(g.s, id, at.column, at.row);
}

// With P = 250 a port gets 2 guns, and a third when the draw is 50 or less.
int guns_for_port(Game& g, int P) { return P / 100 + (g.rng.below(101) <= P % 100 ? 1 : 0); }

}  // namespace

void place_port_guns(Game& g, SetupResult& result) {
  const int P = g.s.scenario.port_guns, R = g.s.scenario.gun_class;
  if (P == 0 || g.s.port_count == 0) return;
  const int ports = std::min<int>(g.s.port_count, kMaxPorts);
  int placed = 0;
  for (int p = 1; p <= ports; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 2) continue;
    const int guns = guns_for_port(g, P);
    for (int k = 0; k < guns; ++k) {
      // R = 3 draws 0, 1 or 2, giving type 100, 103 or 106.
      const int type = 100 + 3 * g.rng.below(R);
      // The slot count stays unchanged during the loop and placed grows only on success, so a gun
      // without a square leaves its slot to the next one.
      const int slot = g.s.Br_PC_BROD + placed + 1;
      const std::string at = "gun of port " + std::to_string(p);
      if (slot > kMaxSlots) {
        report_issue(g.s, result, 2, type, at + " found no unit slot");
        continue;
      }
      const auto square = free_square_near(g, port.column, port.row, kGunRadius);
      if (!square) {
        report_issue(g.s, result, 2, type, at + " found no free land square");
        continue;
      }
      create_gun(g, COMPUTER_BASE + slot, type, *square);
      ++placed;
    }
  }
  g.s.Br_PC_BROD = static_cast<std::uint8_t>(g.s.Br_PC_BROD + placed);
}

}  // namespace thalvane
