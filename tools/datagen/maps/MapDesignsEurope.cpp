// Map designs of the European seas: Italy and the Tyrrhenian, the Tuscan
// coast, the Aegean, and the English Channel.
#include "datagen/maps/MapDesigns_local.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {
namespace {

// The Channel, shared by both Channel maps: the English coast with the Isle
// of Wight along the north, the French coast with the Cotentin along the
// south, the Dover strait at the east end.
std::vector<Shape> the_channel() {
  // x grows to the east and y to the south, so the English outline starts along y 0 and the French
  // one ends along y 30. Corners follow each coast in turn: the English list runs east along the
  // map edge, then back west along the shore, and does not repeat its first corner. A corner out
  // of sequence would make the outline cross itself. The strait comes from the two shores closing
  // in: at x 34 they stand at y 3.5 and about 25.8, some 22 apart, while at x 66 they stand at 7
  // and 18.5, only 11.5 apart.
  return {
      land({{0, 0}, {66, 0}, {66, 7}, {62.5, 7.5}, {60, 5}, {50, 3.5}, {42, 3.2}, {34, 3.5}, {26, 2.8},
            {19, 2.2}, {17.5, 3.8}, {15.5, 2.5}, {10, 3}, {6, 5}, {3, 7.5}, {0, 8.5}}, 1, 1.1),
      isle(30, 5.6, 2.2, 1.2, 1),
      land({{0, 30}, {0, 20.5}, {4, 20.5}, {8, 22.5}, {12, 24.5}, {15.5, 25}, {16.5, 22.5}, {19, 22.2},
            {22.5, 22.8}, {24, 25.5}, {32, 26}, {40, 25}, {48, 24.5}, {56, 23.5}, {60, 21.5}, {63, 19},
            {66, 18.5}, {66, 30}}, 1, 1.1),
  };
}

}  // namespace

