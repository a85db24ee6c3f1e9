// Composing squares of the battle map, layer by layer.
#include "battle/SquareComposer.h"

#include <cstdint>

#include "battle/MapGeometry.h"
#include "battle/Placeholders.h"
#include "battle/UnitMarks.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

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

// The navy dot of a square the marked unit may move to, and the yellow ring
// around it drawn last.
void draw_move_mark(SquareCanvas& square, bool ring) {
  if (ring) return square.rectangle({19, 19, 22, 22}, colors::yellow, colors::navy);
  square.rectangle({19, 19, 21, 21}, colors::navy, colors::navy);
}

}  // namespace

int SquareComposer::shading_index() const {
  if (tactical_) return 0;
  return g_.s.map_width == kSmallMapSide ? 1 : 2;
}

void SquareComposer::note_pictures() {
  const GraphicsSet& p = pictures_;
  facts_.note({&p.background_tiles, &p.terrain_textures, &p.map_symbols, &p.land_pieces, &p.detection_shading,
               &p.corner_pieces, &p.player_fill_pieces, &p.computer_fill_pieces, &p.computer_type_labels},
              kLandKey);
}

bool SquareComposer::layer(SquareCanvas& square, const Layer& l) const {
  square.draw(*l.list, l.index, l.x, l.y);
  return facts_.keyed(*l.list, l.index);
}

bool SquareComposer::layer(SquareCanvas& square, const platform::PictureList& list, int index) const {
  return layer(square, {&list, index});
}

SquareComposer::Placing SquareComposer::compose_square(SquareCanvas square, int code, int X, int Y) const {
  const bool small_map = is_small_map(g_.s.map_width, g_.s.map_height);
  if (code == 0) {
    square.draw(pictures_.background_tiles, base_tile(0, tactical_, small_map));
    return Placing::anywhere;
  }
  const int A = code / 100, R = (code % 100) / 10, E = R % 5, D = R / 5, F = code % 10;
  if (F >= 5) return Placing::here;
  const Layers terrain = terrain_layers(A, E);
  bool keyed = false;
  // A wholly opaque first layer hides the base tile: it need not be drawn.
  if (terrain.count == 0 || !facts_.opaque(*terrain.layers[0].list, terrain.layers[0].index))
    keyed = layer(square, pictures_.background_tiles, base_tile(E, tactical_, small_map));
  for (int k = 0; k < terrain.count; ++k) keyed |= layer(square, terrain.layers[std::size_t(k)]);
  if (D == 1) draw_move_mark(square, false);
  if (F > 0) keyed |= draw_corner_pieces(square, X, Y);
  const bool textured = keyed && merge_land_texture(square, X, Y);
  if (D == 1) draw_move_mark(square, true);
  return F > 0 || textured ? Placing::here : Placing::anywhere;
}

// The terrain of tile A with shade E, bottom layer first, by page: sea
// textures, map symbols, land of a class (with its texture or its shading),
// land tiles (with their shading); pages above 16 have none.
SquareComposer::Layers SquareComposer::terrain_layers(int A, int E) const {
  const int G = A / kTilesPerPage;
  const bool shaded = E == 3 || E == 4;
  const GraphicsSet& p = pictures_;
  Layers out;
  if (G == 0) {
    if (A > 0) out.add({&p.terrain_textures, A - 1});
  } else if (G < kLandPages) {
    add_symbol(out, static_cast<std::int8_t>(A & 0xFF));
  } else if (G <= kLastLandClassPage) {
    const int T = A - kTilesPerPage * G;
    out.add({&p.land_pieces, T > 0 ? G - 8 : G - 10});
    if (T > 0) out.add({&p.terrain_textures, T - 1});
    if (T == 0 && shaded) out.add({&p.detection_shading, shading_index()});
  } else if (G <= kLastLandTilePage) {
    out.add({&p.land_pieces, A - kLandTileBase});
    if (shaded) out.add({&p.detection_shading, shading_index()});
  }
  return out;
}

// Ports, grid lines and the placeholders of last-seen ships with their label.
void SquareComposer::add_symbol(Layers& out, int symbol) const {
  if (symbol <= kLastPortSymbol) return out.add({&pictures_.map_symbols, symbol - kFirstPortSymbol});
  const auto placeholder = placeholder_for(symbol);
  if (!placeholder) return;
  out.add({&pictures_.map_symbols, placeholder->picture - 1});
  out.add({&pictures_.computer_type_labels, g_.types.type(placeholder->type).label_index, kPlaceholderLabel.x,
           kPlaceholderLabel.y});
}

