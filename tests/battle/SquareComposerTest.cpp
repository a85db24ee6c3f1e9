// The layers of a composed square, by code: which base tile, terrain,
// symbol, land piece, shading, move mark and land texture each part of a
// cell code draws, in the tactical and the strategic view; then units:
// picture, label, armour boxes, marker, the carrier under an aircraft, and
// what a hidden enemy shows. Each case builds the square it expects from the
// graphics set's pictures, layer by layer, and compares the cell buffer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleMapRig.h"
#include "battle/UnitMarks.h"
#include "platform/gfx/Canvas.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::PictureList;
using testing::BattleMapRig;
namespace colors = platform::colors;

// One picture of a list drawn at (x, y) of the expected square.
struct Layer {
  // A pointer to member names the list without needing a graphics set; expected() applies it to
  // battle_pictures(). The short names bg, tex, sym and the rest are pointers of the same kind.
  const PictureList GraphicsSet::*list;
  int index;
  int x = 0, y = 0;
};

// The expected square: the layers in order, then (when textured) every pure
// green pixel replaced by the land texture of square (X, Y).
Bitmap expected(const std::vector<Layer>& layers, bool textured = false, int X = 0, int Y = 0) {
  // A pixel that no layer covers stays fuchsia, so the expected square shows a gap in its layers
  // instead of hiding it.
  Bitmap b(42, 42, colors::fuchsia);
  platform::Canvas c(b);
  for (const Layer& l : layers) (testing::battle_pictures().*l.list).draw(c, l.x, l.y, l.index);
  if (!textured) return b;
  // (X + 5) % 6 is X - 1 modulo 6 without going negative. Square (10, 10) gives column 3 and row
  // 3, so picture 3 + 6 x 3 = 21 of the 36.
  const Bitmap texture = testing::battle_pictures().land_texture.picture((X + 5) % 6 + 6 * ((Y + 5) % 6));
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x)
      if (b.color_at(x, y) == colors::green) b.set(x, y, texture.at(x, y));
  return b;
}

// The map cleared to open sea, so that no neighbour or overlay piece of the
// mission gets in the way.
struct ComposeRig : BattleMapRig {
  // The width matters in the strategic view, where a 24-square map takes other shade pictures than
  // a 96-square one. Grid and size are set before the battle starts on them.
  explicit ComposeRig(int width = 96) : BattleMapRig(1) {
    clear_map();
    s().map_width = s().map_height = width;
    map.start_battle();
  }
  // The result refers to the map's one cell buffer, which the next compose call draws over. A test
  // that needs the square later must copy it into a Bitmap.
  const Bitmap& composed(int code, int X = 10, int Y = 10) {
    map.compose_square(code, X, Y);
    return map.cell_buffer();
  }
};

constexpr auto bg = &GraphicsSet::background_tiles;
constexpr auto tex = &GraphicsSet::terrain_textures;
constexpr auto sym = &GraphicsSet::map_symbols;
constexpr auto land = &GraphicsSet::land_pieces;
constexpr auto shade = &GraphicsSet::detection_shading;

// map_width picks one of two ready rigs: 24 takes the small map, another value the large one.
// textured asks expected() to replace the green pixels, which the land cases need.
struct TerrainCase {
  const char* what;
  int code;
  bool tactical;
  int map_width;
  std::vector<Layer> layers;
  bool textured = false;
};

