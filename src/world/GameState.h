// The state of one game: fixed-capacity tables and the game variables that
// every subsystem reads and writes. Nothing here is allocated per unit; the
// capacities are limits of the data model. Field names are the game's own.
#pragma once

#include <array>
#include <cstdint>

#include "world/ScenarioRecord.h"
#include "world/ShortString.h"

namespace thalvane {

// Unit ids: player slot k is 60000 + k, computer slot k is 60200 + k, and the
// second square of a two-square ship is the ship's id + 100.
constexpr std::uint16_t PLAYER_BASE = 60000;
constexpr std::uint16_t COMPUTER_BASE = 60200;
constexpr std::uint16_t kFirstUnitId = 60001;
constexpr std::uint16_t kLastUnitId = 60400;
constexpr int kUnitRecords = 400;
constexpr int kMaxSlots = 100;  // per side
constexpr int kMapCapacity = 100;
constexpr int kMaxGroups = 20;
constexpr int kMaxGroupMembers = 4;
constexpr int kMaxZones = 25;
constexpr int kHomeZones = 4;
constexpr int kMaxSectors = 30;
constexpr int kRailsPerSector = 3;
constexpr int kMaxPorts = 25;
constexpr int kMaxLosses = 101;
constexpr int kGhostEntries = 30;  // entry 0's column holds the count
constexpr int kMaxGhosts = 29;
constexpr int kTargetListSize = 20;
constexpr int kPursuitListSize = 30;
constexpr int kGroupSelectionSize = 49;
constexpr int kCampaignEntries = 16;
constexpr int kUnitRecordSize = 56;

enum Nation : std::uint8_t { NATION_USA = 1, NATION_GERMANY = 2, NATION_BRITAIN = 3, NATION_JAPAN = 4 };
enum Difficulty : std::uint8_t { CADET = 1, CAPTAIN = 2, ADMIRAL = 3 };
enum MissionResult : std::uint8_t {
  RESULT_DEFEAT = 0,
  RESULT_MINOR_VICTORY = 1,
  RESULT_VICTORY = 2,
  RESULT_MAJOR_VICTORY = 3,
  RESULT_ABORTED = 100,
};

// True for the three levels of victory.
constexpr bool is_victory(int result) { return result >= RESULT_MINOR_VICTORY && result <= RESULT_MAJOR_VICTORY; }

// STANJE of a computer unit: what the opponent has it do.
enum UnitState : std::uint8_t {
  STANJE_NONE = 0,      // no assignment yet
  STANJE_TO_RAIL = 1,   // going to its rail; goal = the farther end
  STANJE_ON_RAIL = 2,   // patrolling between the two ends of its rail
  STANJE_TO_ZONE = 10,  // travelling to another zone; goal = its centre
  STANJE_IN_ZONE = 11,  // arrived in a zone; its group needs a sector
  STANJE_TO_PORT = 12,  // going into the port of its zone
  STANJE_HOLDING = 20,  // holding its position: it never moves
};

// G_MOD_IGRE, the battle window's input mode.
enum InputMode : std::uint8_t {
  G_MOD_IGRE_ORDERS = 1,  // the player marks units and gives orders
  G_MOD_IGRE_TARGET = 2,  // the player must pick a fire target
};

// G_MOD_GRUPNI, the group mode.
enum GroupMode : std::uint8_t {
  G_MOD_GRUPNI_NONE = 0,      // no group is selected
  G_MOD_GRUPNI_SELECTED = 1,  // a group is selected
  G_MOD_GRUPNI_MOVING = 2,    // a member of the group is carrying out its order
};

// SEKTOR_TIP: which way the rails of a sector run.
enum SectorKind : char {
  SEKTOR_H = 'H',  // along X, at a fixed Y
  SEKTOR_V = 'V',  // along Y, at a fixed X
  SEKTOR_K = 'K',  // diagonal
};

// The 56-byte unit record, also the saved-game format; see UnitRecordIO.
struct UnitRecord {
  std::uint16_t id = 0;          // filled only in a saved game
  std::uint8_t X = 0;            // column 1..width; 0 = off the map
  std::uint8_t Y = 0;            // row 1..height
  std::uint8_t heading = 0;      // 0 east, 1 south-east, ... 7 north-east
  std::uint8_t class_flag = 0;   // aircraft: listed in the air panel
  ShortString<15> IME;           // name
  std::uint8_t STANJE = 0;       // computer units: opponent state (UnitState)
  std::uint8_t X2 = 0, Y2 = 0;   // destination of the current order
  std::uint8_t VID = 0;          // 1 = visible to the player
  std::array<std::uint8_t, 2> spare26{};
  std::uint8_t X3 = 0, Y3 = 0;   // home square / opponent's goal / look-around centre
  std::uint8_t ZONA = 0;
  std::uint8_t SEKTOR = 0;
  std::uint8_t SINA = 0;
  std::uint8_t GRUPA = 0;
  std::uint8_t speed = 0;
  std::uint8_t range_pattern = 0;
  std::uint8_t oklop = 0;        // armour left; 0 = destroyed
  std::uint8_t PALJBA = 0;       // shots left this turn
  std::uint8_t TIP = 0;          // type code
  std::uint8_t reserved39 = 0;
  std::uint16_t POZADINA = 0;    // cell code under the unit
  std::int16_t BMP = 0;          // picture row
  std::array<std::uint8_t, 2> spare44{};
  std::uint8_t selected = 0;
  std::uint8_t acted = 0;
  std::uint8_t turnarounds = 0;  // computer units; 100 once hit
  std::uint8_t reserved49 = 0;
  std::uint16_t ISPOD = 0;       // player aircraft: unit drawn beneath it
  std::uint8_t exists = 0;
  std::uint8_t attacks_suffered = 0;
  std::uint8_t port_artillery_hit = 0;
  std::uint8_t pad55 = 0;
};

struct Port {
  std::uint8_t column = 0, row = 0;
  std::uint8_t holder = 0;        // 1 player, 2 computer
  std::uint8_t first_holder = 0;
  std::uint8_t zone = 0;          // sea zone whose port it is
  std::uint8_t port_class = 0;    // 1 major, 2 minor
  std::uint8_t once_held = 0;     // 1 once side 1 has held it
};

struct Rail {
  std::uint8_t FU = 0;            // fixed coordinate: Y of 'H', X of 'V', 0 for 'K'
  std::int32_t EKS0X = 0, EKS0Y = 0;
  std::int32_t EKS1X = 0, EKS1Y = 0;
  std::uint8_t TIP_SH = 0;        // 1 short, 2 medium, 3 long
};

struct Sector {
  char SEKTOR_TIP = ' ';          // a SectorKind
  std::array<Rail, kRailsPerSector> rails{};
  std::uint8_t holder = 0;        // group holding it, 0 = free
  std::uint8_t VELICINA = 0;      // usable rails
};

struct Zone {
  std::uint8_t size = 0;          // sea zone: side length; home zone: placement direction
  std::uint8_t X0 = 0, Y0 = 0;
  std::array<std::uint8_t, 5> links{};
  std::uint8_t nation = 1;
  std::array<Sector, kMaxSectors + 1> sectors{};  // 1-based
  std::uint8_t sector_count = 0;
  std::uint8_t LUKA_ZONE = 0;     // port inside the zone, 0 = none
};

struct Group {
  std::uint8_t GRUPA_BR = 0;
  std::uint8_t SEKTOR_GRUPE = 0;
  std::uint8_t ZONA_GRUPE = 0;
  std::uint8_t previous_zone = 0;
  char TIP_SEKTORA_GRUPE = ' ';
  std::uint8_t BrBRODOVA_U_GR = 0;                      // living members
  std::array<std::uint16_t, kMaxGroupMembers> BRODOVI{}; // member ids, 0 = empty
  std::uint32_t T = 0;                                  // opponent phases since deployed
  std::uint8_t T_U_ZONI = 0;                            // opponent phases in its zone
};

struct Loss {
  std::uint8_t type = 0;
  std::uint8_t side = 0;  // 1 player unit lost, 2 computer unit sunk
};

struct LossesList {
  std::uint8_t count = 0;
  std::uint8_t spare = 0;
  std::array<Loss, kMaxLosses> entries{};  // entries[0..count-1]
};

struct GhostMarker {
  std::uint8_t column = 0, row = 0;
  std::uint16_t value = 0;  // the tile number the square had
};

// Entry 0's column byte holds the count; entries 1..29 are markers.
struct GhostMarkers {
  std::array<GhostMarker, kGhostEntries> entries{};
  int count() const { return entries[0].column; }
};

struct TargetList {  // AODSTREL
  std::uint8_t count = 0;
  std::array<std::uint16_t, kTargetListSize + 1> ids{};  // 1-based
};

struct PursuitList {  // AGONIC
  std::uint16_t count = 0;
  std::array<std::uint16_t, kPursuitListSize + 1> ids{};  // 1-based slots, 0 = free
};

struct GroupSelection {
  std::uint16_t count = 0;
  std::array<std::uint16_t, kGroupSelectionSize + 1> ids{};  // 1-based
};

struct CampaignMission {
  std::uint8_t result = 0;
  std::uint16_t score = 0;
  std::uint16_t value = 0;  // mission rating value
};

struct CampaignRecord {
  std::uint8_t number = 0;          // record number of the campaign
  std::uint16_t key = 0;
  ShortString<15> name;
  std::uint16_t carried_points = 0;
  std::uint16_t score = 0;
  std::uint8_t position = 0;        // 1-based position of the current mission
  std::uint16_t reserved = 0;
  std::array<CampaignMission, kCampaignEntries + 1> missions{};  // 1-based
  std::uint8_t finished = 0;
};

// [column][row], 1-based. Cells are 16-bit: terrain codes 0..59999 and unit
// ids 60001..60400, which is why they are unsigned (see world/CellCode.h).
using MapGrid = std::array<std::array<std::uint16_t, kMapCapacity + 1>, kMapCapacity + 1>;

// Everything a game holds while it runs. Reset by full_reset/economy_reset.
struct GameState {
  std::array<UnitRecord, kUnitRecords> units{};
  MapGrid grid{};     // terrain codes or unit ids
  MapGrid overlay{};  // drawing overlay pieces

