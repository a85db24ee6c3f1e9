// The 76 catalogue records and the plans of their maps, as data. docs/scenarios.md
// tells the story of every record and what each map file must hold.
#include "world/ScenarioTable.h"

#include <algorithm>
#include <array>

namespace thalvane {
namespace {

// Side 1's goal: mission type, thresholds (major, victory, minor), goal type,
// number to eliminate, escort port, turn limit.
struct Goal {
  // A row may stop after the thresholds, as {1, {7, 8, 9}} does; the defaults then leave goal
  // type, count, port and turns at 0.
  std::uint8_t type = 0;
  // The direction depends on the type. For types 1, 3 and 5 the numbers rise from major to minor
  // victory, as in 8, 10, 13. For types 2, 4 and 6 they fall or stay level, as in 6, 5, 4 or 2, 1,
  // 1.
  std::array<std::uint8_t, 3> thresholds{};
  // All four are bytes filled by position, so two swapped values still compile. {4, {5, 4, 3}, 3,
  // 0, 2, 16} reads as goal type 3, no count, escort port 2 and 16 turns.
  std::uint8_t goal_type = 0, goal_count = 0, port = 0, turns = 0;
};

// A named ship: type code (+ 100 for a computer ship) and its name.
struct Named {
  // named_ship() takes this apart: 166 is the computer's first unit of type 66, 56 the player's
  // first unit of type 56. An empty {} gives type 0, which names no ship.
  std::uint8_t type = 0;
  // The default is an empty text and not a null pointer, so record_of can pass it to set() for
  // rows without a named ship. The target field holds 15 characters, which "PRINCE OF WALES" fills
  // exactly.
  const char* name = "";
};

// One mission or death match record; fields not listed here stay 0.
struct Row {
  // The rows here use the numbers 1 to 49 and 54 to 76, and kCampaigns fills 50 to 53. Together
  // they must run without a gap or a repeat, because the catalogue reader refuses a record whose
  // number is not its position. Campaigns refer to a mission by its key, so a key must be unique
  // as well: number_of_key stops at the first match.
  std::uint8_t number, key, kind;
  // The text also has an effect: restriction_lines looks for "FREE HUNT" in it and then replaces
  // the lines of the restriction code.
  const char* name;
  std::uint8_t player, computer;
  // The number has to be in plan_table, or map_size finds no size for it. Records may share a map:
  // 5, 19 and 42 all use map 225.
  std::uint16_t map;
  // The same value stands in the map's plan, and the two agree for every row, so change both
  // together. It also selects the place names of the ports.
  std::uint8_t texture;
  // Both need 16 bits: the points go up to 2300. A guns value of 150 means one gun and a 50
  // percent chance of a second, 100 one gun and no chance of another.
  std::uint16_t points, guns;
  // In these rows the gun class is 0 exactly where the guns value is 0, and 1 to 3 elsewhere.
  std::uint8_t gun_class, interval, restriction, garrison;
  Goal goal;
  // The slot does not tell the side, only the + 100 does: in record 1 both named ships belong to
  // the computer.
  Named named1, named2;
  std::uint8_t class1, class2;
  // Each entry is type, column, row: {53, 22, 3} is type 53 at column 22, row 3. Entries that are
  // not given stay all 0, and record 22 uses all six.
  std::array<FixedPlacement, 6> fixed;
  std::uint8_t heading;
};

// kind 1 death match, 2 mission; nations 1 USA, 2 Germany, 3 Britain, 4 Japan.
// Columns: number, key, kind, name, player, computer, map, texture row, starting
// points, port guns, gun class, port attack interval, restriction, garrison
// flag, goal, named ships, deployment classes, fixed placements, heading.
const Row kRows[] = {
    {1, 83, 2, "PRINCE OF WALES", 4, 3, 361, 8, 150, 0, 0, 0, 0, 0, {3, {8, 10, 13}, 66, 1, 0, 0},
     {166, "PRINCE OF WALES"}, {156, "REPULSE"}, 140, 110, {{{53, 22, 3}, {40, 21, 1}, {40, 23, 1}}}, 2},
    {2, 75, 2, "HEAVY CRUISER", 3, 2, 181, 5, 100, 0, 0, 0, 2, 0, {3, {7, 9, 12}, 56, 1, 0, 0},
     {56, "EXETER"}, {156, "GRAF SPEE"}, 140, 0, {}, 0},
    {3, 80, 2, "FRIGATE HUNT", 1, 2, 312, 2, 60, 0, 0, 0, 0, 0, {3, {7, 9, 12}, 30, 4, 0, 0},
     {}, {}, 130, 120, {}, 0},
    {4, 192, 2, "SWORDFISH HUNT", 2, 3, 154, 2, 250, 0, 0, 0, 0, 0, {3, {11, 16, 22}, 83, 5, 0, 0},
     {}, {}, 170, 140, {}, 0},
    {5, 194, 2, "SANTA CRUZ", 1, 4, 225, 4, 150, 0, 0, 0, 0, 0, {3, {8, 10, 13}, 73, 2, 0, 0},
     {73, "ENTERPRISE"}, {173, "SHOKAKU"}, 170, 150, {}, 0},
    {6, 25, 2, "LAMANSH", 2, 3, 170, 7, 0, 100, 3, 0, 1, 0, {4, {2, 1, 1}, 60, 0, 6, 18},
     {60, "SCHARNHORST"}, {56, "PRINZ EUGEN"}, 140, 120, {}, 0},
    {7, 90, 2, "AZORES TRANSPORT", 1, 2, 311, 1, 0, 0, 0, 0, 0, 0, {4, {4, 3, 2}, 3, 0, 2, 11},
     {}, {}, 110, 0, {}, 6},
    {8, 10, 2, "ORANGE PORTS", 1, 4, 220, 1, 40, 0, 0, 100, 0, 0, {1, {7, 8, 9}},
     {}, {}, 110, 0, {{{53, 5, 6}, {46, 3, 5}, {46, 3, 7}}}, 0},
    {9, 85, 2, "NORWAY CONVOY", 3, 2, 157, 3, 80, 0, 0, 0, 4, 0, {4, {5, 4, 3}, 3, 0, 2, 16},
     {50, "BELFAST"}, {166, "TIRPITZ"}, 110, 140, {}, 0},
    {10, 35, 2, "EMPEROR DEFENSE", 4, 1, 91, 4, 0, 0, 0, 1, 0, 0, {2, {6, 5, 4}, 0, 0, 0, 12},
     {}, {}, 160, 150, {{{53, 14, 22}, {53, 18, 40}, {43, 26, 17}}}, 0},
    {11, 125, 2, "ATLANTIC ISLAND", 2, 1, 314, 1, 80, 100, 1, 0, 0, 0, {1, {9, 11, 13}},
     {}, {}, 110, 120, {}, 0},
    {12, 105, 2, "GROSSADMIRAL ", 2, 3, 315, 1, 400, 100, 2, 0, 0, 1, {5, {15, 19, 24}},
     {66, "TIRPITZ"}, {168, "DUKE OF YORK"}, 150, 160, {}, 0},
    {13, 13, 2, "SAN BERNARDINO", 1, 4, 222, 4, 120, 0, 0, 2, 0, 0, {2, {3, 2, 1}, 0, 0, 0, 10},
     {71, "GAMBIER BAY"}, {166, "YAMATO"}, 160, 150, {{{71, 34, 12}, {71, 36, 12}, {71, 38, 12}}}, 6},
    {14, 15, 2, "NORWAY PORTS", 2, 3, 154, 2, 150, 100, 2, 0, 3, 0, {1, {12, 14, 17}},
     {56, "BLUECHER"}, {}, 110, 120, {}, 0},
    {15, 70, 2, "INVASION", 3, 2, 181, 5, 80, 100, 1, 0, 0, 0, {1, {8, 10, 12}},
     {}, {}, 110, 0, {}, 0},
    {16, 20, 2, "CONQUER OF ITALY", 1, 2, 160, 6, 150, 150, 2, 5, 0, 0, {1, {15, 18, 21}},
     {}, {}, 120, 110, {{{63, 52, 30}, {56, 52, 32}, {50, 54, 32}, {43, 52, 34}, {43, 54, 34}}}, 0},
    {17, 30, 2, "PACIFIC RACE", 1, 4, 223, 4, 100, 0, 0, 0, 0, 0, {4, {3, 2, 1}, 93, 0, 3, 15},
     {74, "HORNET"}, {}, 140, 110, {}, 0},
    {18, 40, 2, "AIR SUPREMACY", 1, 4, 224, 4, 200, 0, 0, 0, 0, 0, {3, {6, 8, 11}, 80, 5, 0, 0},
     {78, "LEXINGTON"}, {}, 140, 150, {}, 0},
    {19, 50, 2, "SOUTH PACIFIC", 1, 4, 225, 4, 200, 100, 2, 4, 0, 0, {1, {12, 15, 18}},
     {56, "SAN FRANCISCO"}, {}, 140, 110, {}, 0},
    {20, 60, 2, "BISMARCK", 3, 2, 313, 2, 150, 0, 0, 0, 0, 0, {3, {10, 13, 16}, 66, 1, 0, 0},
     {166, "BISMARCK"}, {156, "PRINZ EUGEN"}, 140, 110, {{{56, 30, 8}, {56, 34, 8}}}, 0},
    {21, 65, 2, "DRAGOON CARRIERS", 1, 2, 161, 6, 100, 100, 1, 3, 0, 0, {2, {3, 2, 1}, 0, 0, 0, 12},
     {71, "KASAAN BAY"}, {}, 120, 110, {}, 0},
    {22, 95, 2, "SINGAPORE", 4, 3, 360, 8, 0, 100, 2, 0, 0, 0, {4, {6, 5, 4}, 3, 0, 1, 12},
     {}, {}, 110, 0, {{{3, 7, 1}, {3, 9, 1}, {3, 11, 1}, {46, 8, 2}, {46, 10, 2}, {43, 9, 3}}}, 2},
    {23, 100, 2, "U-BOATS", 2, 3, 315, 1, 100, 0, 0, 0, 0, 0, {6, {8, 6, 4}, 0, 0, 0, 14},
     {13, "U-47"}, {}, 3, 120, {}, 0},
    {24, 110, 2, "BATTLESHIPS", 1, 4, 222, 4, 150, 0, 0, 0, 2, 0, {3, {8, 10, 13}, 63, 2, 0, 0},
     {63, "WEST VIRGINIA"}, {163, "YAMASHIRO"}, 140, 150, {{{63, 18, 32}, {63, 21, 32}, {63, 24, 32}}}, 6},
    {25, 115, 2, "HEAVY DUTY", 1, 4, 228, 4, 300, 150, 3, 0, 0, 1, {5, {13, 18, 24}},
     {68, "MISSOURI"}, {166, "YAMATO"}, 150, 140, {}, 0},
    {26, 120, 2, "DRANG NACH OST", 2, 3, 152, 2, 120, 100, 2, 4, 0, 0, {1, {11, 14, 17}},
     {}, {}, 110, 130, {}, 0},
    {27, 160, 2, "LONG CONVOY", 1, 2, 313, 2, 100, 0, 0, 0, 4, 0, {4, {5, 4, 3}, 3, 0, 2, 24},
     {}, {}, 110, 140, {}, 0},
    {28, 135, 2, "DEFENSE", 1, 4, 226, 4, 150, 0, 0, 2, 0, 0, {2, {3, 2, 1}, 0, 0, 0, 14},
     {}, {}, 150, 140, {}, 0},
    {29, 140, 2, "DEVIL ISLAND", 1, 4, 226, 4, 150, 100, 2, 3, 0, 0, {1, {10, 12, 14}},
     {}, {}, 110, 120, {}, 0},
    {30, 150, 2, "SKAGERRAK", 2, 3, 150, 2, 50, 0, 0, 0, 0, 0, {3, {7, 9, 11}, 43, 3, 0, 0},
     {}, {}, 140, 0, {}, 0},
    {31, 155, 2, "SINK CRUISERS", 2, 3, 153, 2, 120, 0, 0, 0, 0, 0, {3, {9, 11, 14}, 53, 3, 0, 0},
     {56, "ADMIRAL HIPPER"}, {}, 150, 140, {}, 0},
    {32, 165, 2, "CONVOY PK30", 2, 3, 151, 2, 60, 0, 0, 0, 0, 0, {4, {4, 3, 2}, 3, 0, 3, 12},
     {}, {}, 110, 130, {}, 0},
    {33, 170, 2, "PELLAN DEFENSE", 2, 3, 155, 3, 150, 0, 0, 1, 0, 0, {2, {3, 2, 1}, 0, 0, 0, 12},
     {}, {}, 150, 140, {}, 0},
    {34, 172, 2, "TOKIO EXPRESS", 4, 1, 229, 4, 80, 0, 0, 0, 0, 0, {4, {4, 3, 2}, 2, 0, 3, 14},
     {46, "AMAGIRI"}, {126, "PT-109"}, 120, 140, {}, 0},
    {35, 184, 2, "ATLANTIC 1941", 2, 3, 315, 1, 100, 0, 0, 0, 2, 0, {3, {8, 10, 12}, 60, 1, 0, 0},
     {66, "BISMARCK"}, {160, "HOOD"}, 150, 140, {}, 0},
    {36, 174, 2, "WOLF PACK", 1, 4, 221, 4, 80, 0, 0, 0, 0, 0, {6, {9, 7, 5}, 0, 0, 0, 12},
     {18, "WAHOO"}, {}, 3, 140, {}, 0},
    {37, 176, 2, "CORVETTES", 3, 2, 312, 2, 60, 0, 0, 0, 4, 0, {3, {8, 10, 12}, 13, 4, 0, 0},
     {}, {}, 110, 0, {}, 0},
    {38, 178, 2, "ALERT", 3, 2, 316, 2, 200, 0, 0, 1, 0, 0, {2, {3, 2, 1}, 0, 0, 0, 14},
     {}, {}, 150, 160, {}, 0},
    {39, 180, 2, "JAVA", 3, 4, 362, 8, 500, 100, 2, 0, 0, 1, {5, {18, 26, 32}},
     {56, "EXETER"}, {156, "HAGURO"}, 150, 140, {}, 0},
    {40, 186, 2, "MYKONOS", 3, 2, 162, 6, 150, 100, 2, 3, 0, 0, {1, {9, 11, 13}},
     {}, {}, 120, 110, {}, 0},
    {41, 182, 2, "ATLANTIC 1943", 1, 2, 311, 1, 150, 0, 0, 0, 0, 0, {3, {8, 10, 12}, 16, 4, 0, 0},
     {71, "BOGUE"}, {}, 110, 0, {}, 0},
    {42, 188, 2, "TORPEDO BOATS", 1, 4, 225, 4, 100, 0, 0, 0, 3, 0, {6, {8, 6, 4}, 0, 0, 0, 12},
     {}, {}, 2, 140, {}, 0},
    {43, 190, 2, "SIR DRAVELL", 3, 2, 181, 5, 100, 0, 0, 0, 0, 0, {4, {3, 2, 1}, 96, 0, 1, 14},
     {96, "SIR DRAVELL"}, {}, 110, 140, {{{96, 30, 33}, {96, 32, 33}, {96, 34, 33}}}, 6},
    {44, 196, 2, "DESTROY RAF", 4, 3, 360, 8, 400, 150, 2, 0, 0, 0, {3, {9, 11, 14}, 86, 5, 0, 0},
     {73, "AKAGI"}, {}, 140, 110, {}, 0},
    {45, 198, 2, "US NAVY SUBS", 4, 1, 92, 3, 250, 0, 0, 0, 0, 0, {3, {10, 12, 15}, 18, 5, 0, 0},
     {}, {118, "TANG"}, 110, 0, {}, 0},
    {46, 200, 2, "PATROL BOATS", 1, 4, 220, 1, 80, 0, 0, 0, 3, 0, {3, {6, 8, 10}, 26, 5, 0, 0},
     {}, {}, 120, 0, {}, 0},
    {47, 137, 2, "IRON SEA", 2, 3, 151, 2, 100, 0, 0, 0, 0, 0, {4, {4, 3, 2}, 6, 0, 1, 20},
     {}, {}, 110, 140, {{{6, 10, 12}, {6, 12, 12}, {6, 10, 14}, {6, 12, 14}}}, 2},
    {48, 147, 2, "NORMANDY", 1, 2, 171, 7, 200, 200, 3, 4, 0, 0, {1, {12, 15, 18}},
     {63, "TEXAS"}, {}, 120, 110, {}, 0},
    {49, 162, 2, "US Air Force", 1, 4, 224, 4, 400, 0, 0, 0, 0, 0, {3, {8, 10, 12}, 73, 2, 0, 0},
     {}, {}, 170, 150, {}, 0},
    {54, 218, 1, "LUFTWAFFE HUNT", 3, 2, 316, 2, 500, 0, 0, 0, 0, 0, {3, {9, 12, 15}, 86, 6, 0, 0},
     {}, {}, 150, 140, {}, 0},
    {55, 220, 1, "KRIEGSMARINE I ", 2, 3, 150, 2, 250, 0, 0, 0, 0, 0, {5, {11, 15, 19}},
     {}, {}, 150, 140, {}, 0},
    {56, 222, 1, "US NAVY I ", 1, 4, 226, 4, 350, 0, 0, 0, 0, 0, {5, {10, 13, 16}},
     {}, {}, 150, 140, {}, 0},
    {57, 224, 1, "IMPERIAL NAVY I ", 4, 1, 91, 4, 200, 0, 0, 0, 0, 0, {5, {13, 17, 22}},
     {}, {}, 140, 110, {}, 0},
    {58, 226, 1, "IMPERIAL NAVY II", 4, 1, 93, 4, 300, 0, 0, 0, 0, 1, {5, {16, 20, 25}},
     {}, {}, 170, 150, {}, 0},
    {59, 228, 1, "ROYAL NAVY I", 3, 2, 316, 2, 200, 0, 0, 0, 0, 0, {5, {10, 13, 16}},
     {}, {}, 150, 140, {}, 0},
    {60, 230, 1, "KRIEGSMARINE II ", 2, 3, 153, 2, 400, 0, 0, 0, 0, 1, {5, {13, 17, 22}},
     {}, {}, 150, 140, {}, 0},
    {61, 232, 1, "ROYAL AIR FORCE", 3, 2, 171, 7, 300, 100, 2, 0, 0, 0, {3, {8, 10, 13}, 60, 2, 0, 0},
     {160, "SCHARNHORST"}, {156, "PRINZ EUGEN"}, 140, 120, {}, 0},
    {62, 234, 1, "KIRANEDO", 4, 1, 92, 3, 200, 150, 2, 5, 0, 0, {1, {12, 15, 18}},
     {}, {}, 110, 120, {}, 0},
    {63, 236, 1, "SILENT HUNT", 1, 4, 221, 4, 200, 0, 0, 0, 3, 0, {3, {10, 12, 15}, 73, 2, 0, 0},
     {}, {}, 140, 120, {}, 0},
    {64, 238, 1, "ANTIGUA", 3, 2, 181, 5, 300, 0, 0, 0, 0, 1, {5, {10, 13, 16}},
     {}, {}, 150, 110, {}, 0},
    {65, 240, 1, "FREE HUNT USN", 1, 2, 470, 4, 2300, 0, 0, 0, 0, 0, {5, {5, 62, 82}},
     {}, {}, 170, 150, {}, 0},
    {66, 242, 1, "FREE HUNT JAPAN", 4, 1, 93, 4, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 170, 140, {}, 0},
    {67, 244, 1, "FREE HUNT GB", 3, 2, 313, 2, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 150, 110, {}, 0},
    {68, 246, 1, "FREE HUNT GERMANY", 2, 3, 315, 1, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 150, 140, {}, 0},
    {69, 248, 1, "FREE HUNT GERMANY2", 2, 1, 471, 1, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 140, 150, {}, 0},
    {70, 250, 1, "FREE HUNT ITALY", 3, 2, 160, 6, 1200, 0, 0, 0, 0, 0, {5, {5, 35, 50}},
     {}, {}, 120, 110, {}, 0},
    {71, 252, 1, "FREE HUNT MALAYA", 3, 4, 362, 8, 1200, 0, 0, 0, 0, 0, {5, {5, 35, 50}},
     {}, {}, 170, 150, {}, 0},
    {72, 254, 1, "FREE HUNT SUBS", 1, 4, 221, 4, 1000, 0, 0, 0, 4, 0, {5, {5, 30, 45}},
     {}, {}, 3, 140, {}, 0},
    {73, 142, 1, "FREE HUNT B-29", 1, 4, 228, 4, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 150, 140, {}, 0},
    {74, 167, 1, "F. HUNT LANCASTER", 3, 2, 171, 7, 1500, 100, 2, 0, 2, 0, {5, {20, 40, 55}},
     {}, {}, 140, 120, {}, 0},
    {75, 152, 1, "FREE HUNT USN 1944", 1, 4, 223, 4, 1500, 0, 0, 0, 0, 0, {5, {5, 40, 55}},
     {}, {}, 170, 150, {}, 0},
    {76, 202, 1, "FREE HUNT VOSKAR", 2, 3, 153, 2, 1000, 0, 0, 0, 0, 0, {5, {5, 30, 45}},
     {}, {}, 140, 110, {}, 0},
};

// A campaign: its nation and the keys of its missions in playing order.
struct CampaignRow {
  // The number is the position in the finished catalogue, between the missions and the death
  // matches. The key shares one range of values with the mission keys and must differ from them
  // for number_of_key to find it.
  std::uint8_t number, key;
  const char* name;
  // Each mission in a campaign's list has this nation as its player nation; keep that so when a
  // list changes.
  std::uint8_t nation;
  // The zeros behind a shorter list mark its end. The longest list here has 15 keys, which leaves
  // one zero, and more than 16 would not compile.
  std::array<std::uint8_t, 16> missions;
};

// The lists hold keys, not record numbers: the first entry, 90, is record 7, "AZORES TRANSPORT". A
// key may also belong to a death match record, as 230 does (record 60), so a search among records
// of kind 2 alone would miss some campaign missions.
const CampaignRow kCampaigns[] = {
    {50, 201, "USN OPERATIONS", 1, {90, 80, 10, 174, 13, 65, 30, 20, 40, 160, 135, 140, 50, 110, 115}},
    {51, 205, "KRIEGSMARINE", 2, {150, 125, 165, 25, 100, 184, 120, 155, 15, 170, 105, 230, 192}},
    {52, 207, "ROYAL NAVY", 3, {70, 176, 85, 75, 228, 60, 232, 186, 238, 178, 180}},
    {53, 209, "IMPERIAL NAVY", 4, {95, 83, 172, 35, 224, 234, 226, 196, 198}},
};

// The first value is the port class, where 1 is the major port that port_name tests for, and the
// second is the side. Only the case of the letter separates the two classes, so a mistyped m1 for
// M1 compiles and changes the port.
constexpr PortPlan M1{1, 1}, M2{1, 2}, m1{2, 1}, m2{2, 2};

// Map number, width, height, texture row, ports in file order (M major, m minor;
// the digit is the side holding it). Where each port lies: docs/scenarios.md.
const std::vector<MapPlan>& plan_table() {
  // As a function-local static the list is built once, on the first call, even when threads call
  // together, and does not depend on the order in which other files' globals are set up. It is
  // const and never rebuilt, so references to it and pointers into it stay valid while the program
  // runs. Every width and height is a multiple of 6 and at most 96. The position in the port list
  // matters: map 91 has seven major ports of side 1 and then, as its eighth, a minor port of side
  // 2.
  static const std::vector<MapPlan> plans = {
      {91, 48, 48, 4, {M1, M1, M1, M1, M1, M1, M1, m2}},
      {92, 54, 54, 3, {M1, M1, m1, M2, M2, m2}},
      {93, 60, 60, 4, {m1, m1, m1, m2, m2, m2}},
      {150, 36, 36, 2, {m1, m1, m2}},
      {151, 24, 48, 2, {m1, m1, m1, m1, m2}},
      {152, 48, 30, 2, {m1, M2, M2, m2, m1}},
      {153, 42, 42, 2, {m1, m1, m2, m2, m2}},
      {154, 36, 54, 2, {M2, M2, M2, m2, m1}},
      {155, 30, 42, 3, {M1, M1, M1, m2}},
      {157, 42, 48, 3, {m1, m1, m2, m2, m1}},
      {160, 60, 60, 6, {M2, M2, m2, M2, m1, M1}},
      {161, 42, 42, 6, {M1, M1, M1, M2, m2}},
      {162, 30, 30, 6, {M2, M2, m2, m1}},
      {170, 66, 30, 7, {m2, m2, m2, m1, m1, m1}},
      {171, 66, 30, 7, {M1, M1, m1, M2, M2, M2}},
      {181, 36, 36, 5, {M1, m1, M2, M2, m2}},
      {220, 24, 24, 1, {M2, M2, m1, m2}},
      {221, 42, 42, 4, {m2, m2}},
      {222, 42, 42, 4, {M1, M1, M1, m2, m2}},
      {223, 66, 42, 4, {m1, m1, m1, m2, m2}},
      {224, 36, 36, 4, {m1, m2, m2, m1}},
      {225, 48, 48, 4, {M2, M2, M1, m1, m2, M1}},
      {226, 36, 36, 4, {M1, M1, M1, M2, M2, m2}},
      {228, 60, 60, 4, {m2, m2, m2, m1, m1}},
      {229, 36, 48, 4, {m1, m1, m1, m2, m2}},
      {311, 36, 36, 1, {m1, m1}},
      {312, 30, 30, 2, {m1, m2}},
      {313, 66, 66, 2, {m1, m1, m1, m2, m2, m2}},
      {314, 30, 36, 1, {M2, M2, m2, m1}},
      {315, 54, 54, 1, {m1, m1, m2, m2, m2}},
      {316, 48, 48, 2, {M1, M1, M1, m1, m2, m2, m1}},
      {360, 36, 30, 8, {m2, m2, m1, m2}},
      {361, 36, 42, 8, {m2, m2, m1, m1}},
      {362, 60, 60, 8, {m1, m1, m1, m2, m2, m2, m1}},
      {470, 96, 96, 4, {m1, m1, m1, m2, m2, m2, m1}},
      {471, 96, 66, 1, {m1, m1, m2, m2, m2, m2}},
  };
  return plans;
}

VictoryRecord victory_of(const Goal& goal) {
  // Starts from an empty record, so the ships escorted so far and bytes 4 and 9 stay 0; a Goal has
  // no values for them.
  VictoryRecord v;
  v.mission_type = goal.type;
  v.thresholds = goal.thresholds;
  v.goal_type = goal.goal_type;
  v.goal_count = goal.goal_count;
  // The port counts from 1 in the order of the map's plan: record 6 escorts to port 6, the last of
  // the six on map 170.
  v.escort_port = goal.port;
  v.turns = goal.turns;
  return v;
}

// The fields every kind of record has.
ScenarioRecord header_of(std::uint8_t number, std::uint8_t key, std::uint8_t kind, const char* name,
                         std::uint8_t player) {
  // Both texts stay empty and the check values 0. build_scenario_file computes the check values on
  // its own copies, so a record taken straight from this table does not carry them.
  ScenarioRecord r;
  r.number = number;
  r.key = key;
  r.kind = kind;
  r.name.set(name);
  r.player_nation = player;
  return r;
}

ScenarioRecord record_of(const Row& row) {
  // Copied field by field, so a new column in Row has no effect until it gets a line here.
  ScenarioRecord r = header_of(row.number, row.key, row.kind, row.name, row.player);
  r.computer_nation = row.computer;
  r.map_number = row.map;
  r.texture_row = row.texture;
  r.starting_points = row.points;
  r.port_guns = row.guns;
  r.gun_class = row.gun_class;
  r.port_attack_interval = row.interval;
  r.restriction = row.restriction;
  r.garrison_flag = row.garrison;
  // Only side 1 has a goal in the table; victory2 keeps mission type 0, none.
  r.victory1 = victory_of(row.goal);
  r.named_ship1.set(row.named1.name);
  r.named_ship1_type = row.named1.type;
  r.named_ship2.set(row.named2.name);
  r.named_ship2_type = row.named2.type;
  r.deployment_class1 = row.class1;
  r.deployment_class2 = row.class2;
  r.fixed_placements = row.fixed;
  r.fixed_heading = row.heading;
  return r;
}

// A campaign has no map, fleet or goal of its own; its missions do.
ScenarioRecord record_of(const CampaignRow& row) {
  // The kind is fixed here because CampaignRow has no column for it. The map number stays 0, which
  // no plan uses, so map_size gives an empty size for a campaign.
  ScenarioRecord r = header_of(row.number, row.key, GAME_CAMPAIGN, row.name, row.nation);
  // The whole array is copied, with the zeros that end the list.
  r.campaign_missions = row.missions;
  return r;
}

std::vector<ScenarioRecord> build_table() {
  std::vector<ScenarioRecord> table;
  // The type of the row selects the record_of overload, here and in the next loop.
  for (const Row& row : kRows) table.push_back(record_of(row));
  for (const CampaignRow& row : kCampaigns) table.push_back(record_of(row));
  // The campaigns were appended last although they are numbered 50 to 53, so before the sort
  // position 50 holds number 54. Afterwards table[n - 1] is record n, which load_scenario relies
  // on when it indexes and parse_scenario_file checks. The order of equal numbers would be
  // unspecified, one more reason to keep them unique.
  std::sort(table.begin(), table.end(),
            [](const ScenarioRecord& a, const ScenarioRecord& b) { return a.number < b.number; });
  return table;
}

}  // namespace

const std::vector<ScenarioRecord>& scenario_table() {
  // Built and sorted on the first call only; later calls return the same vector, so callers may
  // keep the reference.
  static const std::vector<ScenarioRecord> table = build_table();
  return table;
}

// The same vector that find_map_plan searches, so a pointer from there points into this list.
const std::vector<MapPlan>& map_plans() { return plan_table(); }

const MapPlan* find_map_plan(int number) {
  // The loop variable must stay a reference: with a copy the function would return the address of
  // a local object. The first match wins, and the numbers in the list are unique.
  for (const MapPlan& plan : plan_table())
    if (plan.number == number) return &plan;
  // Callers have to test for null, which also comes back for map number 0.
  return nullptr;
}

MapSize map_size(int number) {
  const MapPlan* plan = find_map_plan(number);
  // An unknown map gives a value-initialised MapSize instead of an error, so the caller has to
  // recognise that case itself. Map 151 gives width 24 and height 48.
  if (plan == nullptr) return {};
  return {plan->width, plan->height};
}

}  // namespace thalvane
