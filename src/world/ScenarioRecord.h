// The scenario record (168 bytes in SCENARIO.FLS) and the 11-byte victory
// record it carries for each side. In memory they are plain fields; the
// catalogue reader and writer move them to and from bytes field by field.
#pragma once

#include <array>
#include <cstdint>

#include "world/ShortString.h"

namespace thalvane {

// Mission goal of one side. Byte numbers are the record's own.
struct VictoryRecord {
  std::uint8_t mission_type = 0;              // byte 0: 0 none, 1..6
  std::array<std::uint8_t, 3> thresholds{};   // bytes 1..3: major victory, victory, minor victory
  std::uint8_t byte4 = 0;                     // byte 4: always 0
  std::uint8_t goal_type = 0;                 // byte 5: type code to sink or escort
  std::uint8_t goal_count = 0;                // byte 6: units to eliminate (type 3)
  std::uint8_t escort_port = 0;               // byte 7: destination port (type 4)
  std::uint8_t escorted = 0;                  // byte 8: ships escorted so far
  std::uint8_t byte9 = 0;                     // byte 9: always 0
  std::uint8_t turns = 0;                     // byte 10: turn limit of types 2, 4 and 6

  friend bool operator==(const VictoryRecord&, const VictoryRecord&) = default;
};

// Mission types of the victory record.
enum MissionType : std::uint8_t {
  MISSION_NONE = 0,
  MISSION_CONQUER_PORTS = 1,
  MISSION_DEFEND_PORTS = 2,
  MISSION_ELIMINATE_TYPE = 3,
  MISSION_ESCORT = 4,
  MISSION_DESTROY_ALL = 5,
  MISSION_SINK_TRANSPORTS = 6,
};

// Kinds of catalogue record, which are also the game types.
enum GameType : std::uint8_t {
  GAME_DEATH_MATCH = 1,
  GAME_SINGLE_MISSION = 2,
  GAME_CAMPAIGN = 3,
};

struct FixedPlacement {
  std::uint8_t type = 0, column = 0, row = 0;
  friend bool operator==(const FixedPlacement&, const FixedPlacement&) = default;
};

struct ScenarioRecord {
  std::uint16_t number = 0;                    // 0: own position in the file, 1-based
  std::uint8_t key = 0;                        // 2
  std::uint8_t kind = 0;                       // 3: GameType
  ShortString<25> name;                        // 4
  ShortString<10> text1;                       // 30: copied, never shown
  std::uint8_t player_nation = 0;              // 41
  std::uint8_t computer_nation = 0;            // 42: 0 in campaign records
  ShortString<10> text2;                       // 43: copied, never shown
  std::array<std::uint8_t, 16> campaign_missions{};  // 54: keys, first 0 ends
  std::uint16_t map_number = 0;                // 72
  std::uint8_t texture_row = 0;                // 74
  std::uint16_t check_a = 0;                   // 76
  std::uint16_t check_b = 0;                   // 78
  std::uint16_t starting_points = 0;           // 80
  std::uint16_t port_guns = 0;                 // 82: hundreds = guns, rest = percent chance of one more
  std::uint8_t gun_class = 0;                  // 84: 1..3
  std::uint8_t byte85 = 0, byte86 = 0;         // 85, 86: copied, never read
  std::uint8_t port_attack_interval = 0;       // 87
  std::uint8_t restriction = 0;                // 88: a Restriction
  std::uint8_t garrison_flag = 0;              // 89
  VictoryRecord victory1;                      // 90: side 1
  VictoryRecord victory2;                      // 101: side 2
  ShortString<15> named_ship1;                 // 112
  ShortString<15> named_ship2;                 // 128
  std::uint8_t named_ship1_type = 0;           // 144: + 100 for a computer ship
  std::uint8_t named_ship2_type = 0;           // 145
  std::uint8_t deployment_class1 = 0;          // 146
  std::uint8_t deployment_class2 = 0;          // 147
  std::array<FixedPlacement, 6> fixed_placements{};  // 148
  std::uint8_t fixed_heading = 0;              // 166
  std::uint8_t reserved = 0;                   // 167
};

// Restriction codes (byte 88): what the mission forbids the player to buy.
enum Restriction : std::uint8_t {
  RESTRICTION_NONE = 0,
  RESTRICTION_NO_PURCHASES = 1,
  RESTRICTION_NO_SUBMARINES = 2,
  RESTRICTION_NO_AIRCRAFT = 3,
  RESTRICTION_NO_CARRIERS_OR_AIRCRAFT = 4,
};

constexpr int kScenarioRecordSize = 168;
constexpr int kScenarioCount = 76;

}  // namespace thalvane
