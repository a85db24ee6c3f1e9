// The scenario catalogue's content: the fixed list of records, the campaign
// chains, the six records whose every field is fixed, and the rules that
// every record must keep with its map and the type catalogue.
#include "world/ScenarioTable.h"
#include "world/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace thalvane {
namespace {

// The number is the record's place in the table, counted from 1; the key is what campaigns use to
// refer to it.
struct Listed {
  int number, key;
  const char* name;
};

// The names are compared exactly, so the blanks at the end of some of them matter. The order
// carries meaning too: 1 to 49 are single missions, 50 to 53 campaigns and 54 to 76 death matches.
const Listed kListed[] = {
    {1, 83, "PRINCE OF WALES"}, {2, 75, "HEAVY CRUISER"}, {3, 80, "FRIGATE HUNT"},
    {4, 192, "SWORDFISH HUNT"}, {5, 194, "SANTA CRUZ"}, {6, 25, "LAMANSH"},
    {7, 90, "AZORES TRANSPORT"}, {8, 10, "ORANGE PORTS"}, {9, 85, "NORWAY CONVOY"},
    {10, 35, "EMPEROR DEFENSE"}, {11, 125, "ATLANTIC ISLAND"}, {12, 105, "GROSSADMIRAL "},
    {13, 13, "SAN BERNARDINO"}, {14, 15, "NORWAY PORTS"}, {15, 70, "INVASION"},
    {16, 20, "CONQUER OF ITALY"}, {17, 30, "PACIFIC RACE"}, {18, 40, "AIR SUPREMACY"},
    {19, 50, "SOUTH PACIFIC"}, {20, 60, "BISMARCK"}, {21, 65, "DRAGOON CARRIERS"},
    {22, 95, "SINGAPORE"}, {23, 100, "U-BOATS"}, {24, 110, "BATTLESHIPS"},
    {25, 115, "HEAVY DUTY"}, {26, 120, "DRANG NACH OST"}, {27, 160, "LONG CONVOY"},
    {28, 135, "DEFENSE"}, {29, 140, "DEVIL ISLAND"}, {30, 150, "SKAGERRAK"},
    {31, 155, "SINK CRUISERS"}, {32, 165, "CONVOY PK30"}, {33, 170, "PELLAN DEFENSE"},
    {34, 172, "TOKIO EXPRESS"}, {35, 184, "ATLANTIC 1941"}, {36, 174, "WOLF PACK"},
    {37, 176, "CORVETTES"}, {38, 178, "ALERT"}, {39, 180, "JAVA"},
    {40, 186, "MYKONOS"}, {41, 182, "ATLANTIC 1943"}, {42, 188, "TORPEDO BOATS"},
    {43, 190, "SIR DRAVELL"}, {44, 196, "DESTROY RAF"}, {45, 198, "US NAVY SUBS"},
    {46, 200, "PATROL BOATS"}, {47, 137, "IRON SEA"}, {48, 147, "NORMANDY"},
    {49, 162, "US Air Force"}, {50, 201, "USN OPERATIONS"}, {51, 205, "KRIEGSMARINE"},
    {52, 207, "ROYAL NAVY"}, {53, 209, "IMPERIAL NAVY"}, {54, 218, "LUFTWAFFE HUNT"},
    {55, 220, "KRIEGSMARINE I "}, {56, 222, "US NAVY I "}, {57, 224, "IMPERIAL NAVY I "},
    {58, 226, "IMPERIAL NAVY II"}, {59, 228, "ROYAL NAVY I"}, {60, 230, "KRIEGSMARINE II "},
    {61, 232, "ROYAL AIR FORCE"}, {62, 234, "KIRANEDO"}, {63, 236, "SILENT HUNT"},
    {64, 238, "ANTIGUA"}, {65, 240, "FREE HUNT USN"}, {66, 242, "FREE HUNT JAPAN"},
    {67, 244, "FREE HUNT GB"}, {68, 246, "FREE HUNT GERMANY"}, {69, 248, "FREE HUNT GERMANY2"},
    {70, 250, "FREE HUNT ITALY"}, {71, 252, "FREE HUNT MALAYA"}, {72, 254, "FREE HUNT SUBS"},
    {73, 142, "FREE HUNT B-29"}, {74, 167, "F. HUNT LANCASTER"}, {75, 152, "FREE HUNT USN 1944"},
    {76, 202, "FREE HUNT VOSKAR"},
};

// One campaign: its record number, the player's nation, and its mission keys in the order of the
// slots.
struct Chain {
  int number, nation;
  std::vector<int> keys;
};

// These are keys, not record numbers: the first campaign starts with key 90, which is record 7. A
// list may hold at most 16 keys, the number of slots in a record.
const Chain kChains[] = {
    {50, 1, {90, 80, 10, 174, 13, 65, 30, 20, 40, 160, 135, 140, 50, 110, 115}},
    {51, 2, {150, 125, 165, 25, 100, 184, 120, 155, 15, 170, 105, 230, 192}},
    {52, 3, {70, 176, 85, 75, 228, 60, 232, 186, 238, 178, 180}},
    {53, 4, {95, 83, 172, 35, 224, 234, 226, 196, 198}},
};

// The type catalogue answers for an unknown code with an entry whose code text is empty, so that
// text decides whether a type exists.
bool is_type(int code) { return !TypeCatalogue().type(code).code.empty(); }

// Turns a record number, counted from 1, into an index. With at(), a number outside the table
// throws instead of reading stray memory.
const ScenarioRecord& record(int number) { return scenario_table().at(number - 1); }

// Returns the first record with the key, or nullptr. The pointer leads into the table itself, so
// scenario_table() has to hand out storage that outlives the call.
const ScenarioRecord* record_with_key(int key) {
  for (const ScenarioRecord& r : scenario_table())
    if (r.key == key) return &r;
  return nullptr;
}

bool is_campaign(const ScenarioRecord& r) { return r.kind == GAME_CAMPAIGN; }

// Every field of a record as text, so that a mismatch names the field.
std::string describe(const ScenarioRecord& r) {
  std::ostringstream out;
  // The value is taken as an int because a std::uint8_t sent to a stream would be printed as a
  // character.
  auto field = [&out](const char* name, int value) { out << name << "=" << value << "\n"; };
  field("number", r.number), field("key", r.key), field("kind", r.kind);
  // The brackets make blanks at the end of a name visible in a mismatch.
  out << "name=[" << r.name.str() << "] text1=[" << r.text1.str() << "] text2=[" << r.text2.str() << "]\n";
  field("player", r.player_nation), field("computer", r.computer_nation);
  for (int k : r.campaign_missions) field("campaign mission", k);
  field("map", r.map_number), field("texture", r.texture_row), field("check A", r.check_a);
  field("check B", r.check_b), field("points", r.starting_points), field("guns", r.port_guns);
  field("gun class", r.gun_class), field("byte85", r.byte85), field("byte86", r.byte86);
  field("interval", r.port_attack_interval), field("restriction", r.restriction);
  field("garrison", r.garrison_flag);
  // Both goals use the same labels, side 1 first; in a printed mismatch the second "mission type"
  // is therefore side 2's.
  for (const VictoryRecord* v : {&r.victory1, &r.victory2}) {
    field("mission type", v->mission_type);
    for (int t : v->thresholds) field("threshold", t);
    field("byte4", v->byte4), field("goal type", v->goal_type), field("goal count", v->goal_count);
    field("escort port", v->escort_port), field("escorted", v->escorted), field("byte9", v->byte9);
    field("turns", v->turns);
  }
  out << "named1=[" << r.named_ship1.str() << "] named2=[" << r.named_ship2.str() << "]\n";
  field("named1 type", r.named_ship1_type), field("named2 type", r.named_ship2_type);
  field("class1", r.deployment_class1), field("class2", r.deployment_class2);
  // The unary plus turns each byte into an int so that it prints as a number.
  for (const FixedPlacement& p : r.fixed_placements) out << "fixed=" << +p.type << "," << +p.column << "," << +p.row << "\n";
  field("heading", r.fixed_heading), field("reserved", r.reserved);
  return out.str();
}

// Sets what every playable record has and leaves the other fields at their defaults, so a
// comparison with the result also demands that those fields are zero in the table. Not for
// campaigns: the kind follows from the number alone, and 50 to 53 would become single missions.
ScenarioRecord mission(int number, int key, const char* name, int player, int computer, int map, int texture) {
  ScenarioRecord r;
  r.number = static_cast<std::uint16_t>(number);
  r.key = static_cast<std::uint8_t>(key);
  r.kind = number >= 54 ? GAME_DEATH_MATCH : GAME_SINGLE_MISSION;
  r.name.set(name);
  r.player_nation = static_cast<std::uint8_t>(player);
  r.computer_nation = static_cast<std::uint8_t>(computer);
  r.map_number = static_cast<std::uint16_t>(map);
  r.texture_row = static_cast<std::uint8_t>(texture);
  return r;
}

// Fills side 1's goal only. Thresholds are stored with the major victory first; whether they rise
// or fall from there depends on the mission type, as expect_sound_goal checks. Goal type, port and
// turn limit are added by the caller.
void set_goal(ScenarioRecord& r, int type, int major, int victory, int minor) {
  r.victory1.mission_type = static_cast<std::uint8_t>(type);
  r.victory1.thresholds = {static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(victory),
                           static_cast<std::uint8_t>(minor)};
}

// The six records whose every field the catalogue fixes.
std::vector<ScenarioRecord> telling_records() {
  ScenarioRecord pow = mission(1, 83, "PRINCE OF WALES", 4, 3, 361, 8);
  pow.starting_points = 150;
  set_goal(pow, 3, 8, 10, 13);
  // The goal names the type itself, 66, while the named ship uses 166, the same type marked as the
  // computer's.
  pow.victory1.goal_type = 66, pow.victory1.goal_count = 1;
  pow.named_ship1.set("PRINCE OF WALES"), pow.named_ship1_type = 166;
  pow.named_ship2.set("REPULSE"), pow.named_ship2_type = 156;
  pow.deployment_class1 = 140, pow.deployment_class2 = 110;
  // The three slots not listed keep column 0, which marks them as unused.
  pow.fixed_placements = {{{53, 22, 3}, {40, 21, 1}, {40, 23, 1}}}, pow.fixed_heading = 2;

  ScenarioRecord azores = mission(7, 90, "AZORES TRANSPORT", 1, 2, 311, 1);
  set_goal(azores, 4, 4, 3, 2);
  // The port is a place in the map plan's port list, counted from 1, so 2 means the second port.
  azores.victory1.goal_type = 3, azores.victory1.escort_port = 2, azores.victory1.turns = 11;
  azores.deployment_class1 = 110, azores.fixed_heading = 6;

  ScenarioRecord orange = mission(8, 10, "ORANGE PORTS", 1, 4, 220, 1);
  orange.starting_points = 40, orange.port_attack_interval = 100;
  set_goal(orange, 1, 7, 8, 9);
  orange.deployment_class1 = 110;
  orange.fixed_placements = {{{53, 5, 6}, {46, 3, 5}, {46, 3, 7}}};

  ScenarioRecord emperor = mission(10, 35, "EMPEROR DEFENSE", 4, 1, 91, 4);
  emperor.port_attack_interval = 1;
  // A defence goal counts ports still held, so its thresholds fall: 6 for a major victory, 4 for a
  // minor one. The map must give the player at least six major ports.
  set_goal(emperor, 2, 6, 5, 4);
  emperor.victory1.turns = 12;
  emperor.deployment_class1 = 160, emperor.deployment_class2 = 150;
  emperor.fixed_placements = {{{53, 14, 22}, {53, 18, 40}, {43, 26, 17}}};

  ScenarioRecord singapore = mission(22, 95, "SINGAPORE", 4, 3, 360, 8);
  // Guns and gun class go together; one without the other fails FieldsNameExistingTypesAndCodes.
  singapore.port_guns = 100, singapore.gun_class = 2;
  set_goal(singapore, 4, 6, 5, 4);
  singapore.victory1.goal_type = 3, singapore.victory1.escort_port = 1, singapore.victory1.turns = 12;
  singapore.deployment_class1 = 110;
  singapore.fixed_placements = {{{3, 7, 1}, {3, 9, 1}, {3, 11, 1}, {46, 8, 2}, {46, 10, 2}, {43, 9, 3}}};
  singapore.fixed_heading = 2;

  ScenarioRecord hunt = mission(65, 240, "FREE HUNT USN", 1, 2, 470, 4);
  hunt.starting_points = 2300;
  // On the hardest level these become 4, 60 and 80, as in the table of ScenarioLoadTest.
  set_goal(hunt, 5, 5, 62, 82);
  hunt.deployment_class1 = 170, hunt.deployment_class2 = 150;
  return {pow, azores, orange, emperor, singapore, hunt};
}

TEST(ScenarioTable, ListsTheCatalogueInOrder) {
  // An ASSERT, because a shorter table would make record() throw in the loop below.
  ASSERT_EQ(scenario_table().size(), std::size(kListed));
  std::set<int> keys;
  for (const Listed& listed : kListed) {
    SCOPED_TRACE(listed.name);
    const ScenarioRecord& r = record(listed.number);
    EXPECT_EQ(r.number, listed.number);
    EXPECT_EQ(r.key, listed.key);
    EXPECT_EQ(r.name.str(), listed.name);
    const int kind = listed.number <= 49 ? GAME_SINGLE_MISSION : listed.number <= 53 ? GAME_CAMPAIGN : GAME_DEATH_MATCH;
    EXPECT_EQ(r.kind, kind);
    // insert() reports false for a key already seen. Keys must be unique across all kinds, since a
    // campaign finds its missions by key alone.
    EXPECT_TRUE(keys.insert(r.key).second) << "key used twice";
  }
}

TEST(ScenarioTable, CampaignsChainTheirMissions) {
  for (const Chain& chain : kChains) {
    const ScenarioRecord& campaign = record(chain.number);
    SCOPED_TRACE(campaign.name.str());
    // Starting from an empty record demands that a campaign has nothing beyond its number, key,
    // kind, name, nation and mission list: no map, no computer nation and no goal.
    ScenarioRecord expected;
    expected.number = campaign.number, expected.key = campaign.key, expected.kind = GAME_CAMPAIGN;
    expected.name = campaign.name;
    expected.player_nation = static_cast<std::uint8_t>(chain.nation);
    // Slots after the last key stay 0, so a surplus mission in the table shows as a mismatch.
    std::copy(chain.keys.begin(), chain.keys.end(), expected.campaign_missions.begin());
    EXPECT_EQ(describe(campaign), describe(expected));
    for (int key : chain.keys) {
      const ScenarioRecord* m = record_with_key(key);
      // Stops here when the key is unknown, since the next checks read through the pointer.
      ASSERT_NE(m, nullptr) << key;
      // Death matches are allowed in a chain: key 230, for example, is record 60. Only a campaign
      // inside a campaign is ruled out.
      EXPECT_NE(m->kind, GAME_CAMPAIGN) << key;
      EXPECT_EQ(m->player_nation, chain.nation) << "mission " << m->name.str();
    }
  }
}

// Compared as text, so the output shows which field differs. Fields that telling_records() doesn't
// set must hold their defaults.
TEST(ScenarioTable, TellingRecordsHoldExactlyTheirFields) {
  for (const ScenarioRecord& expected : telling_records()) {
    SCOPED_TRACE(expected.name.str());
    EXPECT_EQ(describe(record(expected.number)), describe(expected));
  }
}

// The allowed lengths have gaps: 36 and 42 pass, but 37 to 41 do not, nor do 49 to 53 and 61 to
// 65. Width and height are tested separately, so a map need not be square.
bool allowed_side(int squares) {
  return (squares >= 18 && squares <= 36) || (squares >= 42 && squares <= 48) || (squares >= 54 && squares <= 60) ||
         (squares >= 66 && squares <= 96);
}

TEST(ScenarioTable, MapPlansHaveAllowedSizesAndAreAllUsed) {
  // Collects the maps that records refer to, to find plans nobody uses. Campaigns are left out
  // because they have no map of their own.
  std::set<int> used, numbers;
  for (const ScenarioRecord& r : scenario_table())
    if (!is_campaign(r)) used.insert(r.map_number);
  for (const MapPlan& plan : map_plans()) {
    SCOPED_TRACE(plan.number);
    EXPECT_TRUE(numbers.insert(plan.number).second) << "planned twice";
    EXPECT_TRUE(allowed_side(plan.width)) << +plan.width;
    EXPECT_TRUE(allowed_side(plan.height)) << +plan.height;
    EXPECT_GE(plan.texture_row, 1);
    EXPECT_LE(plan.texture_row, 8);
    // A plan may hold at most 25 ports.
    EXPECT_LE(plan.ports.size(), 25u);
    EXPECT_TRUE(used.count(plan.number)) << "no record uses this map";
    EXPECT_EQ(map_size(plan.number).width, plan.width);
  }
  // A number without a plan gives a size of zero, not an error.
  EXPECT_EQ(map_size(1).width, 0);
}

// Columns and rows count from 1, and the last column and row belong to the map.
bool inside(const MapPlan& plan, int column, int row) {
  return column >= 1 && column <= plan.width && row >= 1 && row <= plan.height;
}

// The squares a placement takes: a two-square ship's second square lies
// behind it, against its heading.
std::vector<std::pair<int, int>> squares_of(const FixedPlacement& p, int heading) {
  std::vector<std::pair<int, int>> squares = {{p.column, p.row}};
  if (is_two_square(p.type)) {
    // Indexed by heading, which must lie between 0 and 7. Only 0, 2, 4 and 6 have an offset: a
    // two-square ship at 22,3 with heading 2 also takes 22,2. An odd heading would yield the same
    // square twice and look like a collision.
    const int dx[] = {-1, 0, 0, 0, 1, 0, 0, 0}, dy[] = {0, 0, -1, 0, 0, 0, 1, 0};
    squares.push_back({p.column + dx[heading], p.row + dy[heading]});
  }
  return squares;
}

TEST(ScenarioTable, RecordsFitTheirMaps) {
  for (const ScenarioRecord& r : scenario_table()) {
    if (is_campaign(r)) continue;
    SCOPED_TRACE(r.name.str());
    const MapPlan* plan = find_map_plan(r.map_number);
    // Has to stop the test, because everything below reads the plan.
    ASSERT_NE(plan, nullptr) << "map " << r.map_number;
    // The texture row is kept both in the record and in the plan, so a change to one needs the
    // same change to the other.
    EXPECT_EQ(r.texture_row, plan->texture_row);
    EXPECT_TRUE(r.fixed_heading == 0 || r.fixed_heading == 2 || r.fixed_heading == 4 || r.fixed_heading == 6);
    // Collects the squares of all placements of one record, second squares included, so a ship's
    // stern can also collide with another ship.
    std::set<std::pair<int, int>> taken;
    for (const FixedPlacement& p : r.fixed_placements) {
      if (p.column == 0) continue;
      for (auto square : squares_of(p, r.fixed_heading)) {
        EXPECT_TRUE(inside(*plan, square.first, square.second)) << square.first << "," << square.second;
        EXPECT_TRUE(taken.insert(square).second) << "two placements share " << square.first << "," << square.second;
      }
    }
    // Port guns need a port to stand in: at least one whose holder is 2, the computer's side.
    if (r.port_guns > 0) {
      EXPECT_TRUE(std::any_of(plan->ports.begin(), plan->ports.end(), [](PortPlan p) { return p.holder == 2; }))
          << "guns but no computer port";
    }
  }
}

// Counts the ports of class 1 that belong to one side: holder 1 is the player, 2 the computer.
int major_ports(const MapPlan& plan, int holder) {
  return static_cast<int>(std::count_if(plan.ports.begin(), plan.ports.end(),
                                        [holder](PortPlan p) { return p.port_class == 1 && p.holder == holder; }));
}

// Thresholds fall in the order the evaluation reads them and survive the
// difficulty adjustment (hard takes 1 from the first and 2 from the others).
void expect_sound_goal(const ScenarioRecord& r, const MapPlan& plan) {
  const VictoryRecord& v = r.victory1;
  const auto& t = v.thresholds;
  // The goals fall into two families. In the first the thresholds must rise strictly and are moved
  // by the difficulty; in the second they may be equal but not rise, and a turn limit is required.
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS: case MISSION_ELIMINATE_TYPE: case MISSION_DESTROY_ALL:
      // The lowest values allowed still leave something after the hard adjustment: 2, 3, 4 becomes
      // 1, 1, 2.
      EXPECT_GE(t[0], 2);
      EXPECT_GE(t[1], 3);
      EXPECT_LT(t[0], t[1]);
      EXPECT_LT(t[1], t[2]);
      break;
    default:
      EXPECT_GE(t[2], 1);
      EXPECT_GE(t[1], t[2]);
      EXPECT_GE(t[0], t[1]);
      // Where the hard level shortens the limit, it takes 2 turns, so 3 leaves one turn to play.
      EXPECT_GE(v.turns, 3) << "turn limit";
  }
  if (v.mission_type == MISSION_CONQUER_PORTS) {
    EXPECT_GE(major_ports(plan, 2), 1) << "nothing to conquer";
  }
  if (v.mission_type == MISSION_DEFEND_PORTS) {
    // The first threshold is the largest here, so a player holding that many major ports at the
    // start can reach every level of victory.
    EXPECT_GE(major_ports(plan, 1), t[0]) << "too few ports to hold";
  }
  if (v.mission_type == MISSION_ELIMINATE_TYPE) {
    EXPECT_GE(v.goal_count, 1);
  }
  if (v.mission_type == MISSION_ESCORT) {
    EXPECT_GE(v.escort_port, 1);
    // The port number counts from 1, so the size of the list is itself a valid value.
    EXPECT_LE(v.escort_port, plan.ports.size());
  }
  const bool has_goal_type = v.mission_type == MISSION_ELIMINATE_TYPE || v.mission_type == MISSION_ESCORT;
  // Works both ways: elimination and escort goals must name an existing type, and the others must
  // not carry one, so a leftover goal type fails too.
  EXPECT_EQ(has_goal_type, is_type(v.goal_type)) << "goal type " << +v.goal_type;
}

