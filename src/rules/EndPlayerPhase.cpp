// The enemy phase between two player phases, with its banner sequence.
#include <cassert>

#include "rules/BattleView.h"
#include "rules/Detection.h"
#include "rules/EndMission.h"
#include "rules/Pause.h"
#include "rules/TurnSequence.h"
#include "rules/Victory.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using enum BannerColour;

// A banner change is repainted at once; the 10 ms pause after it costs nothing.
constexpr int kAfterBannerMs = 10;

void banner(Game& g, std::string_view text, BannerColour background, BannerColour text_colour, int ms) {
  view(g).show_banner(text, background, text_colour);
  pause(g, kAfterBannerMs);
  banner_pause(g, ms);
}

void hide_banner(Game& g) {
  view(g).hide_banner();
  pause(g, kAfterBannerMs);
}

// Radar ranges off, shots and attack records renewed for the next turn.
void clear_player_units(Game& g) {
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + n);
    UnitRecord& u = unit(g.s, id);
    if (!u.exists) continue;
    look_around(g, id, ScanMode::clearing);
    u.PALJBA = g.types.type(u.TIP).shots_per_turn;
    u.attacks_suffered = 0;
    u.port_artillery_hit = 0;
  }
}

bool flies_home(const UnitRecord& u) { return is_aircraft(u.TIP) && u.exists && (u.X3 != u.X || u.Y3 != u.Y); }

// All aircraft leave their squares before any lands, so that two aircraft
// changing places never meet. A home square taken by another unit meanwhile
// gets the aircraft on top, with that unit's id kept in its POZADINA.
void aircraft_return_home(Game& g) {
  std::array<bool, kMaxSlots + 1> flying{};
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    UnitRecord& u = unit(g.s, PLAYER_BASE + n);
    if (!(flying[n] = flies_home(u))) continue;
    view(g).update_minimap_square(u.X, u.Y, u.X3, u.Y3);
    set_cell(g.s, u.X, u.Y, u.POZADINA);
    view(g).redraw_square(u.X, u.Y);
  }
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    if (!flying[n]) continue;
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + n);
    UnitRecord& u = unit(g.s, id);
    u.POZADINA = cell(g.s, u.X3, u.Y3);
    u.X = u.X3;
    u.Y = u.Y3;
    view(g).redraw_unit(id);
    set_cell(g.s, u.X, u.Y, id);
  }
}

void run_enemy_phase(Game& g) {
  banner(g, "START OF ENEMY PHASE", red, yellow, 1000);
  view(g).show_banner("ENEMY PHASE", red, black);
  pause(g, kAfterBannerMs);
  assert(g.run_opponent_phase != nullptr && "a mission is played without its opponent");
  g.run_opponent_phase(g);
  banner_pause(g, 400);
  banner(g, "END OF ENEMY PHASE", red, yellow, 900);
  hide_banner(g);
}

}  // namespace

void end_player_phase(Game& g) {
  pause(g, 500);
  banner(g, "END OF PLAYER PHASE", navy, yellow, 1000);
  banner(g, "CLEARING RADAR RANGES", navy, aqua, 700);
  hide_banner(g);
  clear_player_units(g);
  aircraft_return_home(g);
  hide_the_enemy(g);
  run_enemy_phase(g);
  CheckVictoryEndOfTurn(g);
  if (g.s.mission_over) return EndMission(g);
  start_player_phase(g);
  view(g).redraw_minimap();
  g.s.selection_active = 1;
}

}  // namespace thalvane
