// Every generated map loaded through the game's own loader for every
// mission and death match that plays on it, and checked against the record,
// its fleets and the map's plan: the size, the ports and the land around
// them, the home zones holding the fleets as unit creation fills them, the
// sea zones and their links, the fixed placements, the port goals and the
// place names. Each map is also drawn into the build folder for viewing.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "LoadedMaps.h"
#include "datagen/scenarios/FleetTable.h"
#include "datagen/terrain/LandPieces.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/PlaceNames.h"
#include "world/ScenarioTable.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen {
namespace {

bool is_land(const GameState& s, int column, int row) { return decode_cell(s, column, row).land != 0; }
bool is_port_square(const GameState& s, int column, int row) { return decode_cell(s, column, row).port_kind != 0; }
// The bounds test comes first, so a square off the map is simply not sea and is not decoded. Port
// squares count as sea as long as they carry no land.
bool is_sea(const GameState& s, int column, int row) { return on_map(s, column, row) && !is_land(s, column, row); }

std::string square_text(int column, int row) { return "(" + std::to_string(column) + "," + std::to_string(row) + ")"; }

// The allowed sides form four bands with gaps between them: 36 and 42 pass, 40 does not.
bool allowed_side(int n) {
  return (n >= 18 && n <= 36) || (n >= 42 && n <= 48) || (n >= 54 && n <= 60) || (n >= 66 && n <= 96);
}

// The home zone of a nation, as unit creation finds it: the highest-numbered.
int home_zone_of(const GameState& s, int nation) {
  // Counting down makes the highest number win when a nation has several home zones. 0 means that
  // it has none.
  for (int z = kHomeZones; z >= 1; --z)
    if (s.zones[z].nation == nation) return z;
  return 0;
}

// The block is a fixed 6 x 6 from the zone's corner, because home zones carry size 0 and the size
// field cannot give the extent. With X0 = 10 it covers columns 10 to 15. Zones without a nation
// are not in play and are passed over.
bool in_home_block(const GameState& s, int column, int row) {
  for (int z = 1; z <= kHomeZones; ++z) {
    const Zone& zone = s.zones[z];
    if (zone.nation == 0) continue;
    if (column >= zone.X0 && column < zone.X0 + 6 && row >= zone.Y0 && row < zone.Y0 + 6) return true;
  }
  return false;
}

// The units of a fleet that unit creation puts into the home zone, in order.
std::vector<int> ships_of(const Fleet& fleet) {
  // The order decides who gets which square in place_in_home_zone, so it must stay: group by
  // group, type_a before type_b. A group of two of type_a and one of type_b gives a, a, b.
  std::vector<int> ships;
  for (const FleetGroup& g : fleet.groups)
    for (auto [type, count] : {std::pair{g.type_a, g.count_a}, std::pair{g.type_b, g.count_b}})
      for (int i = 0; i < count; ++i)
        if (!is_aircraft(type)) ships.push_back(type);
  return ships;
}

// Places ships the way PlaceInHomeZone does its first attempt; the squares
// taken are marked. Returns how many found a place.
int place_in_home_zone(const GameState& s, const Zone& zone, const std::vector<int>& ships,
                       std::set<std::pair<int, int>>& taken) {
  const auto usable = [&](int c, int r) { return !is_land(s, c, r) && !taken.count({c, r}); };
  // The block is searched as three pairs of columns, each pair down all six rows before the next.
  // With X0 = 10 that is 10-11, then 12-13, then 14-15; a zone of size 4 takes the pairs from
  // right to left.
  const int columns[2][3] = {{0, 2, 4}, {4, 2, 0}};
  int placed = 0;
  for (int type : ships) {
    bool done = false;
    for (int k = 0; k < 3 && !done; ++k)
      for (int r = zone.Y0; r <= zone.Y0 + 5 && !done; ++r) {
        const int c = zone.X0 + columns[zone.size == 4][k];
        // Types 50 to 89 need both squares of a pair in one row. The others take the first free
        // one of the two, and the done test in the loop keeps such a ship from taking the second
        // square as well.
        const bool single = type < 50 || type >= 90;
        for (int x : {c, c + 1}) {
          if (done || !single || !usable(x, r)) continue;
          taken.insert({x, r}), done = true;
        }
        if (!single && usable(c, r) && usable(c + 1, r)) taken.insert({c, r}), taken.insert({c + 1, r}), done = true;
      }
    // A ship without a place does not stop the search for the ships after it, so a result below
    // ships.size() tells how many were left over.
    placed += done ? 1 : 0;
  }
  return placed;
}

// The squares of the body of water (king moves over all that is not land) around a square.
std::set<std::pair<int, int>> water_around(const GameState& s, int column, int row) {
  // A breadth-first flood. A square enters seen at the moment it is queued, so it is queued only
  // once and the loop ends. The start square goes in unchecked, so the caller must pass a sea
  // square. Diagonal steps count, so waters that touch only at a corner are one body.
  std::set<std::pair<int, int>> seen{{column, row}};
  std::deque<std::pair<int, int>> open{{column, row}};
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (is_sea(s, c + dx, r + dy) && seen.insert({c + dx, r + dy}).second) open.push_back({c + dx, r + dy});
  }
  return seen;
}

