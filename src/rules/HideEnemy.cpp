// Hiding the seen enemy at the end of the player phase, and the last-seen
// markers that stay for one more phase.
#include "rules/BattleView.h"
#include "rules/CornerPieces.h"
#include "rules/Detection.h"
#include "rules/Terrain.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


constexpr int kMarkerTileBase = 36;

struct MarkerRow {
  int type, marker;
};
constexpr MarkerRow kMarkers[] = {
    {2, 8},   {3, 9},   {6, 10},                                           // transports
    {10, 11}, {13, 12}, {16, 13}, {18, 35},                                // submarines
    {20, 14}, {23, 33}, {26, 34}, {30, 15},                                // escorts
    {40, 16}, {43, 17}, {46, 18}, {48, 39},                                // destroyers
    {50, 19}, {51, 31}, {52, 32}, {53, 20}, {54, 38}, {56, 21}, {58, 37},  // cruisers
    {60, 22}, {63, 23}, {66, 24}, {68, 36},                                // battleships
    {70, 25}, {71, 28}, {72, 29}, {73, 26}, {74, 40}, {76, 27}, {78, 30},  // carriers
};

// Puts back the tiles that last turn's markers covered.
void remove_old_markers(Game& g) {
  GhostMarkers& ghosts = g.s.ghosts;
  for (int k = 1; k <= ghosts.count() && k <= kMaxGhosts; ++k) {
    const GhostMarker& m = ghosts.entries[k];
    const std::uint16_t code = terrain_code(g.s, m.column, m.row);
    set_terrain_code(g.s, m.column, m.row, static_cast<std::uint16_t>(m.value * 100 + code % 100));
    view(g).redraw_square(m.column, m.row);
  }
  ghosts = GhostMarkers{};
}

// A ship in port leaves no marker, so ports never lose their tile. With the
// marker table full, or for a type without a marker, the ship is hidden
// without one.
void place_marker(Game& g, UnitRecord& u) {
  const CellDescription d = decode_code(u.POZADINA);
  const int m = marker_number(u.TIP);
  GhostMarkers& ghosts = g.s.ghosts;
  if (d.port_kind != 0 || m == 0 || ghosts.count() >= kMaxGhosts) return;
  const int k = ghosts.count() + 1;
  ghosts.entries[k] = GhostMarker{u.X, u.Y, static_cast<std::uint16_t>(d.tile)};
  ghosts.entries[0].column = static_cast<std::uint8_t>(k);
  u.POZADINA = static_cast<std::uint16_t>(u.POZADINA - d.tile * 100 + (kMarkerTileBase + m) * 100);
}

void hide_square(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  view(g).redraw_square(u.X, u.Y);
  view(g).update_minimap_square(u.X, u.Y, u.X, u.Y);
}

bool hides_at_phase_end(const UnitRecord& u) {
  return u.exists && u.VID == 1 && !is_aircraft(u.TIP) && !is_port_artillery(u.TIP);
}

void hide_ship(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  u.VID = 0;
  place_marker(g, u);
  hide_square(g, id);
  if (!is_two_square(u.TIP)) return;
  unit(g.s, id + 100).VID = 0;
  hide_square(g, static_cast<std::uint16_t>(id + 100));
  update_corner_pieces(g, id, CornerMode::add);
}

}  // namespace

int marker_number(int type) {
  for (const MarkerRow& row : kMarkers) {
    if (row.type == type) return row.marker;
  }
  return 0;
}

void hide_the_enemy(Game& g) {
  remove_old_markers(g);
  for (int slot = 1; slot <= g.s.Br_PC_BROD && slot <= kMaxSlots; ++slot) {
    const auto id = static_cast<std::uint16_t>(COMPUTER_BASE + slot);
    if (hides_at_phase_end(unit(g.s, id))) hide_ship(g, id);
  }
}

}  // namespace thalvane