  std::uint8_t port_count = 0;
  std::array<Port, kMaxPorts + 1> ports{};           // 1-based
  std::array<Zone, kMaxZones + 1> zones{};           // 1-based
  std::array<Group, kMaxGroups + 1> groups{};        // 1-based
  std::uint8_t group_count = 0;

  ScenarioRecord scenario;                           // the scenario in play
  std::array<VictoryRecord, 3> victory{};            // [1] side 1, [2] side 2
  LossesList losses;
  GhostMarkers ghosts;
  TargetList AODSTREL;
  PursuitList AGONIC;
  GroupSelection group_selection;
  CampaignRecord campaign;

  std::uint8_t TIP_IGRE = 0;          // game type
  std::uint8_t BR_SCEN = 0;           // scenario number
  std::uint8_t IDX_SCEN = 0;          // scenario key
  std::uint16_t BB_MAPE = 0;          // map number
  std::uint8_t player_nation = 0;
  std::uint8_t computer_nation = 0;
  std::int32_t PARE_JA = 0;           // may become negative
  std::uint16_t PARE_PC = 0;
  std::uint16_t BOD = 0;              // mission score
  std::uint16_t computer_fleet_value = 0;
  std::uint16_t GVREME = 0;           // turn number
  std::uint8_t BrBROD = 0;            // player slot count
  std::uint8_t Br_PC_BROD = 0;        // computer slot count
  std::uint8_t BrAVION = 0;           // player aircraft count
  std::uint8_t NO_ZONA = 0;           // number of sea zones
  std::uint8_t named_places_count = 0;
  std::uint8_t difficulty = CAPTAIN;
  std::uint16_t GMARKobj = 0;         // marked unit
  std::uint8_t G_MOD_IGRE = 0;        // input mode of the battle window (InputMode)
  std::uint8_t G_MOD_GRUPNI = 0;      // group mode (GroupMode)
  std::uint8_t selection_active = 0;  // 1 while a unit is marked and may take an order
  std::uint8_t range_circle_shown = 0;  // a player unit's range circle is on the map
  // The battle window's air panel lists aircraft waiting to be placed; the
  // purchase screen sets it when it has created aircraft.
  std::uint8_t air_panel_shown = 0;
  std::uint8_t mission_over = 0;
  std::uint8_t mission_result = 0;
  std::uint8_t opponent_busy = 0;
  std::uint8_t message_kind = 0;
  std::uint8_t mission_prepared = 0;
  std::uint8_t game_loaded = 0;
  std::uint8_t reload_flag = 0;
  std::uint8_t GFINALE = 1;
  std::uint8_t help_panel_flag = 1;
  std::uint8_t fog_flag = 1;
  // The display state, kept for the whole run: the loading screen has been
  // shown, the graphics set has been loaded, and the text scale by which the
  // panels and screens multiply their font sizes.
  std::uint8_t loading_screen_shown = 0;
  std::uint8_t graphics_loaded = 0;
  double text_scale = 1.0;
  std::int32_t map_width = 96;
  std::int32_t map_height = 96;
  std::int32_t view_column = 0;
  std::int32_t view_row = 0;
};

}  // namespace thalvane