// The cases agree with this reading of a code: the tens digit is the shade (10 radar, 20 sonar, 30
// air, 40 both) and the hundreds are the texture or symbol, so 520 is sea texture 5 under sonar.
// From 37000 on, the code divides into pages of 3700: 37300 is page 10, remainder 300, thus class
// 0 with texture 3; 51800 is page 14, thus class 4; 56500 is page 15, remainder 1000, thus tile
// 10. Pictures of textures count from 0, so texture 5 is picture 4.
TEST(ComposeSquare, EachPartOfTheCodeDrawsItsLayer) {
  // Code 5500 puts the computer's label for type 50 over its symbol, so the label's index is taken
  // from the catalogue.
  const int cl_label = TypeCatalogue().type(50).label_index;
  const TerrainCase cases[] = {
      {"open sea", 0, true, 96, {{bg, 0}}},
      {"open sea, strategic", 0, false, 96, {{bg, 5}}},
      {"radar shade", 10, true, 96, {{bg, 1}}},
      {"radar shade, strategic", 10, false, 96, {{bg, 4}}},
      {"radar shade, strategic on a 24-square map", 10, false, 24, {{bg, 6}}},
      {"sonar shade", 20, true, 96, {{bg, 2}}},
      {"sonar shade, strategic", 20, false, 96, {{bg, 3}}},
      {"air over land shade", 30, true, 96, {{bg, 1}}},
      {"sonar and air shade, strategic", 40, false, 24, {{bg, 3}}},
      {"sea texture 5", 500, true, 96, {{bg, 0}, {tex, 4}}},
      {"sea texture 5 keeps its sonar shade", 520, true, 96, {{bg, 2}, {tex, 4}}},
      {"sea texture 5 keeps its sonar shade, strategic", 520, false, 96, {{bg, 3}, {tex, 4}}},
      {"major port of the player", 3700, true, 96, {{bg, 0}, {sym, 0}}},
      {"grid line crossing", 4300, true, 96, {{bg, 0}, {sym, 6}}},
      {"last seen light cruiser", 5500, true, 96,
       {{bg, 0}, {sym, 10}, {&GraphicsSet::computer_type_labels, cl_label, 15, 26}}},
      {"symbol 77 has no picture", 7700, true, 96, {{bg, 0}}},
      {"symbol 128 reads as a negative byte", 12800, true, 96, {{bg, 0}}},
      {"land of class 0 with texture 3", 37300, true, 96, {{bg, 0}, {land, 2}, {tex, 2}}, true},
      {"land of class 4, no texture", 51800, true, 96, {{bg, 0}, {land, 4}}, true},
      {"land of class 0 under air cover", 37030, true, 96, {{bg, 1}, {land, 0}, {shade, 0}}, true},
      {"land of class 0 under air cover, strategic", 37030, false, 96, {{bg, 4}, {land, 0}, {shade, 2}}, true},
      {"land of class 0 under air cover, strategic on a 24 map", 37030, false, 24, {{bg, 6}, {land, 0}, {shade, 1}}, true},
      {"textured land is not shaded", 37340, true, 96, {{bg, 2}, {land, 2}, {tex, 2}}, true},
      {"land tile 10", 56500, true, 96, {{bg, 0}, {land, 15}}, true},
      {"land tile 10 under sonar and air", 56540, true, 96, {{bg, 2}, {land, 15}, {shade, 0}}, true},
      {"page 17 draws no terrain", 62900, true, 96, {{bg, 0}}},
  };
  ComposeRig large(96), small(24);
  for (const TerrainCase& c : cases) {
    ComposeRig& r = c.map_width == 24 ? small : large;
    // The rigs are shared by all cases and keep their view, so it is set anew for each one.
    r.map.set_tactical(c.tactical);
    EXPECT_EQ(r.composed(c.code, 10, 10), expected(c.layers, c.textured, 10, 10)) << c.what;
  }
}

TEST(ComposeSquare, LandTextureRepeatsEverySixSquares) {
  // By the formula in expected(), (1, 1) and (7, 13) both take picture 0, (6, 6) takes 5 + 6 x 5 =
  // 35 and (96, 95) takes 5 + 6 x 4 = 29.
  ComposeRig r;
  for (const auto& [X, Y] : {std::pair{1, 1}, std::pair{7, 13}, std::pair{6, 6}, std::pair{96, 95}})
    EXPECT_EQ(r.composed(51800, X, Y), expected({{bg, 0}, {land, 4}}, true, X, Y)) << X << ", " << Y;
}

