// Composing squares of the battle map, layer by layer, in the cell buffer.
#include "battle/SquareComposer.h"

#include <cstdint>

#include "battle/MapGeometry.h"
#include "battle/Placeholders.h"
#include "battle/UnitMarks.h"
#include "platform/gfx/Canvas.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Canvas;
namespace colors = platform::colors;

constexpr int kLandPages = 10, kLastLandClassPage = 14, kLastLandTilePage = 16;
constexpr int kLastPortSymbol = 43, kFirstPortSymbol = 37;
constexpr int kLandTileBase = 550;
constexpr int kTextureRepeat = 6;
constexpr std::uint32_t kLandKey = colors::green.pixel();  // pure green shows the land texture
constexpr platform::Point kPlaceholderLabel = {15, 26};
// A stack of units on one square is at most an aircraft on a unit.
constexpr int kMaxStack = 3;

// The base tile for detection shade E: tactical 0, 1, 2; strategic 5, 4 or
// (on a 24-square map) 6, 3.
int base_tile(int E, bool tactical, bool small_map) {
  if (E == 0) return tactical ? 0 : 5;
  if (E == 1 || E == 3) return tactical ? 1 : (small_map ? 6 : 4);
  return tactical ? 2 : 3;
}

int positive_mod(int v, int m) { return ((v % m) + m) % m; }

