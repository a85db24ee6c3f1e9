// Map designs of the Atlantic: the Caribbean, the Azores, the North Atlantic
// convoy routes, the Western Approaches, the ocean from America to Africa and
// the American east coast.
#include "datagen/maps/MapDesigns_local.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {

// The designs may stand in any order here, as map_designs sorts them by number. Ports may not:
// build_map refuses a design whose port count differs from its plan, and takes the kind of port p
// from entry p of the plan, so swapping two ports swaps their class and holder. Port squares need
// not hit the coast exactly, because they are settled onto it later: on map 181 the port at (28,
// 6) sits just south of the isle centred on row 4.5, whose radius of 1.4 ends at row 5.9 before
// roughening.
std::vector<MapDesign> atlantic_designs() {
  using namespace sea_textures;
  // Fields must follow the order in MapDesign, as designated initializers require. Cuts come after
  // the land they open: on map 313 both channels follow the coasts they cross. Home blocks are
  // kept at sea whatever the shapes say, so a home placed over land would cut into it. Zones are
  // written out where a plain grid does not fit: on map 313 origins 1 and 16 with size 18 cover
  // columns 1 to 18 and 16 to 33, sharing 16 to 18. In these designs named_ports equals the number
  // of ports, so a change to one list concerns both.
  return {
    // the Caribbean
    {
      .number = 181,
      .geography = "The Caribbean: the Lesser Antilles from Antigua down to Trinidad along the east side, the "
        "Venezuelan coast along the south, open sea to the west with Jamaica and Curacao",
      .shapes = {
        isle(28.5, 4.5, 1.9, 1.4, 1),
        isle(26.5, 9.5, 2.2, 1.6, 2),
        isle(26, 14, 1.4, 1.6, 2),
        isle(25, 18.5, 1.6, 1.9, 2),
        isle(25.3, 23.5, 1.3, 1.4, 2),
        isle(25, 27, 1.2, 1.2, 1),
        isle(27, 31.5, 2.6, 1.6, 1),
        land({{0, 36}, {0, 34}, {6, 33.5}, {12, 34.5}, {18, 33.8}, {24, 34.6}, {29, 34.8}, {33, 34}, {36, 34.5},
              {36, 36}}, 2, 0.6),
        isle(6, 31.5, 2.1, 1.3, 0),
        isle(4, 8, 2.6, 1.5, 2),
      },
      .ports = {{28, 6}, {26, 30}, {24, 20}, {26, 12}, {6, 30}},
      .homes = {{2, 6, 14}, {3, 18, 2}},
      .zones = zone_grid(1, 3, 12, 3, 2),
      .sea_objects = {kIsletTiny, kIsletSmall, kReef, kReefWide, kRock, kLighthouse, kBuoy, kWreck, kFishingFleet,
                      kCoastalFort},
      .named_ports = 5,
    },
    // the Azores
    {
      .number = 311,
      .geography = "The mid-Atlantic around the Azores: Flores and Corvo a third of the way east, the central group "
        "of Faial, Pico and Sao Jorge, Sao Miguel and Santa Maria in the eastern third, open ocean around",
      .shapes = {
        isle(13, 12.5, 1.6, 1.9, 2),
        isle(14.5, 9, 1, 1, 1),
        ridge({{19, 15}, {23.5, 16.5}}, 1.8, 3),
        isle(20.5, 18.5, 1.6, 1.1, 2),
        isle(28.5, 21, 3, 1.5, 2),
        isle(31, 25, 1.1, 1.1, 1),
      },
      .ports = {{14, 12}, {27, 20}},
      .homes = {{1, 2, 16}, {2, 28, 2}},
      .zones = zone_grid(1, 4, 12, 3, 2),
      .sea_objects = {kWreck, kFishingFleet, kLighthouse, kIsletTiny},
      .named_ports = 2,
    },
    // the North Atlantic
    {
      .number = 313,
      .geography = "The North Atlantic: Newfoundland and Nova Scotia at the west edge, Iceland along the north edge, "
        "Britain and Ireland in the east, Brittany and the Bay of Biscay in the south-east, Norway in the "
        "north-east corner",
      .shapes = {
        land({{0, 21}, {5, 22}, {7.5, 25}, {6.5, 29}, {3, 32}, {0, 32}}, 2),
        land({{0, 35}, {3, 36}, {5.5, 38.5}, {4.5, 43}, {2, 46}, {0, 47}}, 1),
        land({{21, 0}, {41, 0}, {40, 3.5}, {34, 5}, {28, 4.5}, {22, 5.5}, {19.5, 3}}, 3),
        land({{66, 11}, {61.5, 12}, {59.5, 16}, {60.5, 20}, {58.5, 23}, {60, 27}, {59.5, 34}, {61, 40},
              {59, 44}, {62, 46}, {66, 45}}, 2),
        isle(55, 39, 2.6, 3.2, 1),
        land({{66, 48}, {59, 48.5}, {57.5, 50.5}, {60, 52.5}, {62, 54}, {61.5, 60}, {58, 63}, {50, 63.5},
              {44, 63}, {40, 66}, {66, 66}}, 2),
        land({{60, 0}, {66, 0}, {66, 11}, {62.5, 11}, {60.5, 7}, {61, 3}}, 3),
        channel({{60, 8}, {64, 8.5}}, 1.6),
        channel({{57.5, 24}, {62, 23.5}}, 1.6),
      },
      .ports = {{4, 40}, {58, 24}, {24, 6}, {57, 50}, {60, 58}, {61, 8}},
      .homes = {{1, 5, 32}, {2, 52, 10}, {3, 52, 28}},
      .zones = {{1, 7, 18}, {16, 7, 18}, {31, 7, 18}, {44, 7, 18}, {1, 25, 18}, {16, 25, 18}, {31, 25, 18},
                {44, 25, 18}, {1, 43, 18}, {16, 43, 18}, {31, 43, 18}, {42, 44, 18}},
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kRock, kLighthouse, kBuoy, kWreck, kMineField,
                      kFishingFleet, kOilSlick, kSandbank, kRocks, kIsletTiny},
      .named_ports = 6,
    },
    // the Western Approaches
    {
      .number = 315,
      .geography = "The Western Approaches: Iceland in the north-west corner, Britain in the north-east, Brittany "
        "and the Bay of Biscay in the east, Spain along the south-east, Gibraltar in the south-east corner, the "
        "open Atlantic between",
      .shapes = {
        land({{0, 0}, {16, 0}, {15, 3}, {11, 5.5}, {5, 6}, {0, 5.5}}, 3),
        bay({{6, 2.5}, {10.5, 2.5}, {10.5, 5.5}, {6, 5.8}}),
        land({{54, 0}, {49, 0}, {48.5, 5}, {49.5, 9}, {48.5, 14}, {50, 19}, {49.5, 22}, {54, 23}}, 2),
        channel({{46.5, 8}, {50.5, 8.5}}, 1.6),
        land({{54, 27}, {51, 28}, {50, 30}, {52, 32.5}, {51.5, 36}, {51, 40}, {52, 44}, {51, 45.5}, {42, 46},
              {37, 46.5}, {36.5, 48.5}, {42, 48.3}, {54, 48}}, 2),
        ridge({{48, 47}, {48.3, 50.3}}, 1.6, 2),
        land({{36, 54}, {36, 53.2}, {44, 53.3}, {54, 53.2}, {54, 54}}, 2, 0.3),
      },
      .ports = {{50, 38}, {49, 30}, {47, 8}, {8, 4}, {49, 51}},
      .homes = {{2, 40, 30}, {3, 38, 12}, {4, 40, 38}},
      .zones = zone_grid(1, 1, 18, 3, 3),
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kLighthouse, kBuoy, kWreck, kMineField, kFishingFleet,
                      kOilSlick, kRock, kCoastalFort},
      .named_ports = 5,
    },
    // the Atlantic from America to Africa
    {
      .number = 470,
      .geography = "The Atlantic from America to Africa: the American coast along the west edge, Bermuda, the "
        "Caribbean islands and Brazil in the south-west, Europe in the north-east, the Canaries off Morocco and "
        "West Africa along the east edge",
      .shapes = {
        land({{0, 0}, {8, 0}, {6.5, 8}, {4, 14}, {3, 20}, {4.5, 26}, {3, 33}, {2.5, 40}, {4, 46}, {2, 52},
              {0, 54}}, 2, 1.5),
        isle(20, 28.5, 1.8, 1.3, 0),
        ridge({{6, 58}, {14, 59}, {22, 61}}, 2, 2),
        isle(26, 62, 1.4, 1.2, 2),
        land({{0, 66}, {8, 67}, {18, 70}, {26, 76}, {31, 82}, {31, 88}, {27, 94}, {24, 96}, {0, 96}}, 1, 1.5),
        land({{96, 0}, {86, 0}, {85, 4}, {86.5, 7}, {89.5, 9.5}, {91, 12}, {88, 16}, {87, 22}, {88, 27},
              {92, 30}, {96, 30}}, 2, 1.2),
        land({{96, 32}, {90, 33}, {88, 40}, {86, 47}, {84, 53}, {82.5, 58}, {84, 61}, {82, 66}, {80.5, 72},
              {82, 76}, {86, 80}, {96, 82}}, 1, 1.5),
        isle(78.5, 40, 2.3, 1.6, 3),
        isle(82.5, 43, 1.8, 1.4, 2),
      },
      .ports = {{4, 20}, {20, 27}, {31, 84}, {89, 8}, {83, 60}, {79, 38}, {80, 74}},
      .homes = {{1, 10, 40}, {2, 78, 16}, {3, 10, 48}},
      .zones = {{10, 10, 18}, {28, 10, 18}, {46, 10, 18}, {64, 10, 18}, {10, 28, 18}, {28, 28, 18},
                {46, 28, 18}, {64, 28, 18}, {10, 46, 18}, {28, 46, 18}, {46, 46, 18}, {64, 46, 18}},
      .sea_objects = {kIsletTiny, kIsletSmall, kTheatreFeature, kTheatreFeatureOther, kWreck, kMineField,
                      kFishingFleet, kOilSlick, kLighthouse, kBuoy, kSeaplaneBuoy, kReef, kRock, kCoastalFort},
      .named_ports = 7,
    },
    // the American east coast
    {
      .number = 471,
      .geography = "The American east coast from Nova Scotia down to Norfolk along the west edge, Bermuda in the "
        "western third, open ocean east to the Azores, the French coast with Lorient at the east edge",
      .shapes = {
        land({{0, 0}, {26, 0}, {24, 3}, {19, 5.5}, {14, 7}, {11, 10}, {8, 14}, {5.5, 17}, {4.5, 22}, {5, 28},
              {3, 33}, {3.5, 40}, {2.5, 48}, {4, 56}, {3, 66}, {0, 66}}, 2, 1.5),
        bay({{2, 34}, {5, 34.5}, {5, 38}, {2.5, 38}}),
        ridge({{7, 16}, {12, 15}}, 1.6, 1),
        isle(30, 41, 2.1, 1.5, 0),
        isle(66, 33.5, 1.5, 1.1, 2),
        isle(70.5, 37.5, 1.8, 1.2, 3),
        isle(74, 35, 1.2, 1, 2),
        land({{96, 28}, {94, 29}, {93.5, 34}, {94.5, 38}, {93.5, 43}, {94, 48}, {96, 50}}, 2),
      },
      .ports = {{93, 40}, {70, 36}, {6, 18}, {5, 36}, {18, 5}, {30, 40}},
      .homes = {{1, 10, 26}, {2, 84, 28}, {4, 84, 18}},
      .zones = {{5, 12, 18}, {23, 12, 18}, {41, 12, 18}, {59, 12, 18}, {77, 12, 18}, {5, 30, 18},
                {23, 30, 18}, {41, 30, 18}, {59, 30, 18}, {77, 30, 18}},
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kWreck, kMineField, kFishingFleet, kOilSlick,
                      kLighthouse, kBuoy, kSeaplaneBuoy, kIsletTiny, kRock, kCoastalFort},
      .named_ports = 6,
    },
  };
}

}  // namespace thalvane::datagen
