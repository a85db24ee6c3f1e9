// What each reset clears, in the order the game clears it.
#include "world/Resets.h"

#include <algorithm>

#include "world/Grid.h"

namespace thalvane {

namespace {

// Every field := 0; of the name only the length byte, so the characters
// behind it stay (saved games copy records whole).
void clear_unit(UnitRecord& u) {
  const auto name_chars = u.IME.chars;
  u = UnitRecord{};
  u.IME.chars = name_chars;
}

void clear_groups(GameState& s) {
  for (int k = 1; k <= kMaxGroups; ++k) {
    s.groups[k] = Group{};
    s.groups[k].GRUPA_BR = static_cast<std::uint8_t>(k);
  }
}

// Bytes 0..9; byte 10, the turn limit, is kept.
void clear_victory_bytes(VictoryRecord& v) {
  const std::uint8_t turns = v.turns;
  v = VictoryRecord{};
  v.turns = turns;
}

void clear_mission_variables(GameState& s) {
  s.view_column = s.view_row = 0;
  s.group_selection = GroupSelection{};
  s.GMARKobj = 0;
  s.G_MOD_IGRE = s.G_MOD_GRUPNI = 0;
  s.BrBROD = s.Br_PC_BROD = s.BrAVION = 0;
  s.group_count = 0;
  s.GVREME = 0;
  s.computer_nation = 0;
  s.NO_ZONA = 0;
  s.BB_MAPE = 0;
  s.BR_SCEN = s.IDX_SCEN = 0;
  s.named_places_count = 0;
  s.BOD = 0;
  s.computer_fleet_value = 0;
  s.message_kind = 0;
  s.mission_prepared = 0;
  s.reload_flag = 0;
  s.air_panel_shown = 0;
}

// Kept as the game does it: only ports 1..20 are cleared here; loading a map
// clears the whole table anyway.
void clear_tables(GameState& s) {
  clear_victory_bytes(s.victory[1]);
  clear_victory_bytes(s.victory[2]);
  s.losses = LossesList{};
  s.ghosts = GhostMarkers{};
  s.port_count = 0;
  for (int p = 1; p <= 20; ++p) s.ports[p] = Port{};
}

}  // namespace

void full_reset(GameState& s) {
  s.grid = MapGrid{};
  s.overlay = MapGrid{};
  for (auto& u : s.units) clear_unit(u);
  clear_groups(s);
  s.map_width = s.map_height = 96;
  clear_mission_variables(s);
  if (s.TIP_IGRE != GAME_CAMPAIGN) s.player_nation = 0;
  clear_tables(s);
}

void economy_reset(GameState& s) {
  s.difficulty = CAPTAIN;
  s.PARE_JA = 0;
  s.BOD = 0;
  s.PARE_PC = 0;
  s.mission_result = 0;
  s.player_nation = 0;
  s.campaign = CampaignRecord{};
}

void reset_map(GameState& s) {
  s.view_column = s.view_row = 0;
  const int width = std::min(s.map_width, kMapCapacity);
  const int height = std::min(s.map_height, kMapCapacity);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      set_cell(s, x, y, 0);
      set_overlay(s, x, y, 0);
      if (x % 8 == 0) set_cell(s, x, y, 4100);
      if (y % 8 == 0) set_cell(s, x, y, 4200);
      if (x % 8 == 0 && y % 8 == 0) set_cell(s, x, y, 4300);
    }
  }
}

}  // namespace thalvane