// A piece whose neighbours hold no two-square ship takes the generic corner piece.
bool SquareComposer::draw_corner_pieces(SquareCanvas& square, int X, int Y) const {
  bool keyed = false;
  for (const OverlayPiece& piece : decode_overlay(g_.s, X, Y)) {
    if (piece.value == 0 || piece.hidden) continue;
    const FillPiece fill = fill_piece(X, Y, piece.direction, piece.side != 0);
    if (fill.list) keyed |= layer(square, *fill.list, fill.index);
    else if (fill.generic) keyed |= layer(square, pictures_.corner_pieces, 4 * piece.tens + piece.direction - 1);
  }
  return keyed;
}

// The ship's own fill piece for this corner, when the ship next to it (in
// the piece's direction or the next one anticlockwise) is a two-square
// type; the generic corner piece for a ship of another type. A corner with
// no ship next to it is stale and shows nothing at all.
SquareComposer::FillPiece SquareComposer::fill_piece(int X, int Y, int p, bool computer) const {
  if (p < 1 || p > 4) return {};
  int id = cell(g_.s, X + kToward[p].x, Y + kToward[p].y);
  if (!is_unit_id(id)) id = cell(g_.s, X + kAnticlockwise[p].x, Y + kAnticlockwise[p].y);
  if (!is_unit_id(id)) return {};
  const int type = unit(g_.s, id).TIP;
  const int row = g_.types.type(type).new_picture_row;
  if (!is_two_square(type) || row < 100) return {nullptr, 0, true};
  const int k = is_main_square(id) ? 4 : 0;
  return {computer ? &pictures_.computer_fill_pieces : &pictures_.player_fill_pieces, 8 * (row - 100) + k + p - 1, false};
}

// Every pure green pixel shows the land texture's tile for the square, as
// if the square were laid over the texture with green as its clear colour.
bool SquareComposer::merge_land_texture(SquareCanvas& square, int X, int Y) const {
  const int tile = positive_mod(X + 5, kTextureRepeat) + kTextureRepeat * positive_mod(Y + 5, kTextureRepeat);
  const std::uint32_t* texture = pictures_.land_texture.pixels(tile);
  return texture && square.replace_colour(kLandKey, texture);
}

void SquareComposer::compose_unit(SquareCanvas square, std::uint16_t id) const {
  const UnitRecord& u = unit(g_.s, id);
  compose_square(square, terrain_under(g_.s, u.POZADINA), u.X, u.Y);
  if (u.VID == 1) draw_unit(square, id);
}

void SquareComposer::draw_unit(SquareCanvas& square, std::uint16_t id) const {
  const UnitRecord& u = unit(g_.s, id);
  // A player aircraft shows the unit it stands over beneath it: its carrier
  // (ISPOD), or the unit that took its home square meanwhile.
  const std::uint16_t beneath = u.ISPOD != 0 ? u.ISPOD : (is_unit_id(u.POZADINA) ? u.POZADINA : 0);
  if (below_computers_half(id) && is_aircraft(u.TIP) && is_unit_id(beneath) && unit(g_.s, beneath).VID == 1) {
    const UnitRecord& b = unit(g_.s, beneath);
    square.draw(unit_list(pictures_, beneath, b.TIP), unit_picture_index(b));
  }
  if (is_main_square(id) && !is_port_artillery(u.TIP)) draw_type_label(square, id, u.heading);
  square.draw(unit_list(pictures_, id, u.TIP), unit_picture_index(u));
  draw_armour_boxes(square, id);
  if (u.selected == 1 || u.selected == 2) square.rectangle({0, 0, 6, 6}, colors::yellow, colors::navy);
}

// The label shows whether a player unit has acted; the computer's labels
// serve its units and the stray player slots 91..98.
void SquareComposer::draw_type_label(SquareCanvas& square, std::uint16_t id, int heading) const {
  const UnitRecord& u = unit(g_.s, id);
  const bool computer = in_computers_half(id) || (id >= PLAYER_BASE + 91 && id <= PLAYER_BASE + 98);
  const auto& labels = computer ? pictures_.computer_type_labels
                                : (u.acted != 0 ? pictures_.acted_type_labels : pictures_.type_labels);
  const platform::Point at = label_spot(u.TIP, heading);
  square.draw(labels, g_.types.type(u.TIP).label_index, at.x, at.y);
  if (g_.types.in_anti_submarine_set(u.TIP)) square.fill({at.x + 1, at.y + 10, at.x + 7, at.y + 12}, colors::yellow);
}

void SquareComposer::draw_armour_boxes(SquareCanvas& square, std::uint16_t id) const {
  const ArmourBoxes boxes = armour_boxes(g_.s, g_.types, id);
  const platform::Color colour = is_players(id) ? colors::navy : colors::red;
  for (int k = 1; k <= boxes.count; ++k) square.fill(armour_box(boxes, k), colour);
}

}  // namespace thalvane