TEST(ComposeSquare, CodesEndingInFiveToNineLeaveTheBufferAsItWas) {
  ComposeRig r;
  // The copy holds land, so a code such as 5 or 529 that drew even plain sea would show up as a
  // difference.
  const Bitmap before = r.composed(37300);
  for (const int code : {5, 6, 9, 37305, 520 + 9})
    EXPECT_EQ(r.composed(code), before) << code;
  r.map.set_tactical(false);
  const Bitmap strategic_sea = r.composed(0, 1, 1);
  EXPECT_EQ(r.composed(15), strategic_sea) << "nothing drawn, not even sea";
}

// The move mark: a yellow ring with a navy centre pixel at (20, 20).
TEST(ComposeSquare, MoveMarkIsAYellowRingAroundANavyDot) {
  ComposeRig r;
  const Bitmap& b = r.composed(50);  // sea, range mark set
  Bitmap sea = expected({{bg, 0}});
  for (int y = 19; y <= 21; ++y)
    for (int x = 19; x <= 21; ++x) sea.set(x, y, (x == 20 && y == 20 ? colors::navy : colors::yellow).pixel());
  // b refers to the cell buffer, so it has to be compared before the next code is composed.
  EXPECT_EQ(b, sea);
  EXPECT_EQ(r.composed(37350), [] {
    Bitmap land_mark = expected({{bg, 0}, {land, 2}, {tex, 2}}, true, 10, 10);
    // The ring is set after expected() has replaced the green pixels, which puts it above the land
    // texture.
    for (int y = 19; y <= 21; ++y)
      for (int x = 19; x <= 21; ++x) land_mark.set(x, y, (x == 20 && y == 20 ? colors::navy : colors::yellow).pixel());
    return land_mark;
  }()) << "on land the mark goes over the texture";
}

// Filled rectangles drawn over an expected square.
struct Box {
  platform::Rect r;
  platform::Color colour;
};
// The square is taken by value, so the caller's bitmap stays as it was and a temporary can be
// passed straight in.
Bitmap with_boxes(Bitmap b, const std::vector<Box>& boxes) {
  platform::Canvas c(b);
  for (const Box& box : boxes) {
    c.brush = {box.colour, platform::BrushStyle::solid};
    c.fill_rect(box.r);
  }
  return b;
}

// count boxes of width w at step w + 1 from left, top.
std::vector<Box> armour(int count, int w, int left, int top, platform::Color colour) {
  std::vector<Box> boxes;
  // One pixel stays free between boxes: width 3 from left 10 gives boxes at 10, 14 and 18, each 2
  // pixels high.
  for (int k = 0; k < count; ++k) boxes.push_back({platform::rect_at(left + k * (w + 1), top, w, 2), colour});
  return boxes;
}

// The row is centred for full armour, not for what is left, so the remaining boxes keep their
// place as a unit is damaged. With full armour 5 and step 4 it starts at (42 - 20) / 2 = 11.
int left_of_boxes(int type, int step) { return (42 - TypeCatalogue().type(type).full_armour * step) / 2; }

constexpr auto player_units = &GraphicsSet::player_units;
constexpr auto computer_units = &GraphicsSet::computer_units;
constexpr auto labels = &GraphicsSet::type_labels;

// Like composed(), this hands out the shared cell buffer, valid until the next compose call.
const Bitmap& composed_unit(ComposeRig& r, int id) {
  r.map.compose_unit(static_cast<std::uint16_t>(id));
  return r.map.cell_buffer();
}

TEST(ComposeUnit, APlayerDestroyerHasItsLabelPictureAndArmour) {
  const TypeCatalogue types;
  const int de = 43, row = types.type(de).picture_row, label = types.type(de).label_index;
  ComposeRig r;
  // A type has a row of eight pictures, one per heading, so the picture is 8 * row + h. The
  // label's place depends on the heading too, and the bar of 6 x 2 pixels hangs right below the
  // label.
  for (int h = 0; h < 8; ++h) {
    r.clear_map();
    r.place(PLAYER_BASE + 1, de, 10, 10, h);
    const platform::Point at = label_spot(de, h);
    const std::vector<Box> bar = {{{at.x + 1, at.y + 10, at.x + 7, at.y + 12}, colors::yellow}};
    // The order of drawing counts: sea, label and bar come first, then the ship's picture over
    // them, and the armour boxes last, on top of everything.
    Bitmap want = with_boxes(expected({{bg, 0}, {labels, label, at.x, at.y}}), bar);
    platform::Canvas c(want);
    testing::battle_pictures().player_units.draw(c, 0, 0, 8 * row + h);
    want = with_boxes(want, armour(types.type(de).full_armour, 3, left_of_boxes(de, 4), 0, colors::navy));
    EXPECT_EQ(composed_unit(r, PLAYER_BASE + 1), want) << "heading " << h;
  }
}

