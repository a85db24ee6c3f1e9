// The map cell code. A terrain code packs a tile number T, a detection level
// d (0..4), a range mark q (0/1) and a units digit u as
//     code = 100 T + 10 (5 q + d) + u,
// and tiles fall into pages of 37 (G = T div 37): page 0 sea (textures 1..36),
// pages 1..9 symbols (ports 37..40, grid lines 41..43, unit markers 44..76),
// pages 10..14 land of class G - 10 with an optional texture, pages 15..16
// land tiles. Cells of 60001 and above are unit ids, never terrain.
// The overlay grid packs two drawing pieces per square as 100 a + b.
#pragma once

#include <array>
#include <cstdint>

#include "world/GameState.h"

namespace thalvane {

constexpr int kTilesPerPage = 37;

// The parts of one terrain code.
struct CellDescription {
  std::int32_t tile = 0;        // T
  std::uint8_t detection = 0;   // d: tens digit mod 5
  std::uint8_t land_tile = 0;   // pages 10..14: G + 1; pages 15..16: T - 37 G
  std::uint8_t sea_texture = 0; // page 0: T; pages 10..14: T - 37 G
  std::uint8_t symbol = 0;      // pages 1..9: T (low byte)
  std::uint8_t port_kind = 0;   // symbol 37..40: 1..4 (major 1, major 2, minor 1, minor 2)
  std::uint8_t range_mark = 0;  // q: tens digit div 5
  std::uint8_t units_digit = 0; // u
  std::int32_t page = 0;        // G
  std::uint8_t land = 0;        // 1 for pages 10..16

  friend bool operator==(const CellDescription&, const CellDescription&) = default;
};

// The code of tile T with detection d, range mark q and units digit u.
constexpr std::uint16_t encode_terrain(int tile, int detection = 0, int range_mark = 0, int units = 0) {
  return static_cast<std::uint16_t>(100 * tile + 10 * (5 * range_mark + detection) + units);
}

// Splits a terrain code; code 0 gives every field 0.
CellDescription decode_code(std::uint16_t code);
// Decodes the terrain of a square (the POZADINA of a unit standing on it).
CellDescription decode_cell(const GameState& s, int column, int row);

// One overlay piece v = 10 t + u (0..99). A piece with u < 5 is recorded but
// hidden; one with u >= 5 is drawn, with direction u - 4. t >= 5 marks the
// computer's side, and t is then reduced by 5.
struct OverlayPiece {
  std::uint8_t value = 0;      // v; 0 = the slot is empty
  std::uint8_t tens = 0;       // t after the side is taken out
  std::uint8_t direction = 0;  // p: u, or u - 4 for a drawn piece
  std::uint8_t hidden = 0;     // 1 when u < 5
  std::uint8_t side = 0;       // 1 when the raw tens digit is 5 or more

  friend bool operator==(const OverlayPiece&, const OverlayPiece&) = default;
};

// Slot 0 is the hundreds part a, slot 1 the rest b.
using OverlayDescription = std::array<OverlayPiece, 2>;

OverlayPiece decode_overlay_piece(int v);
// Splits an overlay value 100 a + b into its two pieces.
OverlayDescription decode_overlay_value(std::uint16_t value);
// Decodes the overlay value of a square.
OverlayDescription decode_overlay(const GameState& s, int column, int row);
// The value of a piece: tens t (0..4), computer side, direction p, drawn.
constexpr std::uint8_t encode_overlay_piece(int tens, bool computer_side, int direction, bool drawn) {
  return static_cast<std::uint8_t>(10 * (tens + (computer_side ? 5 : 0)) + direction + (drawn ? 4 : 0));
}
// The overlay value of two pieces.
constexpr std::uint16_t encode_overlay(int slot0, int slot1) { return static_cast<std::uint16_t>(100 * slot0 + slot1); }

}  // namespace thalvane
