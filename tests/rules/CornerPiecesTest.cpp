// The corner pieces of diagonal two-square ships.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using CornerPieces = RulesTest;

TEST_F(CornerPieces, DiagonalShipRecordsPiecesInTheSquaresBesideIt) {
  const auto ship = add_player(1, BB, 10, 10, 1);  // class flag 1
  const OverlayDescription left = decode_overlay(g.s, 9, 10);
  const OverlayDescription above = decode_overlay(g.s, 10, 9);
  EXPECT_EQ(left[0], decode_overlay_piece(encode_overlay_piece(1, false, 2, true)));
  EXPECT_EQ(above[0], decode_overlay_piece(encode_overlay_piece(1, false, 4, true)));
  EXPECT_EQ(cell(g.s, 9, 10) % 10, 1);
  EXPECT_EQ(cell(g.s, 10, 9) % 10, 1);
  update_corner_pieces(g, ship, CornerMode::remove);
  EXPECT_EQ(overlay_at(g.s, 9, 10), 0);
  EXPECT_EQ(cell(g.s, 9, 10), 0);
  EXPECT_EQ(cell(g.s, 10, 9), 0);
  EXPECT_THAT(view.calls(), ::testing::ElementsAre("redraw square 9,10", "redraw square 10,9"));
}

TEST_F(CornerPieces, HiddenComputerShipRecordsPiecesUndrawn) {
  add_computer(1, CR, 10, 10, 3);
  const OverlayPiece piece = decode_overlay(g.s, 10, 9)[0];
  EXPECT_EQ(piece.side, 1);
  EXPECT_EQ(piece.hidden, 1);
  EXPECT_EQ(piece.direction, 3);
}

TEST_F(CornerPieces, TwoShipsShareACornerSquare) {
  const auto first = add_player(1, CR, 10, 10, 1);  // a piece in (9, 10) towards the east
  add_player(2, CR, 8, 10, 5);                      // and one towards the west
  EXPECT_EQ(cell(g.s, 9, 10) % 10, 2);
  update_corner_pieces(g, first, CornerMode::remove);
  EXPECT_EQ(cell(g.s, 9, 10) % 10, 1);
  EXPECT_EQ(decode_overlay(g.s, 9, 10)[0].value, 0);
  EXPECT_EQ(decode_overlay(g.s, 9, 10)[1].direction, 4);
}

// Removing pieces that are no longer recorded leaves the square's tint and
// highlight digits alone.
TEST_F(CornerPieces, CountNeverSpillsIntoTheTens) {
  set_cell(g.s, 9, 10, encode_terrain(41, 3, 1, 0));
  const auto ship = add_player(1, BB, 10, 10, 1);
  EXPECT_EQ(cell(g.s, 9, 10), encode_terrain(41, 3, 1, 1));
  update_corner_pieces(g, ship, CornerMode::remove);
  update_corner_pieces(g, ship, CornerMode::remove);
  EXPECT_EQ(cell(g.s, 9, 10), encode_terrain(41, 3, 1, 0));
}

// A saved game holds no overlay: the first paint after its load gives every
// diagonal ship in play, of either side, its pieces again.
TEST_F(CornerPieces, TheFirstPaintAfterALoadPutsBackThePiecesOfShipsInPlay) {
  const auto player = add_player(1, BB, 10, 10, 1);
  const auto computer = add_computer(1, CR, 15, 5, 3);
  add_player(2, CR, 5, 15, 2);  // lies straight: no pieces
  const auto overlay = g.s.overlay;
  const auto grid = g.s.grid;
  for (const auto id : {player, computer}) update_corner_pieces(g, id, CornerMode::remove);
  add_corner_pieces_after_load(g);
  EXPECT_EQ(g.s.overlay, overlay);
  EXPECT_EQ(g.s.grid, grid);
}

}  // namespace
}  // namespace thalvane::testing