TEST(ComposeUnit, LabelsTellActedUnitsAndTheComputersUnits) {
  const TypeCatalogue types;
  const int tl = 2, label = types.type(tl).label_index;  // no anti-submarine bar, no second square
  const struct {
    const char* what;
    int id;
    bool acted;
    const PictureList GraphicsSet::*labels;
  } cases[] = {
      {"player, not acted", PLAYER_BASE + 1, false, &GraphicsSet::type_labels},
      {"player, acted", PLAYER_BASE + 1, true, &GraphicsSet::acted_type_labels},
      {"computer", COMPUTER_BASE + 1, false, &GraphicsSet::computer_type_labels},
      {"stray player slot 91", PLAYER_BASE + 91, false, &GraphicsSet::computer_type_labels},
      {"player slot 99 takes the player's labels", PLAYER_BASE + 99, false, &GraphicsSet::type_labels},
  };
  ComposeRig r;
  for (const auto& c : cases) {
    r.clear_map();
    r.place(c.id, tl, 10, 10, 0);
    unit(r.s(), c.id).acted = c.acted;
    const Bitmap& b = composed_unit(r, c.id);
    const Bitmap label_picture = (testing::battle_pictures().*c.labels).picture(label);
    const platform::Point at = label_spot(tl, 0);
    int differing = 0;
    // The ship is drawn over its label, so the label can be compared only where the ship's picture
    // is white and lets it through. A pixel counts as differing if it departs from the label
    // there; the 14 x 10 area is the label's.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 14; ++x)
        differing += b.at(at.x + x, at.y + y) != label_picture.at(x, y) &&
                     testing::battle_pictures().player_units.picture(8 * types.type(tl).picture_row).at(at.x + x, at.y + y) == colors::white.pixel();
    EXPECT_EQ(differing, 0) << c.what;
  }
}

TEST(ComposeUnit, PortGunsOfBothSidesComeFromTheComputersPictures) {
  const TypeCatalogue types;
  const struct {
    int type, picture;
  } guns[] = {{100, 2}, {103, 1}, {106, 0}};
  ComposeRig r;
  // Heading 3 is given on purpose different from the expected picture numbers: for guns the
  // picture within the row follows the type, 100, 103 or 106, and not the heading. No label is
  // expected, and just the colour of the armour tells the sides apart.
  for (const auto& gun : guns)
    for (const int id : {PLAYER_BASE + 1, COMPUTER_BASE + 1}) {
      r.clear_map();
      r.place(id, gun.type, 10, 10, 3);
      const Bitmap want = with_boxes(expected({{bg, 0}, {computer_units, 8 * types.type(gun.type).picture_row + gun.picture}}),
                                     armour(types.type(gun.type).full_armour, 3, left_of_boxes(gun.type, 4), 0,
                                            is_players(id) ? colors::navy : colors::red));
      EXPECT_EQ(composed_unit(r, id), want) << "type " << gun.type << " of id " << id;
    }
}

