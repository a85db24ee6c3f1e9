// The historical pictures of the picture screen, one per picture code,
// each painted for the missions that show it: what the side letter says
// about the nation, and what the missions are about.
#include "datagen/pictures/Pictures.h"
#include "datagen/pictures/SceneTable_local.h"

namespace thalvane::datagen::scene {
namespace {

using namespace table;

// Turns one row of the tables below into a finished picture entry, so that a row states nothing
// but its code and its scene. The name becomes the file's base name: "U100" gives BMP/1/U100.JPG.
// It must be a real, non-null string, since it is appended as it stands, and it must be unique
// across all four tables, because two equal names would give two entries with one path and nothing
// here checks for that. The picture size and format are set here for every row, so a change to
// either reaches all the pictures at once.
ScenePicture code(const char* name, SceneSpec scene) {
  // The path starts from a std::string because two plain character pointers cannot be joined with
  // +. The extension and the jpeg format are two separate statements of the same fact, so change
  // them together. The braces fill the members by position: first the file with its path, width,
  // height and format, then the scene, then an empty initializer for the last member, which no row
  // of the tables can set. The scene arrives by value and is moved on, which spares a second copy
  // of its lists.
  return {{std::string("BMP/1/") + name + ".JPG", kMissionPictureWidth, kMissionPictureHeight, PictureFormat::jpeg}, std::move(scene), {}};
}

// Builds the twenty pictures with the letter U afresh on each call; mission_pictures() is the only
// caller and keeps the result. The codes run from U100 to U124 but skip 104, 107, 109, 114 and
// 115, so a code's number is no index into the list: U105 stands at index 4 and U124 at index 19.
// The letter does not limit whose ships appear either: U108 shows only DE and GB ships, and U119
// only JP ones.
std::vector<ScenePicture> american() {
  // Every row in the four tables has the same order: the group that starts with L::, a group of
  // three numbers, then the lists of G::, K::, A:: and E:: entries, then a tone and its number.
  // All of it goes by position, so an empty list must still be written as {}. In U101 the first {}
  // stands for no G:: entries and the second, after the ships, for no A:: entries; without them
  // the later lists would move on to the wrong members.
  return {
      code("U100", {{L::tropical, 0.2f, 0.15f, 0, 0.45f, 1, 0.5f}, {0.52f, 0.35f, 0.4f},  // an island under bombardment
                    {{G::volcano, 0.5f, 0.95f, 0.26f, 0, 0.35f, false, true}, {G::island, 0.02f, 0.4f, 0.05f, 0, 0.5f, false, false}},
                    {{K::battleship, US, 0.3f, 0.7f, 0.53f, false, SM | F}, {K::heavy_cruiser, US, 0.8f, 0.6f, 0.2f, true, S | F}},
                    {{A::dive_bomber, 0.6f, 0.16f, 0.035f, 200, 0.5f, 5, 1.6f, false}},
                    {{E::explosion, 0.66f, 0.47f, 0.02f, 0, 1}, {E::explosion, 0.8f, 0.46f, 0.015f, 0, 1}}, kSepia, 0.5f}),
      code("U101", {{L::day, 0.75f, 0.18f, 0, 0.55f, 1.2f, 0.5f}, {0.55f, 0.45f, 0.45f}, {},  // the battle line
                    {{K::battleship, US, 0.42f, 0.72f, 0.55f, false, SM | F}, {K::battleship, US, 0.82f, 0.61f, 0.24f, false, SM | F},
                     {K::heavy_cruiser, US, 0.12f, 0.58f, 0.14f, false, SM}},
                    {}, {{E::splash, 0.62f, 0.6f, 0.012f, 0, 1}, {E::splash, 0.95f, 0.66f, 0.015f, 0, 1}}, kSepia, 0.5f}),
      code("U102", {{L::moonlit, 0.22f, 0.2f, 0.02f, 0.35f, 1, 0.6f}, {0.56f, 0.3f, 0.6f},  // a night action off an island
                    {{G::hills, 0, 0.42f, 0.13f, 0, 0.35f, false, false}, {G::island, 0.66f, 1, 0.05f, 0, 0.3f, false, false}},
                    {{K::heavy_cruiser, US, 0.38f, 0.72f, 0.46f, false, S | F | R}, {K::destroyer, JP, 0.78f, 0.61f, 0.14f, true, B}},
                    {}, {{E::flash, 0.56f, 0.56f, 0.04f, 0, 1}, {E::star_shell, 0.62f, 0.22f, 0.012f, 0, 1}}, kBlueGrey, 0.4f}),
      code("U103", {{L::dawn, 0.15f, 0.42f, 0.025f, 0.45f, 1, 0.8f}, {0.6f, 0.3f, 0.6f}, {},  // a carrier launching at dawn
                    {{K::carrier, US, 0.45f, 0.75f, 0.67f, false, SM | P}, {K::destroyer, US, 0.86f, 0.64f, 0.12f, true, S}},
                    {{A::fighter, 0.72f, 0.38f, 0.04f, -12, 0.35f, 3, 1.6f, false}, {A::fighter, 0.3f, 0.2f, 0.028f, -5, 0.4f, 5, 1.5f, false}},
                    {}, kWarm, 0.5f}),
      code("U105", {{L::overcast, 0.6f, 0.2f, 0, 0.75f, 1, 0.2f}, {0.55f, 0.55f, 0.2f}, {},  // a convoy under air attack
                    {{K::freighter, NO, 0.2f, 0.62f, 0.2f, false, SM}, {K::freighter, NO, 0.52f, 0.6f, 0.17f, false, SM},
                     {K::tanker, NO, 0.82f, 0.63f, 0.22f, true, B}, {K::destroyer, US, 0.42f, 0.8f, 0.38f, false, SM | F}},
                    {{A::bomber, 0.3f, 0.14f, 0.06f, 10, 0.5f, 3, 1.5f, false}, {A::bomber, 0.72f, 0.3f, 0.05f, 20, 0.5f, 1, 1.5f, true}},
                    {{E::flak, 0.52f, 0.17f, 0.07f, 0, 3}, {E::splash, 0.64f, 0.64f, 0.014f, 0, 1}}, kBlueGrey, 0.5f}),
      code("U106", {{L::tropical, 0.8f, 0.15f, 0, 0.4f, 1.3f, 0.5f}, {0.58f, 0.5f, 0.5f}, {},  // a fast carrier force
                    {{K::carrier, US, 0.3f, 0.64f, 0.41f, false, SM | P}, {K::carrier, US, 0.74f, 0.6f, 0.2f, false, SM | P},
                     {K::destroyer, US, 0.62f, 0.82f, 0.38f, false, SM}},
                    {{A::fighter, 0.5f, 0.22f, 0.025f, 5, 0.4f, 3, 1.6f, false}}, {}, kLightSepia, 0.5f}),
      code("U108", {{L::haze, 0.3f, 0.2f, 0, 0.5f, 1, 0.4f}, {0.55f, 0.45f, 0.3f}, {},  // capital ships in the North Sea haze
                    {{K::battleship, DE, 0.32f, 0.72f, 0.53f, false, SM | F}, {K::battleship, GB, 0.82f, 0.575f, 0.18f, true, SM | F}},
                    {}, {{E::splash, 0.58f, 0.7f, 0.016f, 0, 1}, {E::splash, 0.12f, 0.69f, 0.014f, 0, 1}, {E::splash, 0.74f, 0.58f, 0.008f, 0, 1}},
                    kSepia, 0.6f}),
      code("U110", {{L::day, 0.7f, 0.2f, 0, 0.6f, 1, 0.4f}, {0.56f, 0.45f, 0.4f}, {},  // a destroyer squadron at sea
                    {{K::destroyer, US, 0.32f, 0.72f, 0.38f, false, SM}, {K::destroyer, US, 0.64f, 0.63f, 0.2f, false, SM},
                     {K::destroyer, US, 0.86f, 0.59f, 0.12f, false, SM}},
                    {}, {}, kSepia, 0.5f}),
      code("U111", {{L::day, 0.5f, 0.1f, 0, 0.4f, 1, 0.4f}, {0.7f, 0.3f, 0.3f}, {{G::flat, 0.6f, 1, 0.02f, 0, 0.5f, false, true}},  // air supremacy
                    {{K::battleship, US, 0.3f, 0.76f, 0.31f, false, SM}, {K::heavy_cruiser, US, 0.7f, 0.73f, 0.18f, false, SM}},
                    {{A::heavy_bomber, 0.28f, 0.14f, 0.05f, 8, 0.45f, 7, 1.4f, false}, {A::fighter, 0.72f, 0.3f, 0.03f, -15, 0.4f, 5, 1.6f, false},
                     {A::fighter, 0.5f, 0.46f, 0.025f, 15, 0.4f, 3, 1.6f, false}},
                    {}, kSepia, 0.5f}),
      code("U112", {{L::arctic, 0.7f, 0.35f, 0, 0.6f, 1, 0.4f}, {0.56f, 0.55f, 0.3f}, {},  // hunting frigates in the northern strait
                    {{K::destroyer, US, 0.4f, 0.73f, 0.4f, false, SM | F}, {K::corvette, DE, 0.8f, 0.6f, 0.1f, true, S | B}},
                    {}, {{E::splash, 0.74f, 0.605f, 0.01f, 0, 1}, {E::splash, 0.88f, 0.6f, 0.008f, 0, 1}}, kCold, 0.5f}),
      code("U113", {{L::dusk, 0.8f, 0.5f, 0.02f, 0.45f, 1, 0.8f}, {0.56f, 0.4f, 0.7f}, {},  // two battleships at dusk
                    {{K::battleship, US, 0.36f, 0.72f, 0.53f, false, S | F}, {K::battleship, US, 0.78f, 0.61f, 0.22f, false, S | F}},
                    {}, {{E::flash, 0.96f, 0.56f, 0.03f, 0, 1}}, kWarm, 0.5f}),
      code("U116", {{L::haze, 0.75f, 0.18f, 0, 0.3f, 1, 0.5f}, {0.56f, 0.3f, 0.4f},  // escort carriers off a southern coast
                    {{G::hills, 0.4f, 1, 0.13f, 0, 0.55f, false, false}, {G::town, 0.55f, 0.85f, 0.05f, 0, 0.45f, false, false}},
                    {{K::escort_carrier, US, 0.3f, 0.7f, 0.41f, false, SM | P}, {K::destroyer, US, 0.76f, 0.74f, 0.16f, true, S}},
                    {{A::fighter, 0.56f, 0.25f, 0.03f, 190, 0.4f, 4, 1.6f, false}}, {}, kWarm, 0.5f}),
      code("U117", {{L::haze, 0.3f, 0.2f, 0, 0.35f, 1, 0.4f}, {0.55f, 0.3f, 0.3f},  // cruisers shelling a coast
                    {{G::hills, 0, 0.6f, 0.15f, 0, 0.45f, false, false}, {G::town, 0.1f, 0.45f, 0.05f, 0, 0.4f, false, true}},
                    {{K::heavy_cruiser, US, 0.55f, 0.72f, 0.5f, true, SM | F}, {K::destroyer, US, 0.88f, 0.64f, 0.13f, true, S}},
                    {}, {{E::explosion, 0.22f, 0.52f, 0.018f, 0, 1}, {E::explosion, 0.36f, 0.53f, 0.014f, 0, 1}}, kSepia, 0.5f}),
      code("U118", {{L::day, 0.25f, 0.2f, 0, 0.6f, 1.2f, 0.4f}, {0.57f, 0.45f, 0.4f},  // a convoy passing the islands
                    {{G::volcano, 0.6f, 0.92f, 0.13f, 0, 0.7f, false, false}},
                    {{K::freighter, NO, 0.24f, 0.64f, 0.22f, false, SM}, {K::freighter, NO, 0.52f, 0.61f, 0.15f, false, SM},
                     {K::freighter, NO, 0.78f, 0.595f, 0.11f, false, SM}, {K::destroyer, US, 0.6f, 0.82f, 0.36f, true, S}},
                    {}, {}, kSepia, 0.5f}),
      code("U119", {{L::moonlit, 0.5f, 0.18f, 0.022f, 0.3f, 1, 0.7f}, {0.58f, 0.15f, 0.7f},  // a strait at night
                    {{G::hills, 0, 0.36f, 0.2f, 0.01f, 0.25f, false, false}, {G::hills, 0.64f, 1, 0.18f, 0.01f, 0.25f, false, false}},
                    {{K::battleship, JP, 0.5f, 0.66f, 0.36f, false, S}, {K::heavy_cruiser, JP, 0.24f, 0.62f, 0.15f, false, S},
                     {K::destroyer, JP, 0.72f, 0.63f, 0.1f, false, S}},
                    {}, {}, kBlueGrey, 0.4f}),
      code("U120", {{L::night, 0.5f, 0.2f, 0, 0.2f, 1, 0.2f}, {0.58f, 0.35f, 0.3f}, {},  // torpedo boats at night
                    {{K::torpedo_boat, US, 0.3f, 0.8f, 0.16f, false, S}, {K::torpedo_boat, US, 0.58f, 0.73f, 0.1f, false, S},
                     {K::torpedo_boat, US, 0.8f, 0.69f, 0.07f, false, S}, {K::light_cruiser, JP, 0.72f, 0.6f, 0.22f, true, B}},
                    {}, {{E::tracer, 0.3f, 0.76f, 0.03f, 60, 3}, {E::star_shell, 0.42f, 0.2f, 0.012f, 0, 1}}, kBlueGrey, 0.4f}),
      code("U121", {{L::tropical, 0.7f, 0.15f, 0, 0.45f, 1, 0.5f}, {0.55f, 0.3f, 0.4f},  // a tropical port
                    {{G::hills, 0.35f, 1, 0.14f, 0, 0.6f, false, false}, {G::port, 0.5f, 1, 0.04f, 0, 0.3f, false, false},
                     {G::island, 0, 0.32f, 0.06f, 0, 0.35f, false, false}},
                    {{K::heavy_cruiser, US, 0.36f, 0.72f, 0.43f, false, SM | F}, {K::torpedo_boat, US, 0.72f, 0.8f, 0.09f, false, S}},
                    {{A::dive_bomber, 0.62f, 0.2f, 0.03f, 200, 0.5f, 3, 1.6f, false}}, {{E::explosion, 0.76f, 0.53f, 0.015f, 0, 1}},
                    kSepia, 0.5f}),
      code("U122", {{L::overcast, 0.5f, 0.2f, 0, 0.8f, 1, 0.2f}, {0.57f, 0.5f, 0.2f}, {},  // the long convoy
                    {{K::freighter, NO, 0.12f, 0.585f, 0.1f, false, SM}, {K::freighter, NO, 0.3f, 0.59f, 0.11f, false, SM},
                     {K::tanker, NO, 0.49f, 0.595f, 0.11f, false, SM}, {K::freighter, NO, 0.67f, 0.59f, 0.11f, false, SM},
                     {K::freighter, NO, 0.85f, 0.585f, 0.1f, false, SM}, {K::destroyer, US, 0.36f, 0.82f, 0.38f, false, SM}},
                    {}, {}, kBlueGrey, 0.55f}),
      code("U123", {{L::dusk, 0.2f, 0.5f, 0.018f, 0.4f, 1, 0.8f}, {0.56f, 0.35f, 0.6f}, {},  // a submarine and its prey
                    {{K::submarine, US, 0.4f, 0.75f, 0.41f, false, S}, {K::freighter, NO, 0.78f, 0.6f, 0.2f, true, B | D}},
                    {}, {}, kWarm, 0.5f}),
      code("U124", {{L::day, 0.7f, 0.15f, 0, 0.5f, 1, 0.4f}, {0.56f, 0.4f, 0.3f}, {},  // a carrier battle
                    {{K::carrier, US, 0.45f, 0.7f, 0.55f, false, S | B | P}, {K::destroyer, US, 0.86f, 0.63f, 0.12f, true, S | F}},
                    {{A::dive_bomber, 0.64f, 0.18f, 0.03f, 120, 0.75f, 2, 2.f, false}, {A::dive_bomber, 0.2f, 0.35f, 0.03f, 20, 0.5f, 1, 2.f, true}},
                    {{E::flak, 0.55f, 0.25f, 0.08f, 0, 3}, {E::splash, 0.24f, 0.72f, 0.015f, 0, 1}}, kSepia, 0.5f}),
  };
}

// Builds the fifteen pictures with the letter G. The codes run from G101 to G110 and go on from
// G112 to G116, so up to G110 the index is the code less 101, and after the gap it is one less
// than that: G110 stands at index 9, G112 at 10 and G116 at 14. In the joined list they follow the
// twenty American pictures and take the indices 20 to 34. G114 belongs here by its letter although
// its two ships are JP and GB.
std::vector<ScenePicture> german() {
  // Two patterns hold in all four tables and are worth keeping in a new row. The second number of
  // a ship is greater than the first number of the scene's three-number group, if only just: in
  // G105 the freighter has 0.58 against 0.57. And among ships of one kind in a row, the second and
  // third numbers rise and fall together: the two destroyers of G101 go from 0.72 and 0.24 to 0.64
  // and 0.12. A ship placed against either pattern would be the first of its sort here.
  return {
      code("G101", {{L::arctic, 0.5f, 0.25f, 0, 0.5f, 1, 0.4f}, {0.6f, 0.15f, 0.3f},  // destroyers in a fjord
                    {{G::mountains, 0.2f, 0.8f, 0.2f, 0, 0.6f, true, false}, {G::fjord, 0, 0.36f, 0.42f, 0.02f, 0.1f, true, false},
                     {G::fjord, 0.62f, 1, 0.36f, 0.02f, 0.15f, true, false}, {G::town, 0.56f, 0.76f, 0.03f, 0.005f, 0.35f, false, false}},
                    {{K::destroyer, DE, 0.45f, 0.72f, 0.24f, true, SM}, {K::destroyer, DE, 0.6f, 0.64f, 0.12f, true, S}},
                    {}, {}, kBlueGrey, 0.5f}),
      code("G102", {{L::dusk, 0.75f, 0.48f, 0.02f, 0.45f, 1.2f, 0.8f}, {0.56f, 0.55f, 0.6f}, {},  // a raider at speed
                    {{K::heavy_cruiser, DE, 0.45f, 0.74f, 0.62f, false, SM}}, {}, {}, kSepia, 0.5f}),
      code("G103", {{L::storm, 0.5f, 0.2f, 0, 0.85f, 1, 0.1f}, {0.55f, 0.8f, 0.1f}, {},  // the battleship meets the battlecruiser in a storm
                    {{K::battleship, DE, 0.36f, 0.72f, 0.52f, false, SM | F}, {K::battlecruiser, GB, 0.8f, 0.59f, 0.22f, true, B | F}},
                    {}, {{E::splash, 0.7f, 0.6f, 0.012f, 0, 1}, {E::splash, 0.14f, 0.7f, 0.018f, 0, 1}}, kBlueGrey, 0.5f}),
      code("G104", {{L::haze, 0.7f, 0.2f, 0, 0.45f, 1, 0.5f}, {0.55f, 0.4f, 0.4f}, {},  // the battleship against cruisers
                    {{K::battleship, DE, 0.35f, 0.73f, 0.55f, false, SM | F}, {K::heavy_cruiser, GB, 0.78f, 0.58f, 0.14f, true, SM | F},
                     {K::light_cruiser, GB, 0.92f, 0.575f, 0.09f, true, S}},
                    {}, {{E::splash, 0.72f, 0.585f, 0.01f, 0, 1}, {E::splash, 0.86f, 0.58f, 0.008f, 0, 1}}, kSepia, 0.6f}),
      code("G105", {{L::night, 0.5f, 0.2f, 0, 0.3f, 1, 0.2f}, {0.57f, 0.35f, 0.3f}, {},  // a U-boat before a burning convoy
                    {{K::submarine, DE, 0.36f, 0.75f, 0.43f, false, S}, {K::tanker, NO, 0.76f, 0.585f, 0.24f, true, B | D},
                     {K::freighter, NO, 0.52f, 0.58f, 0.1f, false, S}},
                    {}, {}, kBlueGrey, 0.4f}),
      code("G106", {{L::dusk, 0.2f, 0.45f, 0.02f, 0.5f, 1, 0.7f}, {0.56f, 0.45f, 0.6f}, {},  // torpedo biplanes against a battleship
                    {{K::battleship, DE, 0.42f, 0.69f, 0.55f, false, SM | F}},
                    {{A::biplane, 0.82f, 0.63f, 0.035f, 190, 0.22f, 3, 1.8f, false}},
                    {{E::flak, 0.62f, 0.35f, 0.06f, 0, 2}, {E::tracer, 0.55f, 0.6f, 0.03f, 70, 3}}, kSepia, 0.5f}),
      code("G107", {{L::arctic, 0.4f, 0.4f, 0.015f, 0.6f, 1, 0.5f}, {0.58f, 0.45f, 0.4f}, {},  // an arctic convoy attacked
                    {{K::freighter, NO, 0.3f, 0.64f, 0.2f, false, SM}, {K::freighter, NO, 0.66f, 0.61f, 0.14f, false, B}},
                    {{A::bomber, 0.56f, 0.18f, 0.055f, 200, 0.45f, 3, 1.6f, false}},
                    {{E::flak, 0.52f, 0.2f, 0.06f, 0, 2}, {E::splash, 0.44f, 0.66f, 0.014f, 0, 1}}, kCold, 0.5f}),
      code("G108", {{L::overcast, 0.5f, 0.2f, 0, 0.65f, 1, 0.2f}, {0.56f, 0.45f, 0.2f}, {},  // the battleship with her destroyers
                    {{K::battleship, DE, 0.5f, 0.7f, 0.6f, true, SM}, {K::destroyer, DE, 0.14f, 0.62f, 0.12f, true, SM},
                     {K::destroyer, DE, 0.86f, 0.8f, 0.2f, true, S}},
                    {}, {}, kBlueGrey, 0.5f}),
      code("G109", {{L::arctic, 0.6f, 0.3f, 0, 0.4f, 1, 0.5f}, {0.6f, 0.08f, 0.4f},  // at anchor in a fjord
                    {{G::mountains, 0.3f, 1, 0.22f, 0, 0.55f, true, false}, {G::fjord, 0, 0.45f, 0.46f, 0.02f, 0.05f, true, false}},
                    {{K::battleship, DE, 0.62f, 0.68f, 0.5f, true, 0}, {K::destroyer, DE, 0.9f, 0.63f, 0.1f, true, 0}},
                    {}, {}, kSepia, 0.5f}),
      code("G110", {{L::night, 0.5f, 0.2f, 0, 0.3f, 1, 0.2f}, {0.56f, 0.3f, 0.3f},  // searchlights from the coast
                    {{G::cliffs, 0.55f, 1, 0.2f, 0.04f, 0.1f, false, false}},
                    {{K::light_cruiser, DE, 0.3f, 0.72f, 0.36f, false, S | F}},
                    {}, {{E::searchlight, 0.74f, 0.5f, 0.05f, -35, 1}, {E::searchlight, 0.9f, 0.52f, 0.05f, -55, 1},
                         {E::flash, 0.16f, 0.56f, 0.04f, 0, 1}}, kBlueGrey, 0.4f}),
      code("G112", {{L::haze, 0.6f, 0.2f, 0, 0.4f, 1, 0.4f}, {0.55f, 0.25f, 0.4f},  // the Baltic coast
                    {{G::flat, 0, 0.62f, 0.03f, 0, 0.45f, false, false}, {G::port, 0.08f, 0.42f, 0.035f, 0, 0.4f, false, false}},
                    {{K::light_cruiser, DE, 0.56f, 0.71f, 0.46f, true, SM}, {K::torpedo_boat, DE, 0.86f, 0.76f, 0.08f, true, S}},
                    {}, {}, kSepia, 0.5f}),
      code("G113", {{L::storm, 0.5f, 0.2f, 0, 0.9f, 0.8f, 0.1f}, {0.55f, 0.95f, 0.1f}, {},  // breaking out in a storm
                    {{K::battleship, DE, 0.45f, 0.71f, 0.6f, false, SM}, {K::battlecruiser, DE, 0.86f, 0.6f, 0.18f, false, S}},
                    {}, {{E::splash, 0.72f, 0.7f, 0.025f, 0, 1}}, kBlueGrey, 0.5f}),
      code("G114", {{L::sunset, 0.3f, 0.5f, 0.025f, 0.4f, 1, 0.8f}, {0.56f, 0.3f, 0.7f},  // a battle in the island seas
                    {{G::volcano, 0.6f, 0.95f, 0.22f, 0, 0.5f, false, false}, {G::island, 0, 0.3f, 0.05f, 0, 0.4f, false, false}},
                    {{K::heavy_cruiser, JP, 0.3f, 0.68f, 0.43f, false, S | F}, {K::light_cruiser, GB, 0.76f, 0.6f, 0.2f, true, B}},
                    {}, {{E::splash, 0.68f, 0.61f, 0.012f, 0, 1}}, kWarm, 0.5f}),
      code("G115", {{L::overcast, 0.5f, 0.2f, 0, 0.85f, 0.8f, 0.2f}, {0.56f, 0.45f, 0.2f},  // the dash up the Channel
                    {{G::cliffs, 0, 0.45f, 0.06f, 0, 0.55f, false, false}},
                    {{K::battleship, DE, 0.46f, 0.71f, 0.5f, false, SM | F}, {K::torpedo_boat, DE, 0.82f, 0.77f, 0.08f, false, S}},
                    {{A::torpedo_bomber, 0.72f, 0.24f, 0.04f, 180, 0.4f, 3, 1.6f, false}},
                    {{E::flak, 0.68f, 0.22f, 0.06f, 0, 2}}, kBlueGrey, 0.5f}),
      code("G116", {{L::dawn, 0.78f, 0.5f, 0.02f, 0.4f, 1, 0.7f}, {0.56f, 0.4f, 0.6f}, {},  // a U-boat at dawn
                    {{K::submarine, DE, 0.4f, 0.72f, 0.46f, true, S}, {K::freighter, NO, 0.8f, 0.58f, 0.1f, true, SM}},
                    {}, {}, kSepia, 0.5f}),
  };
}

// Builds the twelve pictures whose codes start with E, although the ships in them are marked GB;
// the letter is part of the file name, so it cannot be changed to match the nation without
// renaming the picture. This is the one table without a gap: E101 to E112 stand at indices 0 to
// 11, so E107 is at index 6. In the joined list they come after twenty American and fifteen German
// pictures, which puts E101 at index 35 and E112 at 46.
std::vector<ScenePicture> british() {
  // E101 is the one row of all the tables that has no ships: the {} after its port is the empty
  // list of K:: entries, and the bombers and searchlights follow in their own lists. Code that
  // goes through the scenes must therefore not count on a first ship. The last value of a ship is
  // a set of flags joined with |, and 0, as for the freighters in E103 and E112, sets none of
  // them; it must still be written, to keep the rows alike.
  return {
      code("E101", {{L::night, 0.5f, 0.2f, 0, 0.2f, 1, 0.2f}, {0.6f, 0.2f, 0.2f},  // bombers over a harbour at night
                    {{G::port, 0.15f, 0.85f, 0.04f, 0, 0.4f, false, true}},
                    {}, {{A::heavy_bomber, 0.45f, 0.2f, 0.06f, -10, 0.5f, 5, 1.4f, false}},
                    {{E::searchlight, 0.3f, 0.59f, 0.06f, 20, 1}, {E::searchlight, 0.55f, 0.59f, 0.06f, -12, 1},
                     {E::searchlight, 0.72f, 0.59f, 0.06f, 30, 1}, {E::flak, 0.5f, 0.28f, 0.08f, 0, 3}}, kBlueGrey, 0.4f}),
      code("E102", {{L::haze, 0.7f, 0.15f, 0, 0.2f, 1, 0.5f}, {0.56f, 0.25f, 0.5f},  // destroyers by a white island town
                    {{G::hills, 0.35f, 1, 0.16f, 0, 0.25f, false, false}, {G::town, 0.48f, 0.86f, 0.07f, 0, 0.2f, false, false}},
                    {{K::destroyer, GB, 0.3f, 0.72f, 0.36f, false, SM}, {K::destroyer, GB, 0.12f, 0.64f, 0.14f, false, S}},
                    {}, {}, kLightSepia, 0.5f}),
      code("E103", {{L::overcast, 0.5f, 0.2f, 0, 0.7f, 1, 0.2f}, {0.56f, 0.35f, 0.2f},  // the invasion fleet
                    {{G::flat, 0, 1, 0.035f, 0, 0.45f, false, true}},
                    {{K::landing_craft, NO, 0.2f, 0.82f, 0.08f, false, S}, {K::landing_craft, NO, 0.36f, 0.76f, 0.06f, false, S},
                     {K::landing_craft, NO, 0.52f, 0.79f, 0.07f, false, S}, {K::landing_craft, NO, 0.66f, 0.73f, 0.05f, false, S},
                     {K::battleship, GB, 0.78f, 0.63f, 0.34f, true, F | M}, {K::freighter, NO, 0.3f, 0.6f, 0.1f, false, 0}},
                    {}, {{E::balloon, 0.08f, 0.36f, 0.02f, 0, 5}}, kBlueGrey, 0.5f}),
      code("E104", {{L::tropical, 0.3f, 0.15f, 0, 0.45f, 1, 0.5f}, {0.56f, 0.4f, 0.4f}, {},  // a battleship under air attack
                    {{K::battleship, GB, 0.45f, 0.69f, 0.54f, false, SM | F}, {K::battlecruiser, GB, 0.86f, 0.6f, 0.2f, false, S | F}},
                    {{A::torpedo_bomber, 0.18f, 0.6f, 0.035f, 8, 0.22f, 3, 1.8f, false}, {A::bomber, 0.7f, 0.15f, 0.045f, 190, 0.45f, 5, 1.5f, false}},
                    {{E::flak, 0.66f, 0.2f, 0.07f, 0, 2}, {E::splash, 0.3f, 0.7f, 0.014f, 0, 1}}, kSepia, 0.5f}),
      code("E105", {{L::storm, 0.5f, 0.2f, 0, 0.85f, 1, 0.1f}, {0.56f, 0.9f, 0.1f}, {},  // a corvette in the Atlantic
                    {{K::corvette, GB, 0.45f, 0.72f, 0.48f, false, SM}, {K::freighter, NO, 0.8f, 0.585f, 0.1f, false, S},
                     {K::freighter, NO, 0.92f, 0.58f, 0.08f, false, S}},
                    {}, {{E::splash, 0.66f, 0.7f, 0.02f, 0, 1}}, kBlueGrey, 0.5f}),
      code("E106", {{L::overcast, 0.4f, 0.2f, 0, 0.6f, 1, 0.3f}, {0.56f, 0.35f, 0.3f},  // the home fleet
                    {{G::hills, 0, 1, 0.07f, 0, 0.55f, false, false}},
                    {{K::battleship, GB, 0.35f, 0.71f, 0.5f, false, SM}, {K::battleship, GB, 0.74f, 0.62f, 0.3f, false, SM},
                     {K::destroyer, GB, 0.9f, 0.75f, 0.12f, false, S}},
                    {}, {}, kSepia, 0.5f}),
      code("E107", {{L::night, 0.5f, 0.2f, 0, 0.2f, 1, 0.2f}, {0.57f, 0.35f, 0.3f}, {},  // star shells over a night action
                    {{K::light_cruiser, GB, 0.4f, 0.73f, 0.48f, false, S | F | R}, {K::destroyer, DE, 0.78f, 0.6f, 0.14f, true, B}},
                    {}, {{E::star_shell, 0.3f, 0.18f, 0.012f, 0, 1}, {E::star_shell, 0.7f, 0.24f, 0.01f, 0, 1}}, kBlueGrey, 0.4f}),
      code("E108", {{L::arctic, 0.7f, 0.48f, 0.018f, 0.55f, 1, 0.6f}, {0.57f, 0.4f, 0.5f},  // a convoy to the north
                    {{G::mountains, 0, 0.5f, 0.1f, 0, 0.7f, true, false}},
                    {{K::freighter, NO, 0.25f, 0.63f, 0.2f, false, SM}, {K::freighter, NO, 0.55f, 0.605f, 0.15f, false, SM},
                     {K::freighter, NO, 0.84f, 0.6f, 0.12f, false, SM}, {K::destroyer, GB, 0.6f, 0.82f, 0.34f, true, S}},
                    {}, {}, kCold, 0.5f}),
      code("E109", {{L::overcast, 0.6f, 0.2f, 0, 0.8f, 1, 0.2f}, {0.56f, 0.75f, 0.2f}, {},  // the chase's end
                    {{K::battleship, GB, 0.3f, 0.73f, 0.5f, false, SM | F}, {K::battleship, DE, 0.78f, 0.6f, 0.22f, true, B | F}},
                    {}, {{E::splash, 0.7f, 0.61f, 0.012f, 0, 1}, {E::splash, 0.88f, 0.605f, 0.01f, 0, 1}}, kBlueGrey, 0.5f}),
      code("E110", {{L::overcast, 0.5f, 0.2f, 0, 0.6f, 1, 0.3f}, {0.56f, 0.45f, 0.3f}, {},  // biplanes leaving a carrier
                    {{K::carrier, GB, 0.42f, 0.71f, 0.55f, false, SM | P}},
                    {{A::biplane, 0.74f, 0.46f, 0.04f, -10, 0.3f, 1, 1.6f, false}, {A::biplane, 0.86f, 0.32f, 0.034f, -14, 0.3f, 2, 1.8f, false}},
                    {}, kBlueGrey, 0.5f}),
      code("E111", {{L::day, 0.3f, 0.2f, 0, 0.55f, 1, 0.4f}, {0.56f, 0.6f, 0.4f}, {},  // a heavy cruiser at speed
                    {{K::heavy_cruiser, GB, 0.5f, 0.75f, 0.72f, true, SM}}, {}, {}, kSepia, 0.5f}),
      code("E112", {{L::tropical, 0.75f, 0.18f, 0, 0.4f, 1, 0.5f}, {0.56f, 0.25f, 0.4f},  // a harbour in the islands
                    {{G::hills, 0.3f, 1, 0.13f, 0, 0.55f, false, false}, {G::port, 0.5f, 0.92f, 0.04f, 0, 0.3f, false, false},
                     {G::island, 0, 0.5f, 0.08f, 0.02f, 0.15f, false, false}},
                    {{K::light_cruiser, GB, 0.62f, 0.73f, 0.36f, true, S}, {K::freighter, NO, 0.34f, 0.62f, 0.13f, false, 0}},
                    {}, {}, kWarm, 0.5f}),
  };
}

// Builds the seven pictures with the letter J, the shortest of the tables and the last in the
// joined list, at indices 47 to 53. It is also the one with the widest gaps: 102, 104, 107, 110
// and 111 are absent, so J103 stands at index 1 and J112 at index 6. A picture added in code order
// in the middle of any table moves all those behind it, also in the tables that follow, so a
// picture should be found by its path and not by a fixed index.
std::vector<ScenePicture> japanese() {
  // J112 shows how little a row needs: one L:: group, the three numbers, {} for no G:: entries, a
  // list of a single ship, two more {} for no A:: and no E:: entries, then the tone and its
  // number. Rows lit with L::night or L::moonlit share one ending in every table, kBlueGrey with
  // 0.4, as J106 and J109 do here, and no other row uses 0.4. A new night scene needs the same
  // pair to match the rest of the set.
  return {
      code("J101", {{L::day, 0.3f, 0.2f, 0, 0.45f, 1, 0.4f}, {0.56f, 0.4f, 0.4f},  // the battle fleet
                    {{G::volcano, 0.56f, 0.86f, 0.14f, 0, 0.7f, true, false}},
                    {{K::battleship, JP, 0.36f, 0.71f, 0.54f, false, SM}, {K::battleship, JP, 0.78f, 0.615f, 0.3f, false, SM},
                     {K::destroyer, JP, 0.1f, 0.62f, 0.1f, false, S}},
                    {}, {}, kSepia, 0.5f}),
      code("J103", {{L::dawn, 0.2f, 0.45f, 0.025f, 0.4f, 1, 0.8f}, {0.6f, 0.3f, 0.6f}, {},  // fighters leave the carrier
                    {{K::carrier, JP, 0.45f, 0.74f, 0.62f, false, SM | P}},
                    {{A::fighter, 0.76f, 0.46f, 0.035f, -12, 0.3f, 1, 1.6f, false}, {A::fighter, 0.86f, 0.3f, 0.03f, -15, 0.35f, 3, 1.6f, false}},
                    {}, kWarm, 0.5f}),
      code("J105", {{L::haze, 0.7f, 0.2f, 0, 0.35f, 1, 0.4f}, {0.56f, 0.3f, 0.3f},  // a colonial port attacked
                    {{G::hills, 0, 1, 0.1f, 0, 0.6f, false, false}, {G::port, 0.3f, 0.9f, 0.045f, 0, 0.25f, false, true}},
                    {{K::light_cruiser, GB, 0.62f, 0.61f, 0.16f, true, B}, {K::freighter, NO, 0.2f, 0.66f, 0.18f, false, 0}},
                    {{A::bomber, 0.5f, 0.14f, 0.05f, 10, 0.45f, 7, 1.4f, false}}, {{E::flak, 0.45f, 0.22f, 0.07f, 0, 2}}, kSepia, 0.5f}),
      code("J106", {{L::night, 0.5f, 0.2f, 0, 0.2f, 1, 0.2f}, {0.57f, 0.35f, 0.3f}, {},  // a torpedo attack at night
                    {{K::destroyer, JP, 0.35f, 0.75f, 0.36f, false, S | F}, {K::destroyer, JP, 0.68f, 0.665f, 0.18f, false, S | F}},
                    {}, {{E::explosion, 0.86f, 0.585f, 0.02f, 0, 1}, {E::searchlight, 0.93f, 0.585f, 0.05f, -40, 1}}, kBlueGrey, 0.4f}),
      code("J108", {{L::day, 0.7f, 0.15f, 0, 0.45f, 1, 0.5f}, {0.56f, 0.35f, 0.4f},  // cruisers among volcanic islands
                    {{G::volcano, 0.55f, 0.8f, 0.16f, 0, 0.45f, false, false}, {G::island, 0.75f, 1, 0.05f, 0, 0.4f, false, false}},
                    {{K::heavy_cruiser, JP, 0.36f, 0.71f, 0.5f, false, SM}},
                    {{A::fighter, 0.3f, 0.24f, 0.035f, 15, 0.35f, 3, 1.6f, false}}, {}, kSepia, 0.5f}),
      code("J109", {{L::moonlit, 0.25f, 0.2f, 0.02f, 0.3f, 1, 0.7f}, {0.57f, 0.2f, 0.7f},  // a fast run past a dark island
                    {{G::hills, 0.45f, 1, 0.14f, 0, 0.3f, false, false}},
                    {{K::destroyer, JP, 0.3f, 0.73f, 0.34f, true, S}, {K::destroyer, JP, 0.58f, 0.66f, 0.17f, true, S},
                     {K::destroyer, JP, 0.78f, 0.62f, 0.1f, true, S}},
                    {}, {}, kBlueGrey, 0.4f}),
      code("J112", {{L::storm, 0.5f, 0.2f, 0, 0.8f, 1, 0.2f}, {0.56f, 0.7f, 0.2f}, {},  // the great battleship in a storm
                    {{K::battleship, JP, 0.5f, 0.73f, 0.72f, true, SM | F}}, {}, {}, kSepia, 0.5f}),
  };
}

}  // namespace

// Gives the whole set of 54 pictures as one list, built on the first call and shared by all later
// ones. The order is fixed: 20 American, 15 German, 12 British and 7 Japanese pictures, each group
// in the order of its table. Callers get a reference to a constant list, so they can neither add a
// picture nor change a scene for one another; whoever needs a changed scene has to take a copy of
// it.
const std::vector<ScenePicture>& mission_pictures() {
  // The lambda is called on the spot, so that the list can be filled step by step and still be
  // const. A static local is set up once, when control first comes here, and other threads that
  // arrive meanwhile wait for it. If the building throws, for instance for lack of memory, the
  // list counts as not built and the next call starts again. The four table functions must not
  // call mission_pictures() themselves, since that would enter the same initialization a second
  // time before it is finished.
  static const std::vector<ScenePicture> all = [] {
    // The list grows in a local vector, which may move its entries to new memory while it grows.
    // That does no harm, because no caller can hold a reference to an entry before the finished
    // list is handed out.
    std::vector<ScenePicture> v;
    // The calls in the braces run from left to right, and this alone decides the order of the
    // groups: swapping two of them would shift the indices of their pictures. All four functions
    // must return the same type, or auto could not deduce the list. The four vectors live until
    // the loop ends; part is a copy of one of them, and insert copies its entries once more, which
    // is affordable because it happens once in a run. A further nation needs its table function
    // added here, or its pictures never reach the list.
    for (auto part : {american(), german(), british(), japanese()}) v.insert(v.end(), part.begin(), part.end());
    // The local vector becomes the static list without another copy of its entries: it is either
    // built in place or moved.
    return v;
  }();
  // The list stays alive until the program's static objects are destroyed, and it does not change
  // after it is built. A caller may therefore keep this reference, or a pointer to a single
  // picture, for as long as the program does its normal work. Later calls come straight to this
  // line and build nothing.
  return all;
}

}  // namespace thalvane::datagen::scene
