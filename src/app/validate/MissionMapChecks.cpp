// A record on its map: ports, home zones, fixed placements, place names.
#include "app/validate/MissionMapChecks.h"

#include <algorithm>

#include "app/validate/Tree.h"
#include "opponent/Zones.h"
#include "rules/UnitCreation.h"
#include "world/CellCode.h"
#include "world/MapPlacement.h"
#include "world/PlaceNames.h"
#include "world/TypeCatalogue.h"

namespace thalvane::validate {

namespace {

// Tests whether a scenario record can be played on its map. check_record_on_map builds a
// RecordOnMap for one call, and run takes it through separate checks of mission ports, home zones,
// the computer's way out, fixed placements and the escort port's name. The checks share only the
// record and the map state, which they read through references, and each reports its own findings.
// Where one check needs something another has already reported as missing, it returns silently, so
// the same fault is not named twice.
constexpr int kHomeBlock = 6;  // a home zone places ships on 6 x 6 squares from its origin
// A sea zone of this size is taken for a harbour. The value equals kHomeBlock but means something
// else, so the two are kept apart.
constexpr int kHarbourZoneSize = 6;

// Holds references only, so the file name, record, state and findings must outlive the object.
class RecordOnMap {
 public:
  RecordOnMap(const std::string& file, const ScenarioRecord& r, const GameState& s, Findings& findings)
      : file_(file), r_(r), s_(s), findings_(findings) {}

  void run() {
    check_mission_ports();
    check_home_zone(r_.player_nation, "player's");
    check_home_zone(r_.computer_nation, "computer's");
    check_way_out(r_.computer_nation);
    check_fixed_placements();
    check_escort_port_name();
  }

 private:
  void problem(const std::string& what, const std::string& fix) {
    // The record's label goes in front because several records can share one map file.
    findings_.problem(file_, record_label(r_) + ": " + what, fix);
  }
  int major_ports_of(int side) const;
  void check_mission_ports();
  void check_home_zone(int nation, const std::string& whose);
  void check_way_out(int nation);
  void check_fixed_placements();
  void check_fixed_square(const FixedPlacement& p);
  void check_escort_port_name();