// A battleship's armour goes on the square its heading leaves room on.
TEST(ComposeUnit, TwoSquareShipsCarryTheirArmourWhereTheHeadingSays) {
  const TypeCatalogue types;
  const int bb = 63, w = 3, left = left_of_boxes(bb, 4), armour_count = types.type(bb).full_armour;
  // Each heading has boxes on exactly one of the two squares: the second for headings 1 to 3, the
  // main one for the others. The second square's id is the ship's id plus 100.
  const struct {
    int heading;
    int front_top, second_top;  // -1: no boxes there
  } cases[] = {{0, 0, -1}, {1, -1, 5}, {2, -1, 1}, {3, -1, 5}, {4, 0, -1}, {5, 3, -1}, {6, 0, -1}, {7, 3, -1}};
  ComposeRig r;
  for (const auto& c : cases) {
    r.clear_map();
    r.place(PLAYER_BASE + 1, bb, 10, 10, c.heading);
    for (const int id : {PLAYER_BASE + 1, PLAYER_BASE + 101}) {
      const int top = id == PLAYER_BASE + 1 ? c.front_top : c.second_top;
      const ArmourBoxes b = armour_boxes(r.s(), r.g().types, static_cast<std::uint16_t>(id));
      EXPECT_EQ(b.count, top < 0 ? 0 : armour_count) << "heading " << c.heading << " id " << id;
      const Bitmap& square = composed_unit(r, id);
      if (top < 0) continue;
      // The fields are the count, the box width, the step from box to box, the top and the left
      // edge.
      EXPECT_EQ(b, (ArmourBoxes{armour_count, w, 4, top, left})) << "heading " << c.heading;
      // A full armour above 10 makes the row wider than the square: 11 x 4 = 44 gives a left edge
      // of -1. The clamp keeps the sampled pixel inside the square and still within the first box.
      EXPECT_EQ(square.color_at(std::max(0, left + 1), top), colors::navy) << "heading " << c.heading;
    }
  }
}

TEST(ComposeUnit, ArmourShowsWhatIsLeftAndAircraftHaveSmallerBoxes) {
  ComposeRig r;
  r.place(PLAYER_BASE + 1, 80, 10, 10, 0);
  // The count follows the armour left, here 1, while the left edge is still that of full armour.
  // Aircraft boxes are 2 wide at step 3.
  unit(r.s(), PLAYER_BASE + 1).oklop = 1;
  const ArmourBoxes b = armour_boxes(r.s(), r.g().types, PLAYER_BASE + 1);
  EXPECT_EQ(b, (ArmourBoxes{1, 2, 3, 0, left_of_boxes(80, 3)}));
  // Heading 2 is one of those that put the boxes on the second square, so id 102 must find its
  // count of 4 in the record of ship 2.
  r.place(PLAYER_BASE + 2, 63, 20, 20, 2);
  unit(r.s(), PLAYER_BASE + 2).oklop = 4;
  EXPECT_EQ(armour_boxes(r.s(), r.g().types, PLAYER_BASE + 102).count, 4) << "the second square shows the ship's armour";
}

TEST(ComposeUnit, TheSelectedUnitCarriesItsMarker) {
  ComposeRig r;
  for (const int selected : {0, 1, 2}) {
    r.clear_map();
    r.place(PLAYER_BASE + 1, 2, 10, 10, 0);
    unit(r.s(), PLAYER_BASE + 1).selected = static_cast<std::uint8_t>(selected);
    const Bitmap& b = composed_unit(r, PLAYER_BASE + 1);
    // Four pixels stand for the marker: yellow at (0, 0) and (5, 5), navy at (2, 3), and no yellow
    // at (6, 6), just past it. All four must hold for 1 and for 2, as each nonzero value tried
    // marks the unit; for 0 at least one must fail.
    EXPECT_EQ(b.color_at(0, 0) == colors::yellow && b.color_at(5, 5) == colors::yellow &&
                  b.color_at(2, 3) == colors::navy && b.color_at(6, 6) != colors::yellow,
              selected != 0)
        << selected;
  }
}