// The largest body of water of the map: the open sea.
std::set<std::pair<int, int>> open_sea(const GameState& s) {
  // seen collects the squares of the bodies already measured, so each body is flooded once. It has
  // to be filled before body is moved into largest, since a moved-from set can no longer be relied
  // on for its squares. Of two equal bodies the one met first stays.
  std::set<std::pair<int, int>> largest, seen;
  for (int r = 1; r <= s.map_height; ++r)
    for (int c = 1; c <= s.map_width; ++c) {
      if (!is_sea(s, c, r) || seen.count({c, r})) continue;
      auto body = water_around(s, c, r);
      seen.insert(body.begin(), body.end());
      if (body.size() > largest.size()) largest = std::move(body);
    }
  return largest;
}

// Counts the land in the 7 x 7 block around the square, cut off at the map's edge. Passing the
// same set for several ports gathers their squares without duplicates, so land shared by two ports
// counts once there although each call's own result includes it.
int land_within_3(const GameState& s, int column, int row, std::set<std::pair<int, int>>* found = nullptr) {
  int n = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      if (!on_map(s, column + dx, row + dy) || !is_land(s, column + dx, row + dy)) continue;
      ++n;
      if (found) found->insert({column + dx, row + dy});
    }
  return n;
}

// Either half of a group may be aircraft, so the two types are tested separately.
int aircraft_of(const Fleet& fleet) {
  int n = 0;
  for (const FleetGroup& g : fleet.groups)
    n += (is_aircraft(g.type_a) ? g.count_a : 0) + (is_aircraft(g.type_b) ? g.count_b : 0);
  return n;
}

// The most guns mission setup puts at one port of the computer.
int guns_per_port(const ScenarioRecord& r) { return r.port_guns / 100 + (r.port_guns % 100 ? 1 : 0); }

TEST(Maps, EveryPlannedMapHasADesignThatBuilds) {
  for (const MapPlan& plan : map_plans()) {
    SCOPED_TRACE(plan.number);
    EXPECT_NE(find_map_design(plan.number), nullptr);
  }
  // Together with the search above, equal counts show that no design stands without a plan,
  // provided the numbers do not repeat.
  EXPECT_EQ(map_designs().size(), map_plans().size());
}

TEST(Maps, LoadWholeAtTheirPlannedSize) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    EXPECT_TRUE(m.load.ok) << m.load.message;
    EXPECT_TRUE(m.load.warnings.empty());
    const MapSize size = map_size(m.record->map_number);
    EXPECT_EQ(s.map_width, size.width);
    EXPECT_EQ(s.map_height, size.height);
    EXPECT_TRUE(allowed_side(s.map_width) && allowed_side(s.map_height));
  }
}