  const std::string& file_;
  const ScenarioRecord& r_;
  const GameState& s_;
  Findings& findings_;
};

int RecordOnMap::major_ports_of(int side) const {
  int n = 0;
  for (int p = 1; p <= s_.port_count; ++p) n += s_.ports[p].port_class == 1 && s_.ports[p].holder == side;
  return n;
}

void RecordOnMap::check_mission_ports() {
  const VictoryRecord& v = s_.victory[1];
  // One major port of side 2 is enough to pass; the defence mission below instead needs as many as
  // its first threshold asks for.
  if (v.mission_type == MISSION_CONQUER_PORTS && major_ports_of(2) == 0) {
    problem("its mission is to conquer the enemy's major ports, and the map has none",
            "add a major port of side 2 (object kind 2)");
  }
  if (v.mission_type == MISSION_DEFEND_PORTS && major_ports_of(1) < v.thresholds[0]) {
    problem("a major victory asks for " + std::to_string(v.thresholds[0]) +
                " major ports held, the map gives the player " + std::to_string(major_ports_of(1)),
            "add major ports of side 1 (object kind 1) or lower the thresholds");
  }
  // Ports are numbered from 1, so an escort port of 0 is reported too.
  if (v.mission_type == MISSION_ESCORT && (v.escort_port < 1 || v.escort_port > s_.port_count)) {
    problem("the escort goes to port " + std::to_string(v.escort_port) + ", and the map has " +
                std::to_string(s_.port_count) + " ports",
            "name an existing port as the destination or add the port");
  }
}

// A nation outside 1..4 is the catalogue check's to name.
void RecordOnMap::check_home_zone(int nation, const std::string& whose) {
  if (nation < NATION_USA || nation > NATION_JAPAN) return;
  const int z = home_zone_of(s_, nation);
  const std::string nation_text = "nation " + std::to_string(nation);
  // Zone 0 means that none was found, and the return keeps the tests below from reading it as a
  // real zone.
  if (z == 0) {
    return problem("the " + whose + " " + nation_text + " has no home zone among zones 1..4",
                   "give one of zones 1..4 nation " + std::to_string(nation));
  }
  const Zone& zone = s_.zones[z];
  // In a home zone the size field holds a direction, not a side length, so the area test below
  // uses kHomeBlock instead.
  if (zone.size != 0 && zone.size != 4) {
    problem("home zone " + std::to_string(z) + " has direction " + std::to_string(zone.size),
            "set its size field to 0 (ships from the west) or 4 (from the east)");
  }
  // The last square is included: an origin at column 15 reaches column 20 and fits a map 20 wide,
  // while 16 reaches 21 and does not.
  const int right = zone.X0 + kHomeBlock - 1, bottom = zone.Y0 + kHomeBlock - 1;
  if (zone.X0 < 1 || zone.Y0 < 1 || right > s_.map_width || bottom > s_.map_height) {
    problem("home zone " + std::to_string(z) + " places ships from " + square_text(zone.X0, zone.Y0) + " to " +
                square_text(right, bottom) + ", off the map",
            "move its origin so that its 6 x 6 squares lie on the map");
  }
}

// The computer's groups leave home along its home zone's links.
void RecordOnMap::check_way_out(int nation) {
  const int z = home_zone_of(s_, nation);
  // check_home_zone has already reported a nation of 1..4 without a home zone.
  if (z == 0) return;
  const auto& links = s_.zones[z].links;
  // One link to an open zone is enough. Unused links of 0 and links to other home zones fail the
  // first comparison, and harbours are excluded by their size.
  const bool open = std::any_of(links.begin(), links.end(), [&](int l) {
    const Zone* zone = zone_at(s_, l);
    return l > kHomeZones && l <= s_.NO_ZONA + kHomeZones && zone && zone->size != kHarbourZoneSize;
  });
  if (!open) {
    problem("the computer's home zone " + std::to_string(z) + " links to no open sea zone, so its groups never leave",
            "link the home zone to a neighbouring sea zone");
  }
}

void RecordOnMap::check_fixed_placements() {
  // An empty first slot means no fixed placements at all, so later slots are not looked at; after
  // a filled first slot, empty ones are skipped singly.
  if (r_.fixed_placements[0].column == 0) return;
  for (const FixedPlacement& p : r_.fixed_placements) {
    if (p.column != 0) check_fixed_square(p);
  }
}

void RecordOnMap::check_fixed_square(const FixedPlacement& p) {
  // Both tests are needed, because a square with a port on it must be refused even where
  // is_free_sea accepts it.
  const auto open_sea = [&](Square q) {
    return is_free_sea(s_, q.column, q.row) && decode_cell(s_, q.column, q.row).port_kind == 0;
  };
  std::string where = square_text(p.column, p.row);
  bool ok = open_sea({p.column, p.row});
  // The second square is worked out only when the first is open, so the finding names it only if
  // it was tested. Its position follows from the one heading that all the record's placements
  // share.
  if (ok && is_two_square(p.type)) {
    const Square second = second_square_at(p.column, p.row, r_.fixed_heading);
    ok = open_sea(second);
    where += " with its second square " + square_text(second.column, second.row);
  }
  if (ok) return;
  problem("the fixed placement of type " + std::to_string(p.type) + " at " + where + " is not open sea",
          "move the placement onto open sea or clear the square on the map");
}

// The briefing names the escort port by its place name, turn messages only
// when the port's number is at most half the sea-texture objects.
void RecordOnMap::check_escort_port_name() {
  const VictoryRecord& v = s_.victory[1];
  // An escort port out of range is left to check_mission_ports, and leaving here keeps the name
  // lookup to ports the map has.
  if (v.mission_type != MISSION_ESCORT || v.escort_port < 1 || v.escort_port > s_.port_count) return;
  const int p = v.escort_port;
  if (place_name_in_set(r_.texture_row, p).empty()) {
    problem(
        "the escort port " + std::to_string(p) + " has no place name in texture row " + std::to_string(r_.texture_row),
        "send the escort to a named port or choose a texture row that names port " + std::to_string(p));
  }
  // The division rounds down: 9 objects name ports up to 4, so port 5 is reported and asks for 10.
  // This is separate from the place name test above, and a port can fail both.
  if (p > s_.named_places_count / 2) {
    problem("port " + std::to_string(p) + " is named only up to port " + std::to_string(s_.named_places_count / 2) +
                " (" + std::to_string(s_.named_places_count) + " sea-texture objects)",
            "put at least " + std::to_string(2 * p) + " sea-texture objects (kinds 101..120) on the map");
  }
}

}  // namespace

void check_record_on_map(const std::string& file, const ScenarioRecord& r, const GameState& s, Findings& findings) {
  RecordOnMap(file, r, s, findings).run();
}

}  // namespace thalvane::validate