TEST(ComposeUnit, AnAircraftOverItsCarrierShowsTheCarrierBeneath) {
  const TypeCatalogue types;
  ComposeRig r;
  r.place(PLAYER_BASE + 1, 76, 10, 10, 0);
  r.place(PLAYER_BASE + 2, 80, 10, 10, 6);
  UnitRecord& plane = unit(r.s(), PLAYER_BASE + 2);
  // ISPOD names the carrier under the aircraft, and POZADINA is the terrain code, 0 for open sea.
  // Armour 0 keeps the aircraft's own boxes out of the expected square.
  plane.ISPOD = PLAYER_BASE + 1;
  plane.POZADINA = 0;
  plane.oklop = 0;
  const int carrier = 8 * types.type(76).picture_row, fighter = 8 * types.type(80).picture_row + 6;
  const platform::Point at = label_spot(80, 6);
  // Of the carrier just the picture appears, under the aircraft's label and picture; its own label
  // and armour are left out.
  Bitmap want = expected({{bg, 0}, {player_units, carrier}, {labels, types.type(80).label_index, at.x, at.y}, {player_units, fighter}});
  EXPECT_EQ(composed_unit(r, PLAYER_BASE + 2), want);
  // VID 0 marks the carrier as not shown. The aircraft itself is unchanged, so the difference
  // comes from the missing carrier picture.
  unit(r.s(), PLAYER_BASE + 1).VID = 0;
  EXPECT_NE(composed_unit(r, PLAYER_BASE + 2), want) << "a carrier not shown is not drawn";
}

// An aircraft that came home to a square another unit took meanwhile keeps
// that unit's id as what lies under it: the terrain is read through it.
TEST(ComposeUnit, AnAircraftParkedOnAnotherUnitShowsItAndItsTerrain) {
  const TypeCatalogue types;
  ComposeRig r;
  // The terrain goes in before the units are placed, so that unit 1 keeps 37300 as what lies under
  // it.
  set_cell(r.s(), 10, 10, 37300);
  r.place(PLAYER_BASE + 1, 2, 10, 10, 4);
  r.place(PLAYER_BASE + 2, 80, 10, 10, 6);
  UnitRecord& plane = unit(r.s(), PLAYER_BASE + 2);
  // Here POZADINA holds a unit's id instead of a terrain code. The land must then come from that
  // unit's record, one step further down.
  plane.POZADINA = PLAYER_BASE + 1;
  plane.oklop = 0;
  const platform::Point at = label_spot(80, 6);
  Bitmap want = expected({{bg, 0}, {land, 2}, {tex, 2}}, true, 10, 10);
  platform::Canvas c(want);
  // The lower unit appears by its picture at heading 4 alone; the label drawn belongs to the
  // aircraft.
  testing::battle_pictures().player_units.draw(c, 0, 0, 8 * types.type(2).picture_row + 4);
  testing::battle_pictures().type_labels.draw(c, at.x, at.y, types.type(80).label_index);
  testing::battle_pictures().player_units.draw(c, 0, 0, 8 * types.type(80).picture_row + 6);
  EXPECT_EQ(composed_unit(r, PLAYER_BASE + 2), want);
}

// A hidden enemy (or its second square) looks like the terrain it stands on, in both views.
TEST(ComposeUnit, AHiddenEnemyDrawsLikeTheTerrainUnderIt) {
  ComposeRig r;
  for (const bool tactical : {true, false}) {
    r.clear_map();
    r.map.set_tactical(tactical);
    const std::uint16_t code = 37300;
    // At heading 0 the ship's second square lies at (9, 10), so both cells get the land code
    // before the ship is placed over them.
    set_cell(r.s(), 10, 10, code);
    set_cell(r.s(), 9, 10, code);
    r.place(COMPUTER_BASE + 1, 63, 10, 10, 0, false);
    // Copied, because compose_unit draws into the same buffer. Each square is compared with
    // terrain composed at its own place, since the land texture differs between columns 9 and 10.
    const Bitmap terrain = r.composed(code, 10, 10);
    EXPECT_EQ(composed_unit(r, COMPUTER_BASE + 1), terrain) << tactical;
    const Bitmap terrain_behind = r.composed(code, 9, 10);
    EXPECT_EQ(composed_unit(r, COMPUTER_BASE + 101), terrain_behind) << tactical;
  }
}

}  // namespace
}  // namespace thalvane