TEST(ScenarioTable, GoalsAreSoundForTheirMaps) {
  for (const ScenarioRecord& r : scenario_table()) {
    if (is_campaign(r)) continue;
    SCOPED_TRACE(r.name.str());
    EXPECT_GE(r.victory1.mission_type, 1);
    EXPECT_LE(r.victory1.mission_type, 6);
    // Only side 1 has a goal in the catalogue; side 2's record must equal a default one in every
    // field.
    EXPECT_EQ(r.victory2, VictoryRecord{});
    // From number 65 on, every record is a free hunt and must use the goal of destroying
    // everything.
    if (r.number >= 65) {
      EXPECT_EQ(r.victory1.mission_type, MISSION_DESTROY_ALL) << "free hunt";
    }
    expect_sound_goal(r, *find_map_plan(r.map_number));
  }
}

// Accepts 0 for an unused field, the value 210, the range 101 to 200, or the code of an existing
// type. The classes 110 and 140 pass by the range; 100 or 201 would pass only as a type code.
bool known_class(int value) {
  return value == 0 || value == 210 || (value >= 101 && value <= 200) || is_type(value);
}

TEST(ScenarioTable, FieldsNameExistingTypesAndCodes) {
  for (const ScenarioRecord& r : scenario_table()) {
    if (is_campaign(r)) continue;
    SCOPED_TRACE(r.name.str());
    EXPECT_TRUE(r.player_nation >= 1 && r.player_nation <= 4 && r.computer_nation >= 1 && r.computer_nation <= 4);
    EXPECT_NE(r.player_nation, r.computer_nation);
    EXPECT_LE(r.restriction, 4);
    // Compares two yes-or-no answers: guns with class 0 fail, and so does class 2 without guns.
    EXPECT_EQ(r.port_guns > 0, r.gun_class >= 1 && r.gun_class <= 3) << "gun class " << +r.gun_class;
    EXPECT_TRUE(known_class(r.deployment_class1) && known_class(r.deployment_class2));
    for (const FixedPlacement& p : r.fixed_placements) {
      if (p.column == 0) continue;
      EXPECT_TRUE(is_type(p.type)) << "placement type " << +p.type;
    }
    for (auto [type, name] : {std::pair{r.named_ship1_type, r.named_ship1}, std::pair{r.named_ship2_type, r.named_ship2}}) {
      // A type and a name must be given together or both left out.
      EXPECT_EQ(type != 0, !name.empty());
      if (type != 0) {
        // Codes above 100 mark the computer's ship, so 166 is looked up as 66, in the same way as
        // named_ship() splits it.
        EXPECT_TRUE(is_type(type > 100 ? type - 100 : type)) << "named type " << +type;
      }
    }
    // The catalogue leaves both check fields at 0.
    EXPECT_EQ(r.check_a, 0);
    EXPECT_EQ(r.check_b, 0);
  }
}

}  // namespace
}  // namespace thalvane
