// Splitting cell codes and overlay values into their parts.
#include "world/CellCode.h"

#include "world/Grid.h"

namespace thalvane {

namespace {

// The page-dependent fields of a tile.
void describe_tile(CellDescription& d) {
  // Starts from zeroed fields, so a group that doesn't apply to the page stays 0; a page above 16
  // sets nothing here.
  const int tile = d.tile, page = d.page;
  const int in_page = tile - kTilesPerPage * page;
  if (page == 0) d.sea_texture = static_cast<std::uint8_t>(tile);
  if (page >= 1 && page <= 9) d.symbol = static_cast<std::uint8_t>(tile & 0xFF);
  if (page >= 10 && page <= 14) {
    d.land_tile = static_cast<std::uint8_t>(page + 1);
    d.sea_texture = static_cast<std::uint8_t>(in_page);
  }
  if (page >= 15 && page <= 16) d.land_tile = static_cast<std::uint8_t>(in_page);
  d.land = (page >= 10 && page <= 16) ? 1 : 0;
  // Runs after symbol is set; on pages without a symbol it is still 0, which keeps port_kind 0.
  if (d.symbol >= 37 && d.symbol <= 40) d.port_kind = static_cast<std::uint8_t>(d.symbol - 36);
}

}  // namespace

// The tens digit carries two values, separated by 5. Code 38583 gives tile 385, tens 8 (detection
// 3, range mark 1), units 3; page 10 then yields land_tile 11 and sea_texture 15.
CellDescription decode_code(std::uint16_t code) {
  CellDescription d;
  const int tens = (code / 10) % 10;
  d.tile = code / 100;
  d.detection = static_cast<std::uint8_t>(tens % 5);
  d.range_mark = static_cast<std::uint8_t>(tens / 5);
  d.units_digit = static_cast<std::uint8_t>(code % 10);
  d.page = d.tile / kTilesPerPage;
  describe_tile(d);
  return d;
}

CellDescription decode_cell(const GameState& s, int column, int row) {
  return decode_code(terrain_at(s, column, row));
}

// Expects v in 0..99. For 67, units 7 means drawn with direction 3, and tens 6 means side 1 with
// tens 1. Each flag is taken before its digit is reduced.
OverlayPiece decode_overlay_piece(int v) {
  OverlayPiece piece;
  piece.value = static_cast<std::uint8_t>(v);
  int tens = v / 10, units = v % 10;
  piece.hidden = units < 5 ? 1 : 0;
  if (!piece.hidden) units -= 4;
  piece.side = tens >= 5 ? 1 : 0;
  if (piece.side) tens -= 5;
  piece.tens = static_cast<std::uint8_t>(tens);
  piece.direction = static_cast<std::uint8_t>(units);
  return piece;
}

OverlayDescription decode_overlay_value(std::uint16_t value) {
  // The first % 100 keeps slot 0 within two digits even for values of 10000 and up.
  return {decode_overlay_piece((value / 100) % 100), decode_overlay_piece(value % 100)};
}

OverlayDescription decode_overlay(const GameState& s, int column, int row) {
  return decode_overlay_value(overlay_at(s, column, row));
}

}  // namespace thalvane