TEST(Maps, PortsStandWhereThePlanPutsThem) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    const MapPlan& plan = *find_map_plan(m.record->map_number);
    // This must stop the test on a mismatch, because the loop below indexes plan.ports by the
    // loaded port count. Loaded ports count from 1, planned ones from 0.
    ASSERT_EQ(s.port_count, plan.ports.size());
    const int mission = m.record->victory1.mission_type;
    // Only the two port missions keep the planned port classes; under any other mission type each
    // port is expected to be class 2.
    const bool majors_kept = mission == MISSION_CONQUER_PORTS || mission == MISSION_DEFEND_PORTS;
    for (int p = 1; p <= s.port_count; ++p) {
      const Port& port = s.ports[p];
      const PortPlan& want = plan.ports[p - 1];
      EXPECT_EQ(port.holder, want.holder) << "port " << p;
      EXPECT_EQ(port.port_class, majors_kept ? want.port_class : 2) << "port " << p;
      const CellDescription d = decode_cell(s, port.column, port.row);
      // The square's port kind joins class and holder: a class 1 port of side 2 shows 2, a class 2
      // port of side 2 shows 4.
      EXPECT_EQ(d.port_kind, port.port_class == 1 ? port.holder : port.holder + 2) << "port " << p;
    }
  }
}

TEST(Maps, PortsHaveLandAroundThemAndOpenSeaToTheZones) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    const auto sea = open_sea(s);
    for (int p = 1; p <= s.port_count; ++p) {
      const Port& port = s.ports[p];
      EXPECT_GE(land_within_3(s, port.column, port.row), 6) << "port " << p;
      // The loop also looks at the port's own square, but a port on land could not pass by that
      // alone: it would then fail the open sea check below.
      bool on_the_coast = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          on_the_coast |= on_map(s, port.column + dx, port.row + dy) && is_land(s, port.column + dx, port.row + dy);
      EXPECT_TRUE(on_the_coast) << "port " << p << " touches no land";
      EXPECT_TRUE(sea.count({port.column, port.row})) << "port " << p << " is cut off from the sea";
    }
  }
}

// Mission setup bases every aircraft and places every port gun on a free land
// square within three squares of a port of its side.
TEST(Maps, AircraftAndPortGunsFindLandAtTheirPorts) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int side : {1, 2}) {
      // The two fleets of a record have consecutive keys: side 1 at the record's key, side 2 at
      // the next. Only side 2, the computer, has port guns.
      const Fleet& fleet = *find_fleet(m.record->key + side - 1);
      const int guns = side == 2 ? guns_per_port(*m.record) : 0;
      std::set<std::pair<int, int>> land;
      int ports = 0;
      for (int p = 1; p <= s.port_count; ++p) {
        if (s.ports[p].holder != side) continue;
        ++ports;
        // A port needs room for its guns and one square more: port_guns of 250 gives 3 guns a
        // port, so at least 4 land squares.
        EXPECT_GE(land_within_3(s, s.ports[p].column, s.ports[p].row, &land), guns + 1) << "port " << p;
      }
      // Ports close together share land, so enough squares at each port is not enough for the
      // side. With 2 ports, 3 guns each and 10 aircraft, 16 distinct squares are needed.
      EXPECT_GE(static_cast<int>(land.size()), aircraft_of(fleet) + ports * guns) << "side " << side;
    }
  }
}

TEST(Maps, HomeZonesHoldBothFleets) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    // Declared outside the loop over the sides, so the second fleet cannot use squares the first
    // has taken if their blocks overlap.
    std::set<std::pair<int, int>> taken;
    for (int side : {1, 2}) {
      const int nation = side == 1 ? m.record->player_nation : m.record->computer_nation;
      const int z = home_zone_of(s, nation);
      ASSERT_NE(z, 0) << "no home zone for nation " << nation;
      const Zone& zone = s.zones[z];
      EXPECT_EQ(zone.size, 0);
      EXPECT_TRUE(on_map(s, zone.X0, zone.Y0) && on_map(s, zone.X0 + 5, zone.Y0 + 5));
      const std::vector<int> ships = ships_of(*find_fleet(m.record->key + side - 1));
      EXPECT_EQ(place_in_home_zone(s, zone, ships, taken), static_cast<int>(ships.size())) << "side " << side;
    }
  }
}

