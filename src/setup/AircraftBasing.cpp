// Aircraft at their ports.
#include "setup/AircraftBasing.h"

#include <algorithm>

#include "rules/UnitCreation.h"
#include "setup/FreeSquare.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Gives the aircraft of both sides a random port of their own side and a free square near it.
// base_side walks a side's slots in id order and counts the aircraft; base_one draws the port and
// places the unit. The ZONA written for one aircraft is what port_has_aircraft finds for the next,
// so they must be based one after another. An aircraft without a place is reported and the rest go
// on.
constexpr int kNorth = 6;
constexpr int kBaseRadius = 3;
// Bounds the random draws, since it can happen that no port qualifies.
constexpr int kMaxPortDraws = 1000;

struct Side {
  int number, base, slots;
};

int ports_held(const GameState& s, int side) {
  const int ports = std::min<int>(s.port_count, kMaxPorts);
  int n = 0;
  for (int p = 1; p <= ports; ++p) n += s.ports[p].holder == side ? 1 : 0;
  return n;
}

bool port_has_aircraft(const GameState& s, const Side& side, int p) {
  for (int id = side.base + 1; id <= side.base + side.slots; ++id) {
    const UnitRecord& u = unit(s, id);
    if (u.exists && is_aircraft(u.TIP) && u.ZONA == p) return true;
  }
  return false;
}

// The k-th aircraft of a side: a random port of the side, one aircraft a
// port while k is not more than the ports held, with a free square near it.
bool base_one(Game& g, const Side& side, int id, int k, int held) {
  for (int draw = 0; draw < kMaxPortDraws; ++draw) {
    const int p = 1 + g.rng.below(g.s.port_count);
    const Port& port = g.s.ports[p];
    // With 3 ports held, aircraft 1 to 3 each need a port that has none yet; from the fourth on,
    // ports may be shared.
    if (port.holder != side.number || (k <= held && port_has_aircraft(g.s, side, p))) continue;
    const auto square = free_square_near(g, port.column, port.row, kBaseRadius);
    if (!square) continue;
    unit(g.s, id).ZONA = static_cast<std::uint8_t>(p);
    PlaceUnitAt(g.s, id, square->column, square->row, kNorth);
    return true;
  }
  return false;
}

void base_side(Game& g, const Side& side, SetupResult& result) {
  const int held = ports_held(g.s, side.number);
  int k = 0;
  for (int id = side.base + 1; id <= side.base + side.slots; ++id) {
    const UnitRecord& u = unit(g.s, id);
    if (!u.exists || !is_aircraft(u.TIP)) continue;
    ++k;
    // Without a held port the draws are skipped, as none of them could succeed.
    if (held > 0 && base_one(g, side, id, k, held)) continue;
    report_issue(g.s, result, side.number, u.TIP, "aircraft " + std::to_string(id) + " found no port to stand at");
  }
}

}  // namespace

void base_aircraft(Game& g, SetupResult& result) {
  if (g.s.port_count == 0) return;
  base_side(g, {1, PLAYER_BASE, std::min<int>(g.s.BrBROD, kMaxSlots)}, result);
  base_side(g, {2, COMPUTER_BASE, std::min<int>(g.s.Br_PC_BROD, kMaxSlots)}, result);
}

}  // namespace thalvane