// The neighbour in direction p (1 north, 2 east, 3 south, 4 west), and the
// next one anticlockwise.
constexpr platform::Point kToward[5] = {{}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr platform::Point kAnticlockwise[5] = {{}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// A terrain code under a stack: a POZADINA holding a unit id (an aircraft
// parked on another unit) reads through to that unit's terrain.
std::uint16_t terrain_under(const GameState& s, std::uint16_t code) {
  for (int depth = 0; depth < kMaxStack && is_unit_id(code); ++depth) code = unit(s, code).POZADINA;
  return is_unit_id(code) ? 0 : code;
}

// Port artillery of either side is drawn from the computer's pictures, one
// picture of row BMP per gun: 2 for PL, 1 for PA, 0 for PH.
int port_gun_picture(int type) {
  switch (type) {
    case 100: return 2;
    case 103: return 1;
    case 106: return 0;
    default: return -1;
  }
}

const platform::PictureList& unit_list(const GraphicsSet& set, std::uint16_t id, int type) {
  return is_port_artillery(type) || in_computers_half(id) ? set.computer_units : set.player_units;
}

// -1 for a port gun code that has no picture.
int unit_picture_index(const UnitRecord& u) {
  if (!is_port_artillery(u.TIP)) return 8 * u.BMP + u.heading;
  const int gun = port_gun_picture(u.TIP);
  return gun < 0 ? -1 : 8 * u.BMP + gun;
}

}  // namespace

int SquareComposer::shading_index() const {
  if (tactical_) return 0;
  return g_.s.map_width == kSmallMapSide ? 1 : 2;
}

void SquareComposer::compose_square(Bitmap& cell, int code, int X, int Y) const {
  Canvas canvas(cell);
  const bool small_map = is_small_map(g_.s.map_width, g_.s.map_height);
  if (code == 0) return pictures_.background_tiles.draw(canvas, 0, 0, base_tile(0, tactical_, small_map));
  const int A = code / 100, R = (code % 100) / 10, E = R % 5, D = R / 5, F = code % 10;
  if (F >= 5) return;
  pictures_.background_tiles.draw(canvas, 0, 0, base_tile(E, tactical_, small_map));
  draw_terrain(cell, A, E);
  if (D == 1) draw_move_mark(cell, false);
  if (F > 0) draw_corner_pieces(cell, X, Y);
  merge_land_texture(cell, X, Y);
  if (D == 1) draw_move_mark(cell, true);
}

void SquareComposer::draw_terrain(Bitmap& cell, int A, int E) const {
  Canvas canvas(cell);
  const int G = A / kTilesPerPage;
  const bool shaded = E == 3 || E == 4;
  if (G == 0) {
    if (A > 0) pictures_.terrain_textures.draw(canvas, 0, 0, A - 1);
  } else if (G < kLandPages) {
    draw_symbol(cell, static_cast<std::int8_t>(A & 0xFF));
  } else if (G <= kLastLandClassPage) {
    const int T = A - kTilesPerPage * G;
    pictures_.land_pieces.draw(canvas, 0, 0, T > 0 ? G - 8 : G - 10);
    if (T > 0) pictures_.terrain_textures.draw(canvas, 0, 0, T - 1);
    if (T == 0 && shaded) pictures_.detection_shading.draw(canvas, 0, 0, shading_index());
  } else if (G <= kLastLandTilePage) {
    pictures_.land_pieces.draw(canvas, 0, 0, A - kLandTileBase);
    if (shaded) pictures_.detection_shading.draw(canvas, 0, 0, shading_index());
  }
}

// Ports, grid lines and the placeholders of last-seen ships.
void SquareComposer::draw_symbol(Bitmap& cell, int symbol) const {
  Canvas canvas(cell);
  if (symbol <= kLastPortSymbol) return pictures_.map_symbols.draw(canvas, 0, 0, symbol - kFirstPortSymbol);
  const auto placeholder = placeholder_for(symbol);
  if (!placeholder) return;
  pictures_.map_symbols.draw(canvas, 0, 0, placeholder->picture - 1);
  pictures_.computer_type_labels.draw(canvas, kPlaceholderLabel.x, kPlaceholderLabel.y,
                                      g_.types.type(placeholder->type).label_index);
}

// The navy dot of a square the marked unit may move to, and the yellow ring
// around it drawn last.
void SquareComposer::draw_move_mark(Bitmap& cell, bool ring) const {
  Canvas canvas(cell);
  canvas.brush = {colors::navy, platform::BrushStyle::solid};
  canvas.pen = {ring ? colors::yellow : colors::navy, 1};
  canvas.rectangle(ring ? platform::Rect{19, 19, 22, 22} : platform::Rect{19, 19, 21, 21});
}

void SquareComposer::draw_corner_pieces(Bitmap& cell, int X, int Y) const {
  Canvas canvas(cell);
  for (const OverlayPiece& piece : decode_overlay(g_.s, X, Y)) {
    if (piece.value == 0 || piece.hidden) continue;
    const bool computer = piece.side != 0;
    if (!draw_fill_piece(cell, X, Y, piece.direction, computer))
      pictures_.corner_pieces.draw(canvas, 0, 0, 4 * piece.tens + piece.direction - 1);
  }
}

// The ship's own fill piece for this corner, when the ship next to it (in
// the piece's direction or the next one anticlockwise) is a two-square
// type. True when it drew one; a corner with no ship next to it is stale
// and shows nothing at all.
bool SquareComposer::draw_fill_piece(Bitmap& cell, int X, int Y, int p, bool computer) const {
  if (p < 1 || p > 4) return true;
  int id = thalvane::cell(g_.s, X + kToward[p].x, Y + kToward[p].y);
  if (!is_unit_id(id)) id = thalvane::cell(g_.s, X + kAnticlockwise[p].x, Y + kAnticlockwise[p].y);
  if (!is_unit_id(id)) return true;
  const TypeRecord& type = g_.types.type(unit(g_.s, id).TIP);
  if (!is_two_square(unit(g_.s, id).TIP) || type.new_picture_row < 100) return false;
  const int k = is_main_square(id) ? 4 : 0;
  Canvas canvas(cell);
  const auto& fills = computer ? pictures_.computer_fill_pieces : pictures_.player_fill_pieces;
  fills.draw(canvas, 0, 0, 8 * (type.new_picture_row - 100) + k + p - 1);
  return true;
}

// Every pure green pixel shows the land texture's tile for the square, as
// if the square were laid over the texture with green as its clear colour.
void SquareComposer::merge_land_texture(Bitmap& cell, int X, int Y) const {
  const int tile = positive_mod(X + 5, kTextureRepeat) + kTextureRepeat * positive_mod(Y + 5, kTextureRepeat);
  const std::uint32_t* texture = pictures_.land_texture.pixels(tile);
  if (!texture) return;
  std::uint32_t* out = cell.data();
  const int n = cell.width() * cell.height();
  for (int i = 0; i < n; ++i)
    if (out[i] == kLandKey) out[i] = texture[i];
}

void SquareComposer::compose_unit(Bitmap& cell, std::uint16_t id) const {
  const UnitRecord& u = unit(g_.s, id);
  compose_square(cell, terrain_under(g_.s, u.POZADINA), u.X, u.Y);
  if (u.VID != 1) return;
  draw_unit(cell, id);
}

void SquareComposer::draw_unit(Bitmap& cell, std::uint16_t id) const {
  Canvas canvas(cell);
  const UnitRecord& u = unit(g_.s, id);
  const std::uint16_t beneath = u.ISPOD != 0 ? u.ISPOD : (is_unit_id(u.POZADINA) ? u.POZADINA : 0);
  if (below_computers_half(id) && is_aircraft(u.TIP) && is_unit_id(beneath) && unit(g_.s, beneath).VID == 1) {
    const UnitRecord& b = unit(g_.s, beneath);
    pictures_.player_units.draw(canvas, 0, 0, 8 * b.BMP + b.heading);
  }
  if (is_main_square(id) && !is_port_artillery(u.TIP)) draw_type_label(cell, id, u.heading);
  unit_list(pictures_, id, u.TIP).draw(canvas, 0, 0, unit_picture_index(u));
  draw_armour_boxes(cell, id);
  if (u.selected == 1 || u.selected == 2) {
    canvas.brush = {colors::navy, platform::BrushStyle::solid};
    canvas.pen = {colors::yellow, 1};
    canvas.rectangle({0, 0, 6, 6});
  }
}

// The label shows whether a player unit has acted; the computer's labels
// serve its units and the stray player slots 91..98.
void SquareComposer::draw_type_label(Bitmap& cell, std::uint16_t id, int heading) const {
  const UnitRecord& u = unit(g_.s, id);
  const bool computer = in_computers_half(id) || (id >= PLAYER_BASE + 91 && id <= PLAYER_BASE + 98);
  const auto& labels = computer ? pictures_.computer_type_labels
                                : (u.acted != 0 ? pictures_.acted_type_labels : pictures_.type_labels);
  const platform::Point at = label_spot(u.TIP, heading);
  Canvas canvas(cell);
  labels.draw(canvas, at.x, at.y, g_.types.type(u.TIP).label_index);
  if (!g_.types.in_anti_submarine_set(u.TIP)) return;
  canvas.brush = {colors::yellow, platform::BrushStyle::solid};
  canvas.fill_rect({at.x + 1, at.y + 10, at.x + 7, at.y + 12});
}

void SquareComposer::draw_armour_boxes(Bitmap& cell, std::uint16_t id) const {
  const ArmourBoxes boxes = armour_boxes(g_.s, g_.types, id);
  Canvas canvas(cell);
  canvas.brush = {is_players(id) ? colors::navy : colors::red, platform::BrushStyle::solid};
  for (int k = 1; k <= boxes.count; ++k) canvas.fill_rect(armour_box(boxes, k));
}

}  // namespace thalvane
