// The deployment file: both fleets of every played record, read through the
// game's reader, against what the record asks of them and against its map.
#include <algorithm>
#include <map>
#include <memory>

#include "app/validate/Checks_local.h"
#include "app/validate/FleetMapChecks.h"
#include "app/validate/Fleets.h"
#include "app/validate/RecordMap.h"
#include "platform/core/Clock.h"
#include "setup/CreateFleet.h"
#include "setup/ZoneDeployment.h"
#include "world/MapLoad.h"
#include "world/ScenarioQueries.h"

namespace thalvane::validate {

namespace {

// Reads the deployment text once, counts the fleet records that are missing or unreadable, then
// takes each played scenario record through one FleetCheck. There the player's and the computer's
// fleets are looked up by key and their groups tested one by one. When both fleets are present
// they are also held against the mission goal, deployment classes, fixed placements, named ships
// and the map. The FleetCheck is shared by all records, so maps already read and the scratch game
// are reused. Faults go to the findings and the run carries on with the next record.
constexpr int kPlayerSlots = 89;  // slots 90..100 fall outside the side test
constexpr int kShipsPerGroup = kMaxGroupMembers;

// The key is compared with the mission lists of the campaign records; a list ends at its first 0,
// so entries behind that are not looked at.
bool in_a_campaign(const std::vector<ScenarioRecord>& records, int key) {
  for (const ScenarioRecord& c : records) {
    if (c.kind != GAME_CAMPAIGN) continue;
    for (const std::uint8_t k : c.campaign_missions) {
      if (k == 0) break;
      if (k == key) return true;
    }
  }
  return false;
}

// The budget of the widest campaign upgrade: what it may upgrade, it upgrades there.
constexpr int kWidestUpgradeBudget = 5000;

// The goal units that are sure to exist: in a campaign the computer's type A
// units of some types may be upgraded to a stronger type.
int sure_goal_units(const DeploymentRecord& fleet, int goal, bool type_a_may_change) {
  // A group whose type A is 0 counts as empty, whatever its type B says. With 2 goal units as type
  // A and 1 as type B, a group gives 3, or 1 when type A may change.
  int n = 0;
  for (const DeploymentGroup& g : fleet) {
    if (g.type_a == 0) continue;
    if (g.type_a == goal && !type_a_may_change) n += g.count_a;
    if (g.type_b == goal) n += g.count_b;
  }
  return n;
}

// Holds references to the tree, the text and the findings, so these must outlive it. The game is a
// scratch one of its own, which the upgrade question may write to.
class FleetCheck {
 public:
  // many_missing: the missing and unreadable records are told in one line of their own.
  FleetCheck(const Tree& tree, const std::string& text, bool many_missing, Findings& findings)
      : tree_(tree),
        text_(text),
        many_missing_(many_missing),
        findings_(findings),
        file_(tree.name_of(kDeploymentFileName)),
        game_(std::make_unique<Game>(tree.base(), std::make_unique<platform::VirtualClock>())) {}

  void check_record(const ScenarioRecord& r);

 private:
  // The computer's fleet has the key after the player's: a record with key 83 has its fleets under
  // 83 and 84.
  void problem(const ScenarioRecord& r, int side, const std::string& what, const std::string& fix) {
    const std::string whose = side == 1 ? "the player's fleet" : "the computer's fleet";
    findings_.problem(
        file_, whose + " (key " + std::to_string(r.key + side - 1) + ") of " + record_label(r) + ": " + what, fix);
  }
  std::optional<DeploymentRecord> look_up(const ScenarioRecord& r, int side);
  void check_groups(const ScenarioRecord& r, int side, const DeploymentRecord& fleet);
  void check_group(const ScenarioRecord& r, int side, int number, const DeploymentGroup& g);
  bool goal_may_be_upgraded(const ScenarioRecord& r);
  void check_goal(const ScenarioRecord& r, const DeploymentRecord& player, const DeploymentRecord& computer);
  void check_deployment_classes(const ScenarioRecord& r, const DeploymentRecord& computer);
  void check_fixed_types(const ScenarioRecord& r, const DeploymentRecord& player);
  void check_named_ships(const ScenarioRecord& r, const DeploymentRecord& player, const DeploymentRecord& computer);
  void check_on_map(const ScenarioRecord& r, const DeploymentRecord& player, const DeploymentRecord& computer);