TEST(Maps, ZonesAreSquaresOfSeaLinkedBothWays) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    // Home zones come first in the table, so the other zones run from kHomeZones + 1 to NO_ZONA +
    // kHomeZones.
    const int last = s.NO_ZONA + kHomeZones;
    ASSERT_LE(last, kMaxZones);
    for (int z = kHomeZones + 1; z <= last; ++z) {
      const Zone& zone = s.zones[z];
      SCOPED_TRACE("zone " + std::to_string(z));
      EXPECT_TRUE(zone.size == 6 || zone.size == 12 || zone.size == 18 || zone.size == 24);
      EXPECT_TRUE(on_map(s, zone.X0, zone.Y0) && on_map(s, zone.X0 + zone.size - 1, zone.Y0 + zone.size - 1));
      int links = 0;
      for (int l : zone.links) {
        if (l == 0) continue;
        ++links;
        // The range is asserted before the link is used as an index below. It also rules out links
        // from these zones back to home zones; a 0 is an empty slot.
        ASSERT_TRUE(l > kHomeZones && l <= last) << "link " << l;
        const auto& back = s.zones[l].links;
        EXPECT_NE(std::find(back.begin(), back.end(), z), back.end()) << "link " << l << " is one way";
      }
      EXPECT_GE(links, 1);
    }
  }
}

// Groups spread over a sea zone stand within four squares of its centre, a
// two-square ship also on the square above; from there they must reach the
// open sea.
TEST(Maps, SeaZonesAreMostlyOpenSeaAroundTheirCentres) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    const auto open = open_sea(s);
    for (int z = kHomeZones + 1; z <= s.NO_ZONA + kHomeZones; ++z) {
      const Zone& zone = s.zones[z];
      // A zone of size 6 is too small for the window below: four squares either way from its
      // centre would reach outside it. From size 12 up the window fits.
      if (zone.size == 6) continue;
      int sea = 0, berths = 0;
      for (int r = zone.Y0; r < zone.Y0 + zone.size; ++r)
        for (int c = zone.X0; c < zone.X0 + zone.size; ++c) sea += is_sea(s, c, r) ? 1 : 0;
      const int cx = zone.X0 + zone.size / 2, cy = zone.Y0 + zone.size / 2;
      for (int r = cy - 4; r <= cy + 4; ++r)
        for (int c = cx - 4; c <= cx + 4; ++c) berths += open.count({c, r}) && is_sea(s, c, r - 1) ? 1 : 0;
      // Doubling the count tests for half without rounding: a zone of size 12 needs 72 of its 144
      // squares. The berths are counted in a 9 x 9 window, so 40 of 81 must serve.
      EXPECT_GE(2 * sea, zone.size * zone.size) << "zone " << z;
      EXPECT_GE(berths, 40) << "zone " << z;
    }
  }
}

TEST(Maps, EveryPortHasItsHarbourZone) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int p = 1; p <= s.port_count; ++p) {
      const Port& port = s.ports[p];
      ASSERT_NE(port.zone, 0) << "port " << p;
      const Zone& zone = s.zones[port.zone];
      // Port and zone must point at each other, so two ports cannot share one zone.
      EXPECT_EQ(zone.LUKA_ZONE, p);
      EXPECT_TRUE(port.column >= zone.X0 && port.column < zone.X0 + 6 && port.row >= zone.Y0 && port.row < zone.Y0 + 6)
          << "port " << p << " lies outside its zone";
    }
  }
}

