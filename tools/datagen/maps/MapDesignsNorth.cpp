// Map designs of the northern waters: the Skagerrak, the Norwegian coast, the
// Baltic, the North Sea, the Arctic, the Denmark Strait, Iceland and the
// waters between Scotland and Norway.
#include "datagen/maps/MapDesigns_local.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {

std::vector<MapDesign> northern_designs() {
  using namespace sea_textures;
  // Ports that depend on a cut must move with it. On 154 the ports {30, 36}, {30, 20}, {32, 5} and
  // {30, 46} all lie along channels, while {22, 28} belongs to the island at 24, 28. On 157 port
  // {40, 26} lies inside the bay whose corners span x 38 to 42 and y 24 to 28. Zones are either
  // listed by hand or made by zone_grid; a hand list allows uneven steps, as on 152, where x goes
  // 1, 12, 23 and then 30. Map numbers ascend but may skip, as from 155 to 157. In this list
  // named_ports equals the number of ports in every entry, so adding a port calls for a look at
  // both.
  return {
    // the Skagerrak
    {
      .number = 150,
      .geography = "The Skagerrak: the south coast of Norway along the north edge, Jutland reaching up from the "
        "south with the Kattegat east of it, Sweden along the east edge, a British island base at the west edge",
      .shapes = {
        land({{0, 0}, {36, 0}, {36, 7}, {31, 5.5}, {24, 4.5}, {16, 4.2}, {8, 4.5}, {0, 5.5}}, 3),
        channel({{27, 2}, {27.5, 6}}, 1.6),
        channel({{11, 2}, {11.5, 5}}, 1.6),
        land({{9, 36}, {11, 31}, {15, 27}, {21, 25}, {27, 23}, {29.5, 22.5}, {30.5, 24.5}, {27, 26.5},
              {22, 28}, {20.5, 31}, {21, 36}}, 1),
        land({{34.5, 10}, {36, 10}, {36, 36}, {33.5, 36}, {34, 26}, {33.5, 18}}, 2),
        isle(2.5, 22, 2.4, 3, 1),
      },
      .ports = {{14, 5}, {30, 26}, {5, 22}},
      .homes = {{2, 23, 29}, {3, 3, 8}},
      .zones = {{1, 6, 12}, {13, 6, 12}, {25, 6, 12}, {1, 18, 12}, {13, 18, 12}, {23, 18, 12}},
      .sea_objects = {kLighthouse, kRock, kSandbank, kBuoy, kMineField, kFishingFleet},
      .named_ports = 3,
    },
    // the Norwegian coast
    {
      .number = 151,
      .geography = "The Norwegian coast: Norway along the whole east edge with fjords at Narvik and Trondheim, the "
        "Lofoten wall and the Vestfjord opening at rows 10 to 16, open sea to the west, Shetland at the west edge",
      .shapes = {
        land({{24, 0}, {19.5, 0}, {20, 6}, {18.5, 9}, {21, 10}, {22, 17}, {19.5, 19}, {20, 27}, {19.5, 33},
              {19.5, 40}, {19, 48}, {24, 48}}, 3),
        channel({{17, 3.5}, {23, 4.5}}, 1.6),
        ridge({{12, 13}, {17, 16}}, 1.8, 2),
        bay({{17, 10.5}, {21.5, 12}, {22, 14.5}, {17, 16}}),
        channel({{18, 19}, {23, 18.5}}, 1.6),
        channel({{18.5, 32.5}, {22.5, 33}}, 1.6),
        channel({{17, 44}, {21, 43.5}}, 1.6),
        isle(2, 26, 2, 2.6, 1),
      },
      .ports = {{17, 44}, {18, 32}, {19, 19}, {20, 4}, {3, 26}},
      .homes = {{2, 6, 38}, {3, 2, 30}},
      .zones = {{1, 2, 12}, {13, 2, 12}, {1, 18, 12}, {13, 18, 12}, {1, 34, 12}, {12, 34, 12}},
      .sea_objects = {kRock, kRocks, kLighthouse, kBuoy, kSandbank, kIsletTiny, kWreck, kMineField, kFishingFleet,
                      kTheatreFeatureOther},
      .named_ports = 5,
    },
    // the Baltic
    {
      .number = 152,
      .geography = "The Baltic: Sweden in the north-west, Gotland in the middle, the German coast along the south "
        "and the west edge, the Baltic states down the east side with the Gulf of Riga, Finland beyond the Gulf "
        "of Finland in the north-east",
      .shapes = {
        land({{0, 0}, {26, 0}, {24, 2.5}, {16, 3.5}, {8, 5}, {3, 6.5}, {0, 7}}, 2),
        land({{28, 0}, {48, 0}, {48, 2.5}, {36, 2.5}, {30, 1.8}}, 2),
        isle(19, 12, 1.5, 3, 1),
        land({{0, 15}, {2.5, 16}, {2.5, 24}, {8, 27}, {18, 27.5}, {27, 28.5}, {34, 27.5}, {36, 30}, {0, 30}}, 1),
        land({{41, 5}, {48, 5}, {48, 30}, {38, 30}, {37.5, 26}, {39, 22}, {40.5, 20}, {39.5, 14}, {41, 11}}, 1),
        bay({{38.5, 13}, {44, 13.5}, {45, 18}, {41.5, 19.5}, {38, 18.5}}),
        isle(37.5, 10.5, 2.2, 1.5, 1),
      },
      .ports = {{3, 20}, {43, 16}, {42, 4}, {37, 24}, {26, 27}},
      .homes = {{2, 6, 9}, {3, 30, 8}},
      .zones = {{1, 3, 12}, {12, 3, 12}, {23, 3, 12}, {30, 6, 12}, {1, 16, 12}, {12, 15, 12}, {23, 15, 12},
                {32, 17, 12}},
      .sea_objects = {kRock, kLighthouse, kBuoy, kSandbank, kSandbankLong, kMineField, kWreck, kFishingFleet,
                      kOilSlick, kRocks},
      .named_ports = 5,
    },
    // the North Sea
    {
      .number = 153,
      .geography = "The North Sea: Britain along the west edge with the Orkneys, the Firth of Forth and East "
        "Anglia, Norway in the north-east, the German Bight and Jutland in the south-east",
      .shapes = {
        land({{0, 0}, {4, 0}, {5, 6}, {4.5, 12}, {5.5, 18}, {5, 26}, {6, 33}, {7.5, 36}, {7, 40}, {5, 42},
              {0, 42}}, 2),
        channel({{1.5, 18}, {5, 18.5}}, 1.6),
        isle(9, 3, 2.3, 1.6, 1),
        land({{42, 0}, {35, 0}, {36.5, 4}, {36, 9}, {37.5, 14}, {42, 16}}, 3),
        channel({{35, 6}, {40, 6.5}}, 1.6),
        land({{12, 42}, {14, 40.5}, {24, 40}, {32, 39.5}, {37, 38}, {38, 30}, {37.5, 22}, {39, 19}, {42, 19},
              {42, 42}}, 1),
        bay({{35.5, 34.5}, {38.5, 35}, {39, 37.5}, {35.5, 38}}),
      },
      .ports = {{38, 36}, {38, 6}, {5, 18}, {8, 5}, {7, 38}},
      .homes = {{2, 30, 28}, {3, 8, 24}, {4, 24, 33}},
      .zones = zone_grid(4, 4, 12, 3, 3),
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kSandbankLong, kMineField, kWreck, kFishingFleet,
                      kOilSlick, kCoastalFort},
      .named_ports = 5,
    },
    // Norway's Atlantic coast
    {
      .number = 154,
      .geography = "Norway's Atlantic coast along the east edge from the North Cape down to Stavanger, with the "
        "Lofoten islands and the fjords of Narvik, Trondheim and Bergen, open sea to the west, a German air base on "
        "an island off the coast",
      .shapes = {
        land({{36, 0}, {18, 0}, {19, 2.5}, {27, 3}, {29.5, 7}, {28, 12}, {28.5, 18}, {27.5, 24}, {28, 30},
              {27.5, 36}, {28, 42}, {27.5, 48}, {28.5, 54}, {36, 54}}, 3),
        ridge({{22, 9}, {27, 12.5}}, 1.8, 2),
        channel({{28, 5}, {34, 5.5}}, 1.6),
        channel({{27, 20}, {33, 19}}, 1.6),
        channel({{27, 36}, {32, 36.5}}, 1.6),
        channel({{27, 46}, {31, 45.5}}, 1.6),
        land({{0, 48}, {4, 48.5}, {7, 50.5}, {9, 54}, {0, 54}}, 1),
        isle(24, 28, 2.0, 2.6, 1),
      },
      .ports = {{30, 36}, {30, 20}, {32, 5}, {30, 46}, {22, 28}},
      .homes = {{2, 10, 44}, {3, 4, 4}},
      .zones = {{3, 4, 12}, {15, 4, 12}, {3, 21, 12}, {15, 21, 12}, {3, 38, 12}, {15, 38, 12}},
      .sea_objects = {kRock, kRocks, kLighthouse, kBuoy, kSandbank, kWreck, kMineField, kFishingFleet,
                      kTheatreFeatureOther, kCoastalFort},
      .named_ports = 5,
    },
    // Pellan's fjords
    {
      .number = 155,
      .geography = "Pellan: a northern fjord coast along the east edge with a harbour at the head of each of its "
        "three fjords, skerries off the coast, a British-held island in the west",
      .shapes = {
        land({{30, 0}, {24, 0}, {23, 6}, {24.5, 12}, {23, 18}, {24, 26}, {23, 32}, {24.5, 38}, {24, 42}, {30, 42}},
             3),
        channel({{22, 8}, {28, 8.5}}, 1.6),
        channel({{22, 20}, {28, 20.5}}, 1.6),
        channel({{22, 34}, {28, 33.5}}, 1.6),
        isle(3, 20, 2.6, 4, 2),
        isle(20.5, 14, 1.2, 1.5, 1),
        isle(20, 27.5, 1.7, 1.5, 1),
      },
      .ports = {{27, 8}, {27, 20}, {27, 34}, {6, 20}},
      .homes = {{2, 16, 24}, {3, 4, 30}},
      .zones = {{1, 1, 12}, {13, 1, 12}, {1, 15, 12}, {13, 15, 12}, {1, 29, 12}, {13, 29, 12}},
      .sea_objects = {kRock, kRocks, kLighthouse, kBuoy, kTheatreFeatureOther, kWreck, kMineField, kSandbank},
      .named_ports = 4,
    },
    // the Arctic
    {
      .number = 157,
      .geography = "The Arctic: pack ice along the north edge, Iceland in the south-west, the Norwegian north coast "
        "with the Altafjord and Narvik along the south, the Kola coast and Murmansk at the east edge, the White "
        "Sea shore with Archangel in the south-east",
      .shapes = {
        land({{0, 0}, {42, 0}, {42, 3}, {30, 3.8}, {20, 3.2}, {10, 4}, {0, 3.2}}, 4, 1.2),
        isle(4, 43.5, 5, 4, 3),
        land({{12, 48}, {13, 44.5}, {20, 43.5}, {27, 43.5}, {33, 44.5}, {37, 43}, {40.5, 36}, {40.5, 20},
              {42, 18}, {42, 48}}, 2),
        channel({{26, 42.5}, {26.5, 47}}, 1.6),
        channel({{16, 43.5}, {16.5, 47}}, 1.6),
        bay({{38, 24.5}, {42, 24}, {42, 28}, {38, 27.5}}),
        bay({{36, 38}, {41, 37.5}, {41.5, 42}, {36.5, 42.5}}),
      },
      .ports = {{7, 40}, {40, 26}, {26, 43}, {16, 45}, {39, 40}},
      .homes = {{2, 22, 34}, {3, 4, 28}},
      .zones = zone_grid(4, 4, 12, 3, 3),
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kRock, kLighthouse, kBuoy, kMineField, kWreck,
                      kFishingFleet, kSandbank, kRocks},
      .named_ports = 5,
    },
    // the Denmark Strait
    {
      .number = 312,
      .geography = "The Denmark Strait: the Greenland coast across the north-west, Iceland across the south-east, "
        "the strait between",
      .shapes = {
        land({{0, 0}, {15, 0}, {12, 4}, {8, 9}, {4, 12}, {0, 14}}, 3),
        land({{30, 15}, {30, 30}, {15, 30}, {19, 26}, {23, 22}, {27, 18}}, 3),
        channel({{20.5, 25}, {25, 23}}, 1.6),
        isle(15, 14, 1.2, 1, 1),
      },
      .ports = {{21, 24}, {6, 6}},
      .homes = {{1, 3, 22}, {2, 22, 3}, {3, 3, 22}},
      .zones = zone_grid(4, 4, 12, 2, 2),
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kLighthouse, kRock},
      .named_ports = 2,
    },
    // Iceland
    {
      .number = 314,
      .geography = "Iceland fills the centre and the north, with Reykjavik in the south-west, Akureyri on the north "
        "coast and Seydisfjord in the east; open sea around, a German-held islet in the south-east",
      .shapes = {
        land({{11, 5.5}, {16, 5}, {21, 5.5}, {25, 8}, {26.5, 12}, {25.5, 16}, {21, 19}, {15, 20}, {10, 19.5},
              {7, 18}, {9, 14}, {8.5, 9}}, 3),
        channel({{16, 4}, {16.5, 8}}, 1.6),
        channel({{8, 11}, {12.5, 11.5}}, 1.6),
        channel({{27, 12}, {23.5, 12.5}}, 1.6),
        isle(27, 33, 2.3, 1.8, 1),
      },
      .ports = {{6, 19}, {16, 4}, {27, 12}, {26, 32}},
      .homes = {{1, 2, 28}, {2, 18, 28}},
      .zones = {{1, 1, 12}, {1, 13, 12}, {1, 25, 12}, {13, 25, 12}, {19, 21, 12}},
      .sea_objects = {kTheatreFeature, kTheatreFeatureOther, kLighthouse, kBuoy, kRock, kWreck, kMineField,
                      kFishingFleet},
      .named_ports = 4,
    },
    // Scotland and Norway
    {
      .number = 316,
      .geography = "Scotland and Norway: the Scottish coast along the west with the Moray Firth and the Firth of "
        "Forth, the Orkneys and Shetland in the north, the Norwegian coast with Bergen and Stavanger along the east, "
        "a British airfield on an island off Norway",
      .shapes = {
        land({{0, 12.5}, {4, 11.5}, {9, 12}, {9.5, 17}, {7, 20}, {8, 26}, {7, 32}, {9.5, 38}, {8.5, 43},
              {9, 48}, {0, 48}}, 3, 1.5),
        bay({{4, 21}, {8.5, 20.5}, {8.5, 23.5}, {4.5, 23}}),
        channel({{5, 40}, {10, 39.5}}, 1.6),
        isle(13, 10.8, 2.2, 1.5, 1),
        isle(15.5, 13.8, 1.6, 1.3, 1),
        isle(18.5, 3.5, 1.8, 2.8, 1),
        land({{48, 0}, {43, 0}, {43.5, 8}, {42.5, 14}, {43.5, 22}, {42.5, 30}, {43.5, 38}, {43, 48}, {48, 48}},
             3, 1.5),
        channel({{42, 16}, {47, 16.5}}, 1.6),
        channel({{42, 30}, {47, 29.5}}, 1.6),
        isle(37, 23, 1.8, 2.6, 1),
      },
      .ports = {{13, 13}, {8, 40}, {6, 22}, {18, 4}, {44, 16}, {44, 30}, {35, 23}},
      .homes = {{2, 32, 40}, {3, 14, 26}},
      .zones = zone_grid(7, 5, 12, 3, 3),
      .sea_objects = {kLighthouse, kBuoy, kRock, kRocks, kSandbank, kMineField, kWreck, kFishingFleet, kOilSlick,
                      kCoastalFort, kTheatreFeatureOther, kSandbankLong, kRock, kBuoy},
      .named_ports = 7,
    },
  };
}

}  // namespace thalvane::datagen
