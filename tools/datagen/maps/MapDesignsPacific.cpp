// Map designs of the Pacific: Japan's home waters, the Philippine Sea, the
// Luzon Strait, Leyte Gulf, the central Pacific atolls, the Marianas, the
// Solomons and the Slot, and Okinawa.
#include "datagen/maps/MapDesigns_local.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {

// Harbours on these maps get their water in two ways, and the port has to agree with the shape
// that provides it. An atoll port uses the atoll's own first two numbers: on 226 the ports {6, 8},
// {8, 18} and {6, 28} repeat the positions of the three atolls, so moving an atoll means moving
// its port too. Not every atoll has one; the one at 32, 46 on map 93 has none. A port by an island
// stands off to the side instead, as on 224, where {17, 29} is 3 units east of the island placed
// at 14, 29.
std::vector<MapDesign> pacific_designs() {
  using namespace sea_textures;
  // On 91, 92 and 228 a bay opens the home coast for a port. On 91 the shore is at y 12.5 where x
  // is 8, and port {8, 9} lies 3.5 units north of it, on what would be land; the bay starts at y
  // 13, just outside the shore, and reaches in to y 8.4, past the port. Long slanting islands,
  // such as those of 225 and 229, are ridges drawn along a line of points, since isle takes no
  // direction. Every entry has homes starting with 1 and 4, some add 2 or 3, and the first values
  // ascend without repeats. Geography texts are adjacent literals joined as they stand, so each
  // piece but the last needs its closing space.
  return {
    // inner island ring
    {
      .number = 91,
      .geography = "Japan's inner ring: the home island across the north-west, six islands over the west and centre, "
        "open ocean to the east and a US atoll in the south-east",
      .shapes = {
        land({{0, 0}, {13, 0}, {15, 4}, {19, 6.5}, {26, 6.5}, {31, 8}, {32, 10.5}, {27, 12}, {18, 11.5},
              {12, 11}, {8, 12.5}, {4, 14}, {0, 15}}, 3),
        bay({{6.8, 13}, {7.3, 8.4}, {9.2, 8.4}, {9.6, 13}}),
        isle(3, 29, 3, 4, 2),
        isle(26.5, 30, 3.2, 2.4, 2),
        isle(41.5, 11, 3.2, 2.6, 2),
        isle(6, 45.5, 3.5, 2.2, 1),
        isle(31, 45.5, 4, 2.2, 1),
        isle(16, 30, 1.8, 1.4, 1),
        atoll(44, 44, 3, 2.6, 0.5),
      },
      .ports = {{8, 9}, {20, 6}, {7, 28}, {23, 29}, {38, 12}, {8, 42}, {30, 42}, {44, 44}},
      .homes = {{1, 38, 30}, {4, 8, 14}},
      .zones = zone_grid(10, 10, 12, 3, 3),
      .sea_objects = {kLighthouse, kBuoy, kRock, kRocks, kIsletTiny, kIsletSmall, kReef, kReefWide, kSandbank, kWreck,
                      kMineField, kFishingFleet, kCoastalFort, kIsletMedium, kTheatreFeature, kTheatreFeatureOther},
      .named_ports = 8,
    },
    // home waters
    {
      .number = 92,
      .geography = "Japanese home waters: Honshu along the north and west edges, Shikoku off the Inland Sea, Kyushu in "
        "the south-west, the US-held Kiranedo islands in the south-east and an outpost islet in the south",
      .shapes = {
        land({{0, 0}, {50, 0}, {50, 2}, {45, 4.5}, {44, 8}, {41, 9.5}, {37, 8}, {33, 5}, {20, 4.5}, {10, 4},
              {4.5, 6}, {4, 22}, {0, 23}}, 3),
        ridge({{3, 13}, {10.5, 12.5}}, 2.6, 2),
        bay({{39, 9.6}, {39.4, 6.5}, {41, 6.5}, {41.4, 9.6}}),
        isle(18, 18, 4.5, 1.8, 2),
        land({{8, 30}, {12, 29}, {14.5, 33}, {13, 40}, {9, 44}, {7, 40}, {7, 34}}, 2),
        isle(42, 40.5, 4, 2.2, 2),
        isle(47.5, 50.5, 4, 2.2, 2),
        isle(24, 52.5, 2.2, 1.4, 1),
      },
      .ports = {{40, 8}, {12, 15}, {6, 33}, {41, 37}, {44, 48}, {24, 50}},
      .homes = {{1, 46, 26}, {4, 24, 16}},
      .zones = zone_grid(1, 1, 18, 3, 3),
      .sea_objects = {kLighthouse, kBuoy, kRock, kRocks, kSandbank, kCoastalFort, kWreck, kMineField, kFishingFleet,
                      kOilSlick, kIsletTiny, kTheatreFeatureOther},
      .named_ports = 6,
    },
    // philippine sea
    {
      .number = 93,
      .geography = "The Philippine Sea: the Marianas and Palau down the west side, US-held atolls down the east side, "
        "open ocean between",
      .shapes = {
        isle(9, 13, 2, 3, 2),
        isle(10, 18.5, 1.4, 1.4, 1),
        isle(8, 30, 2.4, 3.4, 2),
        isle(6, 50, 2.4, 4, 2),
        isle(4, 40, 1.2, 1.5, 1),
        atoll(52, 10, 3.2, 2.6, 0.4),
        atoll(54, 30, 3.2, 2.6, 0.5),
        atoll(48, 52, 3.2, 2.6, 0.6),
        atoll(32, 46, 2, 1.6, 0.2),
      },
      .ports = {{12, 14}, {11, 30}, {9, 50}, {52, 10}, {54, 30}, {48, 52}},
      .homes = {{1, 44, 24}, {2, 16, 30}, {4, 16, 22}},
      .zones = zone_grid(4, 4, 18, 3, 3),
      .sea_objects = {kIsletTiny, kIsletSmall, kReef, kReefWide, kBuoy, kLighthouse, kWreck, kTheatreFeature,
                      kTheatreFeatureOther, kFishingFleet, kOilSlick, kIsletMedium},
      .named_ports = 6,
    },
    // atoll group
    {
      .number = 220,
      .geography = "Two Japanese atolls in the centre and the east, an islet in the north-east, a US base island in "
        "the "
        "south-west",
      .shapes = {
        atoll(13, 9, 3.2, 2.6, 0.5),
        atoll(19, 18, 2.8, 2.4, 0.62),
        isle(3, 21.5, 2.4, 1.8, 1),
        isle(21.5, 3, 1.8, 1.5, 0),
      },
      .ports = {{13, 9}, {19, 18}, {5, 19}, {19, 4}},
      .homes = {{1, 7, 17}, {4, 17, 9}},
      .zones = zone_grid(1, 1, 12, 2, 2),
      .sea_objects = {kReef, kReefWide, kRock, kBuoy, kIsletTiny, kWreck, kSandbank, kLighthouse},
      .named_ports = 4,
    },
    // luzon strait
    {
      .number = 221,
      .geography = "The Luzon Strait: Formosa in the north-west, northern Luzon along the south, the Batan islands in "
        "the Bashi Channel, open ocean to the east",
      .shapes = {
        land({{0, 0}, {8, 0}, {9, 4}, {9, 10}, {7.5, 15}, {4, 18}, {0, 17}}, 3),
        land({{0, 37}, {8, 37.5}, {16, 38.8}, {24, 38}, {31, 39.5}, {34, 42}, {0, 42}}, 2),
        isle(20, 25, 1.2, 1.6, 1),
        isle(22, 20, 1, 1, 1),
        isle(18, 30.5, 1.4, 1, 1),
      },
      .ports = {{10, 6}, {14, 37}},
      .homes = {{1, 36, 18}, {3, 36, 26}, {4, 18, 4}},
      .zones = zone_grid(5, 3, 12, 3, 3),
      .sea_objects = {kLighthouse, kRock, kWreck, kMineField},
      .named_ports = 2,
    },
    // leyte gulf
    {
      .number = 222,
      .geography = "Leyte Gulf: Samar and Leyte in the middle, the gulf east of them, San Bernardino Strait under the "
        "Luzon shore in the north, Surigao Strait towards Mindanao in the south, Cebu and Sibuyan in the west",
      .shapes = {
        land({{11, 0}, {42, 0}, {42, 2}, {30, 3}, {18, 2.8}, {12, 2}}, 2),
        land({{22, 8}, {26, 6.5}, {31, 7}, {32.5, 11}, {31.5, 16}, {30.5, 18.6}, {29, 18.6}, {27, 14}, {22, 14.5}}, 2),
        land({{12, 13}, {18, 12.5}, {20, 14}, {20, 19}, {22.5, 22}, {21.5, 26}, {18, 30}, {13, 29}, {11, 24},
              {12, 18}}, 2),
        land({{12, 39.5}, {20, 39}, {30, 40}, {42, 39}, {42, 42}, {12, 42}}, 2),
        isle(3.5, 24, 2.4, 4.5, 2),
        isle(7, 3, 2.2, 1.6, 1),
        isle(14.5, 8.5, 2, 1.2, 1),
        isle(25, 33, 1.3, 1, 1),
      },
      .ports = {{21, 15}, {23, 24}, {30, 19}, {7, 22}, {9, 5}},
      .homes = {{1, 30, 26}, {4, 4, 10}},
      .zones = {{1, 1, 12}, {16, 1, 12}, {31, 1, 12}, {1, 16, 12}, {16, 16, 12}, {31, 16, 12}, {1, 31, 12},
                {16, 31, 12}, {31, 31, 12}},
      .sea_objects = {kLighthouse, kBuoy, kRock, kReef, kSandbank, kWreck, kMineField, kReefWide, kCoastalFort,
                      kIsletTiny},
      .named_ports = 5,
    },
    // central pacific
    {
      .number = 223,
      .geography = "The central Pacific: a volcanic island group in the east, a chain of atolls across the middle, "
        "Japanese-held atolls in the west",
      .shapes = {
        isle(61, 16.5, 3.2, 2.6, 3),
        isle(56.5, 22.5, 1.8, 1.3, 2),
        isle(63, 25, 1.5, 1.2, 1),
        isle(51.5, 17.5, 1.4, 1, 1),
        atoll(40, 22, 3, 2.4, 0.3),
        atoll(30, 13, 2.2, 1.8, 0.8),
        atoll(48, 31, 2, 1.6, 0.1),
        atoll(31, 31, 1.8, 1.5, 0.6),
        atoll(20, 20, 3, 2.4, 0.5),
        atoll(8, 6, 3, 2.5, 0.25),
        atoll(8, 36, 3, 2.5, 0.75),
      },
      .ports = {{60, 20}, {40, 22}, {20, 20}, {8, 6}, {8, 36}},
      .homes = {{1, 54, 8}, {3, 54, 28}, {4, 4, 18}},
      .zones = zone_grid(6, 3, 18, 3, 2),
      .sea_objects = {kIsletTiny, kIsletSmall, kReef, kReefWide, kWreck, kLighthouse, kTheatreFeature,
                      kTheatreFeatureOther, kFishingFleet, kBuoy},
      .named_ports = 5,
    },
    // marianas
    {
      .number = 224,
      .geography = "The Marianas: Saipan in the north, Tinian below it, Guam in the south, deep water around",
      .shapes = {
        isle(16, 6, 2.3, 3.2, 2),
        isle(17, 13, 2, 2, 1),
        isle(14, 29, 2.6, 3.6, 2),
        isle(22, 20, 1, 1, 1),
      },
      .ports = {{13, 7}, {17, 29}, {19, 12}, {16, 2}},
      .homes = {{1, 28, 6}, {4, 4, 22}},
      .zones = {{1, 4, 12}, {13, 4, 12}, {25, 4, 12}, {1, 21, 12}, {13, 21, 12}, {25, 21, 12}},
      .sea_objects = {kBuoy, kLighthouse, kReef, kRock, kWreck, kIsletTiny, kSeaplaneBuoy, kOilSlick},
      .named_ports = 4,
    },
    // solomons
    {
      .number = 225,
      .geography = "The Solomons: New Britain in the north-west, the islands from Bougainville to Guadalcanal on both "
        "sides of the Slot, Espiritu Santo in the south-east corner",
      .shapes = {
        land({{0, 0}, {11, 0}, {11, 3}, {7, 4.2}, {0, 4.5}}, 2),
        ridge({{10, 8.5}, {16.5, 12.5}}, 3.2, 2),
        ridge({{20.5, 14}, {25.5, 17}}, 2.2, 1),
        ridge({{28, 19.5}, {35.5, 24}}, 2.4, 2),
        ridge({{17, 24.5}, {26, 26}}, 2.6, 2),
        isle(29, 29.5, 1.3, 1, 1),
        isle(38, 29.6, 2, 1.2, 1),
        ridge({{28, 37}, {37, 37.5}}, 3.6, 3),
        isle(45.5, 46.5, 2.6, 2, 2),
      },
      .ports = {{6, 6}, {17, 14}, {34, 35}, {36, 28}, {24, 23}, {43, 44}},
      .homes = {{1, 40, 34}, {4, 4, 14}},
      .zones = {{7, 1, 12}, {19, 1, 12}, {31, 1, 12}, {7, 16, 12}, {19, 16, 12}, {31, 16, 12}, {7, 31, 12},
                {19, 31, 12}, {31, 31, 12}},
      .sea_objects = {kReef, kReefWide, kRock, kLighthouse, kBuoy, kIsletTiny, kIsletSmall, kWreck,
                      kTheatreFeatureOther, kTheatreFeature, kCoastalFort, kSandbank},
      .named_ports = 6,
    },
    // devil island
    {
      .number = 226,
      .geography = "A US group of three atolls in the west and the volcanic Devil Island in the east with a harbour on "
        "each side, an islet in the north-east",
      .shapes = {
        atoll(6, 8, 2.6, 2.2, 0.1),
        atoll(8, 18, 2.4, 2, 0.4),
        atoll(6, 28, 2.6, 2.2, 0.9),
        isle(28.5, 17, 4.2, 3.8, 3),
        isle(33, 3, 2, 1.5, 2),
      },
      .ports = {{6, 8}, {8, 18}, {6, 28}, {28, 12}, {28, 22}, {31, 4}},
      .homes = {{1, 12, 12}, {4, 26, 28}},
      .zones = {{1, 3, 12}, {13, 3, 12}, {25, 3, 12}, {1, 18, 12}, {13, 18, 12}, {25, 18, 12}},
      .sea_objects = {kReef, kReefWide, kBuoy, kLighthouse, kRock, kRocks, kWreck, kMineField, kTheatreFeature,
                      kTheatreFeatureOther, kCoastalFort, kIsletTiny},
      .named_ports = 6,
    },
    // okinawa
    {
      .number = 228,
      .geography = "Okinawa: Kyushu along the north, the Ryukyu chain running south-west through the middle with "
        "Amami, Okinawa and the Kerama islands, a fleet anchorage atoll in the south-east",
      .shapes = {
        land({{14, 0}, {54, 0}, {54, 3}, {47, 5.5}, {42, 6.5}, {36, 6}, {30, 5.5}, {22, 4.5}, {14, 3}}, 3),
        bay({{35, 7}, {35.3, 3.2}, {36.7, 3.2}, {37, 7}}),
        isle(41.5, 17.5, 3, 2.1, 2),
        isle(45, 10, 1.2, 1, 1),
        ridge({{35, 26}, {27, 37}}, 3.4, 2),
        isle(21, 36.5, 1.5, 1.2, 1),
        isle(15, 44, 1.5, 1.2, 1),
        isle(9, 51, 2, 1.4, 1),
        atoll(53, 54, 3.4, 2.8, 0.7),
      },
      .ports = {{29, 33}, {36, 4}, {38, 19}, {22, 34}, {53, 54}},
      .homes = {{1, 44, 42}, {3, 36, 48}, {4, 26, 8}},
      .zones = zone_grid(4, 4, 18, 3, 3),
      .sea_objects = {kReef, kReefWide, kRock, kLighthouse, kBuoy, kIsletTiny, kWreck, kMineField, kFishingFleet,
                      kCoastalFort},
      .named_ports = 5,
    },
    // the slot
    {
      .number = 229,
      .geography = "The Slot: Choiseul and Santa Isabel on its north-east side, New Georgia and the Russells on its "
        "south-west side, from the Shortlands in the north-west down to Guadalcanal and Tulagi",
      .shapes = {
        land({{0, 0}, {4, 0}, {4.5, 6}, {2, 10}, {0, 10}}, 2),
        isle(6.5, 2.5, 1.6, 1.2, 1),
        ridge({{14, 4}, {20, 10}}, 2.6, 2),
        ridge({{22.5, 12}, {28, 17}}, 2.6, 2),
        ridge({{3, 19}, {10, 24}}, 3, 2),
        isle(13.5, 22.5, 2.1, 1.7, 2),
        isle(18, 32, 1.4, 1, 1),
        land({{16, 48}, {17, 44}, {24, 42.3}, {31, 43.3}, {36, 43}, {36, 48}}, 3),
        isle(33.5, 36.5, 2, 1.3, 1),
      },
      .ports = {{7, 4}, {14, 20}, {26, 41}, {30, 42}, {32, 34}},
      .homes = {{1, 28, 22}, {4, 8, 8}},
      .zones = {{5, 1, 12}, {22, 1, 12}, {11, 12, 12}, {24, 19, 12}, {1, 25, 12}, {13, 24, 12}, {6, 36, 12},
                {19, 31, 12}},
      .sea_objects = {kIsletTiny, kReef, kRock, kLighthouse, kBuoy, kWreck, kMineField, kReefWide, kSandbank,
                      kTheatreFeatureOther},
      .named_ports = 5,
    },
  };
}

}  // namespace thalvane::datagen
