// The ship designs as data: one per picture row that shows a ship. Types of
// one class differ in length, beam and fittings, so that each reads apart
// even at half size: more and bigger turrets for the heavier cruisers and
// battleships, longer and wider decks and bigger islands for the bigger
// carriers.
#include "datagen/units/ShipDesigns.h"

namespace thalvane::datagen {
namespace {

using K = FittingKind;
using T = TurretSize;

Fitting turret(double x, T size) { return {.kind = K::turret, .x = x, .size = size}; }
Fitting aft_turret(double x, T size) { return {.kind = K::turret, .x = x, .size = size, .aft = true}; }
Fitting secondaries(double x, double y, T size = T::tiny) { return {.kind = K::secondaries, .x = x, .y = y, .size = size}; }
Fitting deckhouse(double x, double x2, double width) { return {.kind = K::deckhouse, .x = x, .x2 = x2, .width = width}; }
Fitting bridge(double x, double x2, double width) { return {.kind = K::bridge, .x = x, .x2 = x2, .width = width}; }
Fitting funnel(double x, double length, double width) { return {.kind = K::funnel, .x = x, .x2 = length, .width = width}; }
Fitting mast(double x, double yard) { return {.kind = K::mast, .x = x, .width = yard}; }
Fitting holds(double x, double x2, double width, int count) {
  return {.kind = K::holds, .x = x, .x2 = x2, .width = width, .count = count};
}
Fitting racks(double x, double x2) { return {.kind = K::racks, .x = x, .x2 = x2}; }
Fitting tubes(double x, double length) { return {.kind = K::tubes, .x = x, .x2 = length}; }
Fitting side_tubes(double x, double x2) { return {.kind = K::side_tubes, .x = x, .x2 = x2}; }
Fitting catapult(double x) { return {.kind = K::catapult, .x = x}; }
Fitting flight_deck(double x, double x2, double width) { return {.kind = K::flight_deck, .x = x, .x2 = x2, .width = width}; }
Fitting island(double x, double x2, double width) { return {.kind = K::island, .x = x, .x2 = x2, .width = width}; }
Fitting elevators(double x, double x2, int count) { return {.kind = K::elevators, .x = x, .x2 = x2, .count = count}; }
Fitting parked(double x, double x2, int count) { return {.kind = K::parked, .x = x, .x2 = x2, .count = count}; }
Fitting tower(double x, double length, double width) { return {.kind = K::tower, .x = x, .x2 = length, .width = width}; }
Fitting deck_gun(double x) { return {.kind = K::deck_gun, .x = x}; }
Fitting casing(double x, double x2) { return {.kind = K::casing, .x = x, .x2 = x2}; }
Fitting catwalk(double x, double x2) { return {.kind = K::catwalk, .x = x, .x2 = x2}; }
Fitting ensign(double x) { return {.kind = K::ensign, .x = x}; }

using B = BowShape;
using S = SternShape;

// clang-format off
const std::vector<ShipDesign>& designs() {
  static const std::vector<ShipDesign> table = {
    // destroyers DL, DE, DH: slim, three single guns, two funnels, torpedo tubes
    {4, false, {36, 10, B::sharp, 0.32, S::transom, 0.12},
     {turret(12, T::small), turret(7.5, T::small), bridge(2.5, 5.5, 5.5), funnel(0, 3.5, 3.2), funnel(-4.5, 3.5, 3.2),
      tubes(-9, 4.5), aft_turret(-13, T::small), ensign(-16.5)}},
    // fleet destroyer DF: longer, two guns forward and two aft, one big funnel
    {34, false, {38, 11, B::sharp, 0.32, S::transom, 0.12},
     {turret(13, T::small), turret(8.5, T::small), bridge(3, 6.5, 6.5), funnel(-1, 5, 4.5), tubes(-6, 4),
      aft_turret(-10, T::small), aft_turret(-13.5, T::small), ensign(-18)}},
    // corvette and frigate CO, FR: short and beamy, one gun, one funnel, depth charges aft
    {10, false, {30, 10.5, B::sharp, 0.36, S::round, 0.22},
     {turret(9, T::small), bridge(2.5, 6.5, 7), funnel(-1.5, 4, 4), racks(-13.5, -7.5), ensign(-14.2)}},
    // patrol and torpedo boats PB, TB: small, torpedo tubes along the sides
    {30, false, {24, 8.5, B::sharp, 0.42, S::transom, 0.08},
     {turret(7.5, T::tiny), bridge(-1.5, 3.5, 5), side_tubes(-9, 1), ensign(-11)}},
    // light submarine SL: short cigar, small tower
    {28, true, {28, 6.5, B::sharp, 0.36, S::pointed, 0.4}, {casing(-9, 9), tower(1, 5.5, 3.6), ensign(-10)}},
    // submarine SU, SH: longer, tower with a deck gun before it
    {11, true, {34, 7.5, B::sharp, 0.34, S::pointed, 0.38},
     {casing(-12, 11), tower(0.5, 7, 4.2), deck_gun(7), ensign(-12.5)}},
    // fleet submarine SF: longest and widest, big tower, guns fore and aft
    {37, true, {38, 8.5, B::sharp, 0.3, S::pointed, 0.34},
     {casing(-14, 13), tower(0.5, 9, 5), deck_gun(8.5), deck_gun(-7.5), ensign(-14.5)}},
    // transports TL, TR, TH: blunt, four holds, masts with booms, engines amidships
    {29, false, {34, 12.5, B::round, 0.24, S::round, 0.18},
     {holds(5, 14, 7.5, 2), holds(-14.5, -5.5, 7.5, 2), mast(9.5, 10), mast(-10, 10), deckhouse(-3.5, 2.5, 9.5),
      funnel(-2, 3.5, 3.5), ensign(-16)}},
    // auxiliaries XL, XS, XH: a tanker, bridge forward, engines aft, catwalk between
    {33, false, {36, 11.5, B::sharp, 0.24, S::round, 0.14},
     {catwalk(-9, 8), bridge(8, 12.5, 9), deckhouse(-16, -9.5, 9), funnel(-13.5, 3.5, 3.5),
      ensign(-17.2)}},

    // escort cruiser CE: short, a turret at each end, one funnel
    {43, false, {62, 12.5, B::sharp, 0.28, S::transom, 0.1},
     {turret(18.5, T::medium), deckhouse(-12, 13, 7.5), bridge(8, 13, 6), funnel(2, 5, 4.2),
      aft_turret(-18.5, T::medium), ensign(-29.5)}},
    // light cruiser CL: three light turrets, two funnels, a catapult
    {16, false, {68, 13.5, B::sharp, 0.28, S::transom, 0.1},
     {turret(24, T::small), turret(18.5, T::small), deckhouse(-13, 14, 8), bridge(9, 14, 6.5), funnel(4, 4.5, 4.2),
      funnel(-3, 4.5, 4.2), catapult(-9.5), aft_turret(-20, T::small), ensign(-32.5)}},
    // antisubmarine cruiser CA: two turrets forward, an open stern with depth charges
    {45, false, {66, 13.5, B::sharp, 0.28, S::transom, 0.1},
     {turret(22.5, T::medium), turret(16.5, T::medium), deckhouse(-8, 11.5, 8), bridge(6.5, 11.5, 6.5),
      funnel(0.5, 5, 4.5), racks(-30, -13), ensign(-31.5)}},
    // cruiser CR: four turrets, two funnels
    {14, false, {72, 14.5, B::sharp, 0.28, S::transom, 0.1},
     {turret(25.5, T::medium), turret(19.5, T::medium), deckhouse(-13, 14, 8.5), bridge(9, 14, 7), funnel(4, 5, 4.5),
      funnel(-3.5, 5, 4.5), aft_turret(-19.5, T::medium), aft_turret(-25.5, T::medium), ensign(-34.5)}},
    // heavy antisubmarine cruiser CS: three big turrets, two funnels, depth charges aft
    {21, false, {74, 15.5, B::sharp, 0.28, S::transom, 0.1},
     {turret(26, T::large), turret(19.5, T::large), deckhouse(-11, 13.5, 9), bridge(8.5, 13.5, 7), funnel(3, 5, 5),
      funnel(-4.5, 5, 5), aft_turret(-17, T::large), racks(-35, -24), ensign(-36)}},
    // heavy cruiser CH: five big turrets, one trunked funnel
    {5, false, {78, 15.5, B::sharp, 0.26, S::transom, 0.1},
     {turret(29, T::large), turret(23, T::large), turret(17, T::large), deckhouse(-12, 12.5, 9), bridge(7, 12.5, 7.5),
      funnel(0, 8, 5.5), aft_turret(-18, T::large), aft_turret(-24.5, T::large), ensign(-38)}},
    // fleet cruiser CF: narrow and fast, six small turrets, two slim funnels
    {41, false, {76, 12.5, B::sharp, 0.32, S::transom, 0.1},
     {turret(29.5, T::small), turret(24.5, T::small), turret(19.5, T::small), deckhouse(-13, 14.5, 7),
      bridge(10, 14.5, 5.5), funnel(4.5, 4.5, 4), funnel(-3, 4.5, 4), aft_turret(-18, T::small),
      aft_turret(-23, T::small), aft_turret(-28, T::small), ensign(-37)}},

    // battlecruiser BC: long and narrow, three heavy turrets, two funnels far apart
    {12, false, {78, 15.5, B::sharp, 0.32, S::transom, 0.1},
     {turret(26.5, T::heavy), turret(19, T::heavy), deckhouse(-12, 14, 8.5), bridge(9, 14, 7), funnel(4, 5.5, 5),
      funnel(-7, 5.5, 5), secondaries(-1, 4.8), aft_turret(-23, T::heavy), ensign(-38)}},
    // battleship BB: four heavy turrets, tower and one funnel, secondaries
    {2, false, {78, 18, B::sharp, 0.28, S::transom, 0.12},
     {turret(27.5, T::heavy), turret(20, T::heavy), deckhouse(-13, 14, 10), bridge(8.5, 14, 8), funnel(1.5, 6.5, 6),
      secondaries(7, 6), secondaries(-1, 6), secondaries(-8, 6), aft_turret(-20.5, T::heavy),
      aft_turret(-28, T::heavy), ensign(-38)}},
    // heavy battleship BH: widest, three huge turrets, big secondaries
    {23, false, {80, 20, B::sharp, 0.3, S::transom, 0.14},
     {turret(26, T::huge), turret(17, T::huge), deckhouse(-14.5, 11.5, 11), bridge(6, 11.5, 9), funnel(-1.5, 8, 7),
      secondaries(8.5, 6.3, T::small), secondaries(2, 7), secondaries(-8.5, 6.3, T::small),
      aft_turret(-23.5, T::huge), ensign(-39)}},
    // fleet battleship BF: long bow, three heavy turrets, two funnels close, a row of secondaries
    {38, false, {80, 18, B::sharp, 0.34, S::transom, 0.1},
     {turret(26, T::heavy), turret(18.5, T::heavy), deckhouse(-15.5, 12.5, 9.5), bridge(7.5, 12.5, 7.5),
      funnel(2, 5.5, 5.5), funnel(-6, 5.5, 5.5), secondaries(10, 6), secondaries(4, 6), secondaries(-2, 6),
      secondaries(-9, 6), secondaries(-14, 6), aft_turret(-23.5, T::heavy), ensign(-39)}},

    // escort carrier AE: shortest deck, tiny island
    {51, false, {58, 14.5, B::sharp, 0.2, S::transom, 0.1},
     {flight_deck(-28, 21, 14.5), elevators(-14, 10, 2), island(4, 8.5, 3.5), ensign(-29)}},
    // light carrier AL: narrow deck on a cruiser hull, small island
    {26, false, {66, 15.5, B::sharp, 0.24, S::transom, 0.1},
     {flight_deck(-32, 25, 15), elevators(-18, 14, 2), island(6, 10.5, 3.5), ensign(-33)}},
    // antisubmarine carrier AA: medium deck with antisubmarine aircraft parked aft
    {31, false, {62, 15.5, B::sharp, 0.22, S::transom, 0.1},
     {flight_deck(-30, 24, 15.5), elevators(-4, 14, 2), island(4, 10, 4), parked(-27, -14, 2), ensign(-31)}},
    // carrier AC: long wide deck, island with funnel, three lifts
    {18, false, {76, 19, B::sharp, 0.22, S::transom, 0.1},
     {flight_deck(-37, 30, 19), elevators(-22, 20, 3), island(0, 12, 5), ensign(-38)}},
    // fast carrier AV: long and narrow, sharp bow, small island
    {49, false, {76, 16, B::sharp, 0.3, S::transom, 0.1},
     {flight_deck(-37, 25, 15.5), elevators(-20, 14, 2), island(3, 10, 4), ensign(-38)}},
    // heavy carrier AH: the biggest deck, big island with a big funnel
    {0, false, {80, 20, B::sharp, 0.2, S::transom, 0.1},
     {flight_deck(-39, 33, 20), elevators(-24, 22, 3), island(-2, 14, 6), ensign(-40)}},
    // fleet carrier AF: long wide deck, island, aircraft ranged aft
    {47, false, {80, 19, B::sharp, 0.22, S::transom, 0.1},
     {flight_deck(-39, 32, 19.5), elevators(-4, 20, 2), island(3, 13, 5), parked(-36, -16, 3), ensign(-40)}},
  };
  return table;
}
// clang-format on

}  // namespace

const ShipDesign* ship_design(int picture_row) {
  for (const ShipDesign& d : designs())
    if (d.picture_row == picture_row) return &d;
  return nullptr;
}

}  // namespace thalvane::datagen
