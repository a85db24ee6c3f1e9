// Map designs of Malaya and the Netherlands Indies: the Malay coast down to
// Singapore, the South China Sea, and the Java Sea between Sumatra, Java and
// Borneo.
#include "datagen/maps/MapDesigns_local.h"
#include "datagen/terrain/SeaTextures.h"

namespace thalvane::datagen {

// Returns a fresh list by value, in ascending order of map number. The using directive stands
// inside the body, so the texture names it brings in stay out of the rest of the namespace. Coasts
// and ports are separate numbers that nothing here ties together, so a change to an outline means
// checking the ports beside it. On map 360 the shore runs from {5.5, 15} to {6.5, 19}, which puts
// it at x 6 on row 17; port {7, 17} is one unit to the east of it, on the sea side.
std::vector<MapDesign> malayan_designs() {
  using namespace sea_textures;
  // The braced list is copied into the vector, so MapDesign has to stay copyable. On 362 the
  // strait between Malaya and Sumatra is no shape of its own but the gap left between two land
  // outlines: at x 7 the Malayan shore is at y 12 and the Sumatran one at y 19, which leaves 7
  // units of water. Moving either outline narrows or closes it. The last argument of land can be
  // left out, as most outlines on 362 do, while Borneo passes 1.4. That map also lists seven ports
  // with named_ports at 4, so the two counts need not match.
  return {
    // the Malay coast
    {
      .number = 360,
      .geography = "The Malay coast along the west edge, widening to the south, with Singora, Kota Bharu and Kuala "
        "Lumpur on its shore and Singapore at its southern tip; the South China Sea to the east",
      .shapes = {
        land({{0, 0}, {5, 0}, {5.5, 5}, {4.8, 8}, {5.8, 11}, {5.5, 15}, {6.5, 19}, {6, 22}, {7, 24.5},
              {9, 26.5}, {10, 28.2}, {8.5, 29}, {6, 28.5}, {5, 30}, {0, 30}}, 3, 1.3),
        isle(8.5, 30, 1.5, 0.8, 1),
        isle(13, 23, 1.2, 1.5, 2),
        isle(28, 14, 1.6, 1.2, 1),
        isle(31, 8, 1.1, 1.1, 1),
      },
      .ports = {{8, 27}, {7, 17}, {6, 4}, {6, 9}},
      .homes = {{3, 16, 22}, {4, 16, 2}},
      .zones = {{5, 2, 12}, {15, 2, 12}, {25, 2, 12}, {5, 17, 12}, {15, 17, 12}, {25, 17, 12}},
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kReef, kWreck, kFishingFleet, kCoastalFort},
      .named_ports = 4,
    },
    // the South China Sea off Malaya
    {
      .number = 361,
      .geography = "The South China Sea off Malaya: the Malay coast along the west edge from Kota Bharu down to "
        "Singapore, the coast of Indochina with Saigon in the north-east corner, the Anambas islands between",
      .shapes = {
        land({{0, 0}, {4, 0}, {5, 7}, {4, 11}, {4.5, 16}, {3.5, 20}, {4, 24}, {5, 29}, {4.5, 33}, {6.5, 38},
              {5.5, 42}, {0, 42}}, 3, 1.3),
        land({{36, 0}, {30, 0}, {31.5, 3.5}, {33, 8}, {32.5, 13}, {36, 16}}, 2),
        isle(20, 24, 2, 1.5, 1),
        isle(24.5, 19.5, 1.5, 1.3, 1),
      },
      .ports = {{6, 39}, {5, 24}, {31, 4}, {6, 8}},
      .homes = {{3, 12, 34}, {4, 26, 8}},
      .zones = {{7, 3, 12}, {19, 3, 12}, {7, 16, 12}, {19, 16, 12}, {7, 29, 12}, {19, 29, 12}},
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kWreck, kFishingFleet, kReef, kCoastalFort},
      .named_ports = 4,
    },
    // the Java Sea
    {
      .number = 362,
      .geography = "Malaya in the north-west with Singapore at its tip, Sumatra down the west, Java along the "
        "south, Borneo in the east, the Java Sea between",
      .shapes = {
        land({{0, 0}, {14, 0}, {13, 4}, {11, 8}, {13, 12}, {14.5, 15}, {12, 16}, {7, 12}, {3, 9}, {0, 9}}, 2),
        land({{0, 14}, {4, 16}, {10, 22}, {13, 28}, {16, 34}, {19, 41}, {17, 45}, {12, 42}, {6, 34},
              {0, 28}}, 3),
        land({{14, 48.5}, {24, 49}, {34, 51}, {44, 52}, {54, 53}, {60, 53.5}, {60, 60}, {14, 60}, {12, 55}}, 3),
        land({{60, 4}, {48, 8}, {44, 13}, {43, 20}, {45, 26}, {46, 32}, {51, 35}, {54, 30}, {52.5, 24},
              {54, 18}, {60, 16}}, 2, 1.4),
        isle(27, 34, 1.8, 1.2, 1),
        isle(32, 38, 1.2, 1, 1),
        isle(18, 22, 1.2, 1.2, 1),
      },
      .ports = {{14, 16}, {6, 6}, {20, 50}, {14, 3}, {10, 32}, {52, 22}, {40, 54}},
      .homes = {{1, 30, 24}, {3, 22, 24}, {4, 44, 6}},
      .zones = {{15, 1, 18}, {25, 8, 18}, {19, 19, 18}, {21, 32, 18}, {36, 34, 18}, {40, 38, 18}, {1, 42, 18},
                {26, 1, 18}, {4, 17, 18}},
      .sea_objects = {kLighthouse, kBuoy, kRock, kSandbank, kWreck, kFishingFleet, kReef, kCoastalFort},
      .named_ports = 4,
    },
  };
}

}  // namespace thalvane::datagen