  const Tree& tree_;
  const std::string& text_;
  bool many_missing_;
  Findings& findings_;
  std::string file_;
  // By map number. An empty entry marks a map that could not be read, so it is not tried again for
  // the next record on that map.
  std::map<int, std::optional<MapFileContent>> maps_;
  std::unique_ptr<Game> game_;  // asked about the campaign upgrade
};

// Both fleets are looked up before anything is judged, so one missing fleet does not hide faults
// in the other's groups. The later checks compare the two or need the map, and run when both are
// there; "fleets" then goes up by 2.
void FleetCheck::check_record(const ScenarioRecord& r) {
  const auto player = look_up(r, 1);
  const auto computer = look_up(r, 2);
  if (player) check_groups(r, 1, *player);
  if (computer) check_groups(r, 2, *computer);
  if (!player || !computer) return;
  check_goal(r, *player, *computer);
  check_deployment_classes(r, *computer);
  check_fixed_types(r, *player);
  check_named_ships(r, *player, *computer);
  check_on_map(r, *player, *computer);
  findings_.checked("fleets", 2);
}

std::optional<DeploymentRecord> FleetCheck::look_up(const ScenarioRecord& r, int side) {
  // An unreadable record and a missing one get different advice. Both stay silent when the summary
  // line has already told of them, but the empty result still makes the caller skip the fleet.
  const DeploymentLookup found = find_deployment_record(text_, r.key + side - 1, file_);
  if (!found.error.empty() && !many_missing_) {
    problem(r, side, after_file_name(found.error, file_), "write the 81 whole numbers of the record in full");
  } else if (!found.record && !many_missing_) {
    problem(r, side, "is missing: no line starts with its key",
            "add a key line " + std::to_string(r.key + side - 1) + " and the line of its 20 groups");
  }
  return found.record;
}

// Group numbers in the messages start at 1. The limit here is for the player's side; the
// computer's units are counted in check_on_map, because its port guns take slots too.
void FleetCheck::check_groups(const ScenarioRecord& r, int side, const DeploymentRecord& fleet) {
  for (int k = 0; k < kDeploymentGroups; ++k) check_group(r, side, k + 1, fleet[k]);
  const int units = total_units(fleet);
  if (side == 1 && units > kPlayerSlots) {
    problem(r, side, "has " + std::to_string(units) + " units, the player's side takes 89",
            "leave out " + std::to_string(units - kPlayerSlots) + " units");
  }
}

void FleetCheck::check_group(const ScenarioRecord& r, int side, int number, const DeploymentGroup& g) {
  if (g.type_a == 0) return;
  const std::string group = "group " + std::to_string(number);
  // A type the catalogue does not know is reported as that and not tested for being a port gun, so
  // a type gives at most one problem.
  const auto check_type = [&](int type) {
    if (!is_known_type(tree_.types(), type)) {
      problem(r, side, group + " names type " + std::to_string(type) + ", which the game does not know",
              "use a type code of the type catalogue");
    } else if (is_port_artillery(type)) {
      problem(r, side, group + " holds port guns (type " + std::to_string(type) + ")",
              "give guns through the record's port-gun field, not the fleet");
    }
  };
  check_type(g.type_a);
  // Type B matters when the group has units of it; with a count of 0 its code may hold anything.
  if (g.count_b > 0) check_type(g.type_b);
  // The limit is on both types together: 3 of type A and 2 of type B make 5 and are reported,
  // though neither count is too high alone.
  if (g.count_a + g.count_b > kShipsPerGroup) {
    problem(r, side, group + " holds " + std::to_string(g.count_a + g.count_b) + " units",
            "keep at most 4 units in a group; split it");
  }
}

// A record outside the campaign lists keeps its types. For the others the scratch game first gets
// this record's victory record, replacing that of the record before, and is then asked for the
// upgrade; an answer equal to the goal type means no change.
bool FleetCheck::goal_may_be_upgraded(const ScenarioRecord& r) {
  if (!in_a_campaign(tree_.records(), r.key)) return false;
  game_->s.victory[1] = r.victory1;
  return upgraded_type(*game_, r.victory1.goal_type, kWidestUpgradeBudget) != r.victory1.goal_type;
}

void FleetCheck::check_goal(const ScenarioRecord& r, const DeploymentRecord& player, const DeploymentRecord& computer) {
  const VictoryRecord& v = r.victory1;
  if (v.mission_type == MISSION_ELIMINATE_TYPE) {
    // Units that may turn into another type are left out. With a goal of 3 and a fleet of 2 as
    // type A and 2 as type B, the count is 4 and passes, but where type A may be upgraded it is 2
    // and is reported.
    const int n = sure_goal_units(computer, v.goal_type, goal_may_be_upgraded(r));
    if (n < v.goal_count) {
      problem(r, 2,
              "the mission asks to sink " + std::to_string(v.goal_count) + " of type " + std::to_string(v.goal_type) +
                  ", the fleet surely holds " + std::to_string(n),
              "add units of the goal type (as type B where a campaign may upgrade type A) or lower the count");
    }
  }
  if (v.mission_type == MISSION_ESCORT) {
    const int n = count_units(player, [&](int t) { return t == v.goal_type; });
    // At least one escorted ship is asked for, even when the first threshold is 0.
    const int wanted = std::max<int>(1, v.thresholds[0]);
    if (n < wanted) {
      problem(r, 1,
              "a major victory asks for " + std::to_string(wanted) + " escorted ships of type " +
                  std::to_string(v.goal_type) + ", the fleet holds " + std::to_string(n),
              "add ships of the escorted type or lower the thresholds");
    }
  }
}

void FleetCheck::check_deployment_classes(const ScenarioRecord& r, const DeploymentRecord& computer) {
  // Either class may be 0, which asks for nothing. A group is judged by its first ship type alone,
  // so a fitting ship further back does not count, nor does a group without ships or one where
  // that type is an aircraft.
  for (const int v : {r.deployment_class1, r.deployment_class2}) {
    if (v == 0) continue;
    const TypeRange range = deployment_class_range(v);
    const bool named = std::any_of(computer.begin(), computer.end(), [&](const DeploymentGroup& g) {
      const int type = first_ship_type(g);
      return type != 0 && !is_aircraft(type) && range.contains(type);
    });
    if (!named) {
      problem(r, 2,
              "deployment class " + std::to_string(v) + " (types " + std::to_string(range.first) + ".." +
                  std::to_string(range.last) + ") names no group of ships",
              "lead a group with such a ship or change the record's deployment class");
    }
  }
}

void FleetCheck::check_fixed_types(const ScenarioRecord& r, const DeploymentRecord& player) {
  // The first placement decides whether the record has fixed squares; with column 0 there, the
  // rest are not read.
  if (r.fixed_placements[0].column == 0) return;
  std::map<int, int> wanted;
  // Adds 1 for a placement with a column and 0 for an unused one, which can leave a type with a
  // total of 0; the loop below passes over it. Placements of types 5, 5 and 7 want two of type 5
  // and one of type 7.
  for (const FixedPlacement& p : r.fixed_placements) wanted[p.type] += p.column != 0;
  for (const auto& [type, n] : wanted) {
    // The type is copied into the lambda under its own name, since before C++20 a structured
    // binding cannot be captured directly.
    const int held = count_units(player, [type = type](int t) { return t == type; });
    if (n == 0 || held >= n) continue;
    problem(r, 1,
            "the record places " + std::to_string(n) + " units of type " + std::to_string(type) +
                " on fixed squares, the fleet holds " + std::to_string(held),
            "add the units to the fleet or drop the fixed placements");
  }
}

void FleetCheck::check_named_ships(const ScenarioRecord& r, const DeploymentRecord& player,
                                   const DeploymentRecord& computer) {
  const std::pair<int, std::string> named[] = {{r.named_ship1_type, r.named_ship1.str()},
                                               {r.named_ship2_type, r.named_ship2.str()}};
  // The field tells both the ship's type and whose fleet it belongs to, so either name may be the
  // player's or the computer's. A field of 0 names no ship.
  for (const auto& [field, name] : named) {
    if (field == 0) continue;
    const NamedShip ship = named_ship(field);
    const DeploymentRecord& fleet = ship.computers ? computer : player;
    if (count_units(fleet, [&](int t) { return t == ship.type; }) > 0) continue;
    problem(r, ship.computers ? 2 : 1,
            "holds no ship of type " + std::to_string(ship.type) + " to bear the name \"" + name + "\"",
            "add a ship of that type or change the named ship's type");
  }
}

void FleetCheck::check_on_map(const ScenarioRecord& r, const DeploymentRecord& player,
                              const DeploymentRecord& computer) {
  // The entry is made empty first, and "fresh" tells whether the map still has to be read.
  auto [at, fresh] = maps_.try_emplace(r.map_number);
  if (fresh) at->second = read_map(tree_, r.map_number);
  if (!at->second || !at->second->error.empty()) return;  // the map check names the fault
  const auto s = record_map_state(r, *at->second);
  if (!s) return;
  check_fleets_on_map(tree_.name_of(map_file_name(r.map_number)), r, *s, {player, computer}, findings_);
  // Port guns share the slots with the fleet, and their number depends on the ports the computer
  // holds on this map. With 95 units, 2 guns per port and 3 ports the sum is 101, one past the 100
  // slots.
  const int units = total_units(computer) + guns_per_port(r) * ports_held(*s, 2);
  if (units > kMaxSlots) {
    problem(r, 2,
            "has " + std::to_string(total_units(computer)) + " units and up to " +
                std::to_string(units - total_units(computer)) + " port guns, past the 100 slots of the side",
            "leave out units or lower the record's port guns");
  }
}

// The fleet records the played records ask for that no line of the file
// starts or that cannot be read, as "the player's fleet (key 83) of record
// 1 ..." each.
std::vector<std::string> missing_records(const Tree& tree, const std::string& text, int& wanted) {
  std::vector<std::string> missing;
  wanted = 0;
  for (const ScenarioRecord& r : tree.records()) {
    // Unplayed records never enter the inner loop and add nothing to the total. The total goes up
    // in the loop header, so the "continue" for a found fleet still counts it: 10 played records
    // want 20 fleets.
    for (int side = 1; side <= 2 && is_played(r); ++side, ++wanted) {
      const DeploymentLookup found = find_deployment_record(text, r.key + side - 1, "");
      if (found.record) continue;
      missing.push_back(std::string(side == 1 ? "the player's" : "the computer's") + " fleet (key " +
                        std::to_string(r.key + side - 1) + ") of " + record_label(r));
    }
  }
  return missing;
}

}  // namespace

void check_deployment_file(const Tree& tree, Findings& findings) {
  const auto text = tree.read_text(kDeploymentFileName);
  if (!text) {
    findings.problem(tree.name_of(kDeploymentFileName), "the deployment file is missing or cannot be read",
                     "write it again with the data generator");
    return;
  }
  // One missing or unreadable record is named; a file cut short or of
  // another kind loses many at once, and that is one problem.
  int wanted = 0;
  const std::vector<std::string> missing = missing_records(tree, *text, wanted);
  if (missing.size() > 1) {
    findings.problem(tree.name_of(kDeploymentFileName),
                     std::to_string(missing.size()) + " of the " + std::to_string(wanted) +
                         " fleet records the catalogue asks for are missing or cannot be read, the first " +
                         missing.front() +
                         "; the file is cut short, damaged or not a deployment file",
                     "write it again with the data generator");
  }
  // Gets the same condition as the summary line above, so a lone missing record is named by the
  // class and several are told once. The fleets that can be read are checked in either case.
  FleetCheck check(tree, *text, missing.size() > 1, findings);
  for (const ScenarioRecord& r : tree.records()) {
    if (is_played(r)) check.check_record(r);
  }
}

}  // namespace thalvane::validate