// A garrison ship walks along its row from its start square while the
// square (or the one above, for a large ship) is land.
TEST(Maps, PortGarrisonsFindSeaNearTheirStartSquares) {
  struct Start {
    int dx, dy, step;
  };
  // Offsets from the zone's corner and the direction of the walk: two starts go right, the one at
  // column offset 4 goes left.
  constexpr Start kStarts[] = {{1, 1, 1}, {4, 1, -1}, {1, 4, 1}};
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int p = 1; p <= s.port_count; ++p) {
      if (s.ports[p].holder != 2) continue;
      const Zone& zone = s.zones[s.ports[p].zone];
      for (const Start& start : kStarts) {
        int c = zone.X0 + start.dx, steps = 0;
        const int r = zone.Y0 + start.dy;
        while (steps < 6 && !(is_sea(s, c, r) && is_sea(s, c, r - 1))) c += start.step, ++steps;
        // Six steps mean that the start square and the five after it all failed. The sea above is
        // asked for at every step, so the place found also suits a large ship.
        EXPECT_LT(steps, 6) << "port " << p << " start " << square_text(zone.X0 + start.dx, r);
      }
    }
  }
}

TEST(Maps, HomeZonesLeadIntoTheSeaZones) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int nation : {int(m.record->player_nation), int(m.record->computer_nation)}) {
      const Zone& home = s.zones[home_zone_of(s, nation)];
      // The range test runs before the link is used as an index and drops empty slots and links to
      // other home zones. A zone of size 6 does not count as a way out.
      const bool leads_out = std::any_of(home.links.begin(), home.links.end(), [&](int l) {
        return l > kHomeZones && l <= s.NO_ZONA + kHomeZones && s.zones[l].size != 6;
      });
      EXPECT_TRUE(leads_out) << "nation " << nation;
    }
  }
}

// Unit creation fills a home zone's 6 x 6 block; none of it may be land, a
// port or a sea object.
TEST(Maps, HomeZonesAreOpenSea) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int z = 1; z <= kHomeZones; ++z) {
      const Zone& home = s.zones[z];
      if (home.nation == 0) continue;
      for (int r = home.Y0; r < home.Y0 + 6; ++r)
        for (int c = home.X0; c < home.X0 + 6; ++c) {
          const CellDescription d = decode_cell(s, c, r);
          EXPECT_TRUE(d.land == 0 && d.port_kind == 0 && d.sea_texture == 0)
              << "zone " << z << " square " << square_text(c, r);
        }
    }
  }
}

TEST(Maps, FixedPlacementsLieOnOpenSea) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (const FixedPlacement& p : m.record->fixed_placements) {
      // Column 0 marks an unused slot. A two-square type is checked on both its squares, the
      // second found from the one heading that the record's placements share.
      if (p.column == 0) continue;
      std::vector<Square> squares{{p.column, p.row}};
      if (is_two_square(p.type)) squares.push_back(second_square_at(p.column, p.row, m.record->fixed_heading));
      for (const Square& q : squares) {
        EXPECT_TRUE(is_sea(s, q.column, q.row)) << square_text(q.column, q.row);
        EXPECT_FALSE(is_port_square(s, q.column, q.row)) << square_text(q.column, q.row);
        EXPECT_FALSE(in_home_block(s, q.column, q.row)) << square_text(q.column, q.row);
      }
    }
  }
}

TEST(Maps, PortGoalsFindTheirPorts) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    const VictoryRecord& v = m.record->victory1;
    // Counts the class 1 ports of a holder. Port numbers start at 1, so the range skips the first
    // element: with three ports it covers elements 1 to 3.
    const auto majors = [&](int holder) {
      return std::count_if(s.ports.begin() + 1, s.ports.begin() + 1 + s.port_count,
                           [holder](const Port& p) { return p.port_class == 1 && p.holder == holder; });
    };
    if (v.mission_type == MISSION_CONQUER_PORTS) {
      EXPECT_GE(majors(2), 1);
    }
    if (v.mission_type == MISSION_DEFEND_PORTS) {
      EXPECT_GE(majors(1), v.thresholds[0]);
    }
    if (v.mission_type == MISSION_ESCORT) {
      EXPECT_GE(v.escort_port, 1);
      EXPECT_LE(v.escort_port, s.port_count);
    }
  }
}

