// Capture of ports and the opponent's answer to it.
#include "rules/PortCapture.h"

#include <algorithm>

#include "rules/BattleView.h"
#include "rules/MessageKinds.h"
#include "rules/ScoreEvent.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "rules/Victory.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kPortTileStep = 100;  // the computer's port tile is one higher

// Transporters, submarines, aircraft and auxiliaries never take a port.
bool never_captures(int type) {
  return is_transport(type) || is_submarine(type) || is_aircraft(type) || is_auxiliary(type);
}

bool port_mission(const GameState& s) {
  const int type = s.victory[1].mission_type;
  return type == MISSION_CONQUER_PORTS || type == MISSION_DEFEND_PORTS;
}

bool stands_on(const UnitRecord& u, const Port& port) { return u.X == port.column && u.Y == port.row; }

// The port's tile follows its holder; the player is told of the change.
void change_hands(Game& g, int p) {
  Port& port = g.s.ports[p];
  const std::uint16_t code = terrain_code(g.s, port.column, port.row);
  int message = 0;
  if (port.holder == 1) {
    set_terrain_code(g.s, port.column, port.row, static_cast<std::uint16_t>(code + kPortTileStep));
    port.holder = 2;
    message = port_conquered_message(p);
  } else {
    if (!port.once_held) ScoreEvent(g, port.port_class == 1 ? SCORE_MAJOR_PORT : SCORE_OTHER_PORT, 0);
    set_terrain_code(g.s, port.column, port.row, static_cast<std::uint16_t>(code - kPortTileStep));
    port.holder = 1;
    port.once_held = 1;
    message = port_liberated_message(p);
  }
  view(g).redraw_square(port.column, port.row);
  show_message(g, message);
}

// One square of unit id (its own or its second half) takes the ports held by
// enemy_owner that it stands on; true when one changed hands.
bool capture_at(Game& g, std::uint16_t id, int enemy_owner) {
  const UnitRecord& u = unit(g.s, id);
  if (never_captures(u.TIP)) return false;
  bool captured = false;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != enemy_owner || !stands_on(u, port)) continue;
    if (enemy_owner == 2 && is_transport(unit(g.s, ship_id(cell(g.s, u.X, u.Y))).TIP)) continue;
    change_hands(g, p);
    captured = true;
    if (enemy_owner == 1 && port_mission(g.s)) HoldTakenPort(g, p, id);
    if (enemy_owner == 2 && port.port_class == 1 && port_mission(g.s)) RecallGroupToPort(g, p);
  }
  return captured;
}

// The first group whose zone is the port's, or nullptr.
Group* group_of_port_zone(GameState& s, int p) {
  for (int k = 1; k <= s.group_count && k <= kMaxGroups; ++k) {
    if (s.groups[k].ZONA_GRUPE == s.ports[p].zone) return &s.groups[k];
  }
  return nullptr;
}

}  // namespace

void CheckPortCapture(Game& g, std::uint16_t id, int enemy_owner) {
  const auto capture = [&](std::uint16_t square) {
    const bool liberated = capture_at(g, square, enemy_owner) && enemy_owner == 2;
    if (liberated && g.s.victory[1].mission_type == MISSION_CONQUER_PORTS) CheckVictoryNow(g);
  };
  capture(id);
  if (is_two_square(unit(g.s, id).TIP)) capture(static_cast<std::uint16_t>(id + 100));
}

// The holding ship is the ship itself even when its second half took the port.
void HoldTakenPort(Game& g, int p, std::uint16_t id) {
  Group* group = group_of_port_zone(g.s, p);
  if (!group) return;
  for (const std::uint16_t member : group->BRODOVI) {
    if (is_unit_id(member)) unit(g.s, member).STANJE = STANJE_IN_ZONE;
  }
  unit(g.s, ship_id(id)).STANJE = STANJE_HOLDING;
}

void RecallGroupToPort(Game& g, int p) {
  Group* group = group_of_port_zone(g.s, p);
  if (!group) return;
  const int members = std::min<int>(group->BrBRODOVA_U_GR, kMaxGroupMembers);
  for (int k = 0; k < members; ++k) {
    const std::uint16_t member = group->BRODOVI[k];
    if (!is_unit_id(member)) continue;
    UnitRecord& u = unit(g.s, member);
    if (u.exists && u.STANJE != STANJE_HOLDING) u.STANJE = STANJE_TO_PORT;
  }
}

void HoldPortEarly(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  int last = 0;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    if (g.s.ports[p].port_class == 1 && g.s.ports[p].zone == u.ZONA) last = p;
  }
  if (last != 0 && stands_on(u, g.s.ports[last]) && port_mission(g.s)) HoldTakenPort(g, last, id);
}

}  // namespace thalvane