// Builds the list anew on each call and returns it by value, so no state is shared between
// callers. Maps 170 and 171 each call the_channel() and get their own shapes, yet one edit there
// moves the coast on both. Their ports are written out separately and have to be moved by hand in
// both entries. For example, port {20, 21} lies about 1.4 north of the Cotentin shore, which is
// near y 22.4 at x 20; moving that shore 2 to the north would leave the port inside the land on
// both maps.
std::vector<MapDesign> european_designs() {
  using namespace sea_textures;
  // Designated initializers must keep the order in which MapDesign declares its members, and a
  // member left out takes its default. Maps 170 and 171 differ in homes: the entry starting with 2
  // moves from x 3 in the west to x 56 in the east, and 171 adds an entry starting with 1 at the
  // same point as the one starting with 3. Two entries may therefore share a position, as they
  // also do on 160. named_ports may be lower than the number of ports: 161 lists five ports with a
  // value of 1, and 162 lists four with 0.
  return {
    // Italy
    {
      .number = 160,
      .geography = "Italy: the boot from Genoa and Livorno down to Calabria, with Venice at the head of the "
        "Adriatic and the Gargano spur on its east coast; Corsica and Sardinia to the west, Sicily in the south, "
        "the Dalmatian coast along the east edge",
      .shapes = {
        land({{0, 0}, {60, 0}, {60, 3}, {44, 4}, {38, 4.5}, {33, 5}, {30, 8}, {31.5, 13}, {35, 18}, {39, 23},
              {43, 26.5}, {44, 30}, {48, 33}, {52, 37}, {55, 41.5}, {52, 43}, {47, 43.5}, {44, 44.5}, {43, 48},
              {41, 51}, {39.5, 49}, {38, 44}, {35, 39}, {31, 34}, {27, 29}, {22.5, 23}, {19, 17.5}, {16.5, 12},
              {14.5, 6}, {11, 3}, {4, 3.5}, {0, 5}}, 3),
        ridge({{43, 28.5}, {47, 28}}, 2.2, 2),
        isle(10, 18.5, 1.8, 3.5, 3),
        isle(7, 35, 3, 7.5, 2),
        land({{22, 51}, {30, 50.5}, {37.5, 51}, {38.5, 53}, {35, 57}, {27, 58}, {21.5, 55.5}}, 3),
        land({{60, 6}, {57, 8}, {56.5, 16}, {57.5, 24}, {57, 32}, {60, 36}}, 3),
      },
      .ports = {{16, 12}, {36, 6}, {46, 27}, {34, 38}, {10, 36}, {38, 51}},
      .homes = {{1, 24, 44}, {2, 8, 5}, {3, 24, 44}},
      .zones = {{1, 4, 18}, {31, 6, 18}, {40, 1, 18}, {12, 17, 18}, {40, 16, 18}, {14, 33, 18}, {1, 40, 18},
                {13, 42, 18}, {42, 42, 18}},
      .sea_objects = {kLighthouse, kBuoy, kRock, kRocks, kTheatreFeature, kTheatreFeatureOther, kWreck, kMineField,
                      kFishingFleet, kCoastalFort, kSandbank, kReef},
      .named_ports = 6,
    },
    // the Tuscan coast
    {
      .number = 161,
      .geography = "The Tuscan coast: the mainland along the north and east edges from Genoa round to Livorno and "
        "Piombino, Corsica in the west, Elba and the smaller islands of the archipelago in the middle",
      .shapes = {
        land({{0, 0}, {42, 0}, {42, 42}, {34, 42}, {33, 36}, {31, 30}, {29.5, 24}, {28, 19}, {27.5, 13},
              {26, 8}, {22, 4.5}, {14, 3}, {7, 2.5}, {0, 3}}, 2),
        isle(3, 23, 2.5, 9, 3),
        isle(20.5, 23.5, 2.2, 1.4, 2),
        isle(16, 31, 1.1, 1.1, 1),
        isle(22, 36, 1.3, 1.1, 1),
      },
      .ports = {{26, 10}, {28, 22}, {20, 25}, {8, 4}, {6, 20}},
      .homes = {{1, 24, 32}, {2, 12, 8}},
      .zones = {{1, 4, 12}, {8, 4, 12}, {15, 4, 12}, {1, 16, 12}, {8, 16, 12}, {15, 16, 12}, {1, 28, 12},
                {8, 28, 12}, {15, 28, 12}},
      .sea_objects = {kLighthouse, kRock},
      .named_ports = 1,
    },
    // the Aegean
    {
      .number = 162,
      .geography = "The Aegean: the Greek mainland along the west edge, the Turkish coast along the east edge, the "
        "Cyclades scattered between with Mykonos and Naxos, Leros in the Dodecanese, Crete across the south",
      .shapes = {
        land({{0, 0}, {5, 0}, {4, 6}, {5.5, 10}, {3.5, 15}, {4, 20}, {2.5, 24}, {3, 30}, {0, 30}}, 3),
        land({{30, 0}, {27, 0}, {27.5, 5}, {26.5, 10}, {27.5, 16}, {26.5, 22}, {27.5, 30}, {30, 30}}, 3),
        ridge({{7, 3.5}, {9.5, 6.5}}, 1.8, 2),
        isle(12.5, 11, 2, 1.5, 2),
        isle(19.5, 19.5, 2, 2.6, 3),
        isle(15, 19, 1.3, 1.6, 2),
        isle(22.5, 8, 2, 2.4, 2),
        isle(10, 15, 1.2, 1.2, 1),
        ridge({{9, 29}, {22, 28.5}}, 2.4, 3),
      },
      .ports = {{14, 12}, {18, 18}, {23, 10}, {4, 26}},
      .homes = {{2, 20, 2}, {3, 6, 20}},
      .zones = zone_grid(4, 2, 12, 2, 2),
      .sea_objects = {kRock},
      .named_ports = 0,
    },
    // the Channel, French ports held by the player
    {
      .number = 170,
      .geography = "The English Channel: the English coast with the Isle of Wight along the north, the French coast "
        "with the Cotentin along the south, the Dover strait at the east end; the Germans break out from the west",
      .shapes = the_channel(),
      .ports = {{18, 3}, {30, 7}, {42, 4}, {20, 21}, {46, 24}, {62, 19}},
      .homes = {{2, 3, 12}, {3, 56, 9}},
      .zones = zone_grid(1, 8, 12, 5, 1),
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kSandbankLong, kMineField, kWreck, kFishingFleet,
                      kCoastalFort, kOilSlick, kRocks, kTheatreFeatureOther},
      .named_ports = 6,
    },
    // the Channel, English ports held by the player
    {
      .number = 171,
      .geography = "The English Channel as on map 170, with the English ports held by the player and the French "
        "ports by the enemy",
      .shapes = the_channel(),
      .ports = {{18, 3}, {30, 7}, {42, 4}, {20, 21}, {46, 24}, {62, 19}},
      .homes = {{1, 28, 9}, {2, 56, 13}, {3, 28, 9}},
      .zones = zone_grid(1, 8, 12, 5, 1),
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kSandbankLong, kMineField, kWreck, kFishingFleet,
                      kCoastalFort, kOilSlick, kRocks, kTheatreFeatureOther},
      .named_ports = 6,
    },
  };
}

}  // namespace thalvane::datagen