TEST(Maps, PortsAreNamedAsDesigned) {
  for (const LoadedMap& m : loaded_maps()) {
    SCOPED_TRACE(m.record->name.str());
    const GameState& s = m.game->s;
    for (int p = 1; p <= s.port_count; ++p) {
      const std::string place = place_name_in_set(m.record->texture_row, p);
      // A port beyond the design's named ports, or one whose place name is empty, is known by its
      // coordinates instead: column 12, row 7 gives "12-7".
      const bool named = p <= m.design->named_ports && !place.empty();
      const std::string coordinates = std::to_string(s.ports[p].column) + "-" + std::to_string(s.ports[p].row);
      const std::string name = port_name(s, p);
      EXPECT_EQ(name.substr(name.find("Port ") + 5), named ? place : coordinates) << "port " << p;
    }
  }
}

// The piece a loaded land square shows.
int land_piece(const GameState& s, int column, int row) {
  const CellDescription d = decode_cell(s, column, row);
  // Up to page 14 the page itself gives the piece, so page 12 is piece 2. On higher pages the tile
  // does, so tile 570 is piece 20.
  return d.page <= 14 ? d.page - 10 : d.tile - 550;
}

// Which of a square's eight neighbours are land; beyond the map's edge the
// edge squares continue.
std::uint8_t land_around(const GameState& s, int column, int row) {
  constexpr struct {
    int dx, dy;
    std::uint8_t bit;
  } kAround[] = {{0, -1, kNorth}, {1, -1, kNorthEast}, {1, 0, kEast},  {1, 1, kSouthEast},
                 {0, 1, kSouth},  {-1, 1, kSouthWest}, {-1, 0, kWest}, {-1, -1, kNorthWest}};
  std::uint8_t mask = 0;
  for (const auto& a : kAround) {
    // Clamping makes a square at the edge its own neighbour: west of column 1 is column 1 again.
    // Land therefore runs on past the edge and needs no coast there. The casts are needed because
    // std::clamp wants all its arguments of one type.
    const int c = std::clamp(column + a.dx, 1, int(s.map_width)), r = std::clamp(row + a.dy, 1, int(s.map_height));
    if (is_land(s, c, r)) mask |= a.bit;
  }
  return mask;
}

// Coasts join when every land square wears the coast piece of its
// neighbours, and full land only where all eight neighbours are land.
TEST(Maps, EveryLandSquareWearsThePieceOfItsNeighbours) {
  std::set<int> checked;
  for (const LoadedMap& m : loaded_maps()) {
    // Several records may play on one map number, so the squares are checked only for the first of
    // them.
    if (!checked.insert(m.record->map_number).second) continue;
    SCOPED_TRACE(m.record->map_number);
    const GameState& s = m.game->s;
    for (int r = 1; r <= s.map_height; ++r)
      for (int c = 1; c <= s.map_width; ++c) {
        if (!is_land(s, c, r)) continue;
        const std::uint8_t mask = land_around(s, c, r);
        const int piece = land_piece(s, c, r), want = coast_piece(mask);
        // A negative result means that no coast piece fits the mask. That is right only for a
        // square with land all round, which must then show one of the pieces below kLandClasses;
        // any other mask here is the missing shape.
        if (want >= 0) {
          EXPECT_EQ(piece, want) << square_text(c, r);
        } else {
          EXPECT_EQ(reduced_mask(mask), kAllNeighbours) << square_text(c, r) << " has the missing shape";
          EXPECT_LT(piece, kLandClasses) << square_text(c, r);
        }
      }
  }
}

}  // namespace
}  // namespace thalvane::datagen
