// What each ship picture shows, seen from above: the hull's size and shape
// and the fittings along it (turrets, funnels, deckhouses, flight decks,
// holds, conning towers). Lengths are in pixels of a 42-pixel square; the
// frame's x runs from the stern (-length/2) to the bow, y to starboard.
#pragma once

#include <vector>

namespace thalvane::datagen {

enum class BowShape { sharp, round };
enum class SternShape { transom, round, pointed };

struct HullShape {
  double length = 0, beam = 0;
  BowShape bow = BowShape::sharp;
  double bow_part = 0.3;  // share of the length the bow tapers over
  SternShape stern = SternShape::transom;
  double stern_part = 0.15;
};

enum class TurretSize { tiny, small, medium, large, heavy, huge };

enum class FittingKind {
  turret,        // gun house at x facing the bow (aft: facing the stern)
  secondaries,   // a pair of small gun houses at x, y off the centreline
  deckhouse,     // deckhouse from x to x2, width wide
  bridge,        // bridge, the light top of a deckhouse, from x to x2, width wide
  funnel,        // funnel at x, x2 long, width wide
  mast,          // mast at x with a yard of width
  holds,         // count hatches from x to x2, width wide
  racks,         // depth-charge racks on the stern deck from x to x2
  tubes,         // torpedo tubes on the centreline at x, x2 long
  side_tubes,    // torpedo tubes along both sides from x to x2
  catapult,      // aircraft catapult at x
  flight_deck,   // carrier deck from x to x2, width wide
  island,        // carrier island on the starboard edge from x to x2
  elevators,     // count lifts in the flight deck from x to x2
  parked,        // count aircraft parked in a row from x to x2
  tower,         // submarine conning tower at x, x2 long, width wide
  deck_gun,      // submarine deck gun at x
  casing,        // submarine deck casing from x to x2
  catwalk,       // tanker catwalk and tank lids from x to x2
  ensign,        // the side's colour mark at x
};

struct Fitting {
  FittingKind kind;
  double x = 0, x2 = 0, width = 0, y = 0;
  TurretSize size = TurretSize::small;
  int count = 1;
  bool aft = false;
};

struct ShipDesign {
  int picture_row;   // the first picture row it is drawn in
  bool submarine;    // low dark hull without a light deck
  HullShape hull;
  std::vector<Fitting> fittings;  // drawn in this order, over the hull and deck
};

// The design drawn in picture row row (a two-square ship's first row), or
// null when the row holds no ship.
const ShipDesign* ship_design(int picture_row);

}  // namespace thalvane::datagen
