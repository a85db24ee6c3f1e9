// Each map file on its own: it loads without a complaint of the game's
// parser, its size suits the screens, and its zones lie on the map and link
// so that the computer's groups can use them.
#include <algorithm>

#include "app/validate/Checks_local.h"
#include "app/validate/MissionMapChecks.h"
#include "app/validate/RecordMap.h"
#include "opponent/Zones.h"
#include "world/MapLoad.h"

namespace thalvane::validate {

namespace {

constexpr int kHarbourZoneSize = 6;

// The larger side of a map must have a minimap scale: 4 for 18..48, 3 for
// 54..66, 2 for 72..96, none between.
struct SideRange {
  int first, last;
};
constexpr SideRange kMinimapSides[] = {{18, 36}, {42, 48}, {54, 66}, {72, 96}};

bool has_minimap_scale(int side) {
  return std::any_of(std::begin(kMinimapSides), std::end(kMinimapSides),
                     [&](const SideRange& r) { return side >= r.first && side <= r.last; });
}

int last_zone(const GameState& s) { return std::min(s.NO_ZONA + kHomeZones, kMaxZones); }

bool is_harbour(const GameState& s, int z) {
  const Zone* zone = zone_at(s, z);
  return z > kHomeZones && zone && zone->size == kHarbourZoneSize;
}

std::string zone_text(int z) { return "zone " + std::to_string(z); }

std::string links_text(const Zone& zone) {
  std::string text;
  for (const int l : zone.links) text += (text.empty() ? "" : " ") + std::to_string(l);
  return text;
}

class MapFileCheck {
 public:
  MapFileCheck(const std::string& file, const MapFileContent& map, const GameState& s, Findings& findings)
      : file_(file), map_(map), s_(s), findings_(findings) {}

  void run() {
    check_size();
    check_zone_order();
    for (int z = kHomeZones + 1; z <= last_zone(s_); ++z) check_sea_zone(z);
    for (int z = 1; z <= last_zone(s_); ++z) check_links(z);
    for (int p = 1; p <= s_.port_count; ++p) check_harbour(p);
  }

 private:
  void problem(const std::string& what, const std::string& fix) { findings_.problem(file_, what, fix); }
  void check_size();
  void check_zone_order();
  void check_sea_zone(int z);
  void check_links(int z);
  void check_link_order(int z);
  void check_harbour(int p);

  const std::string& file_;
  const MapFileContent& map_;
  const GameState& s_;
  Findings& findings_;
};

void MapFileCheck::check_size() {
  const int side = std::max(s_.map_width, s_.map_height);
  if (has_minimap_scale(side)) return;
  problem("the map is " + std::to_string(s_.map_width) + " x " + std::to_string(s_.map_height) +
              " and its larger side " + std::to_string(side) + " has no minimap scale",
          "make the larger side 18..36, 42..48, 54..66 or 72..96 squares");
}

// The last zone line decides how many sea zones the game knows.
void MapFileCheck::check_zone_order() {
  if (map_.zones.empty()) return problem("lists no zones", "list the four home zones and the sea zones");
  int highest = 0;
  for (const ZoneLine& line : map_.zones) highest = std::max<int>(highest, line.zone);
  if (highest == map_.zones.back().zone) return;
  problem("the zone list ends with zone " + std::to_string(map_.zones.back().zone) + ", not with its highest, " +
              std::to_string(highest) + ": the game then knows only " + std::to_string(s_.NO_ZONA) + " sea zones",
          "list the zones in rising order");
}

void MapFileCheck::check_sea_zone(int z) {
  const Zone& zone = s_.zones[z];
  const bool listed = std::any_of(map_.zones.begin(), map_.zones.end(), [&](const ZoneLine& l) { return l.zone == z; });
  if (!listed) return problem(zone_text(z) + " is not listed though higher zones are", "number the zones without gaps");
  if (zone.size == 0) return problem(zone_text(z) + " has size 0", "give the sea zone its side length (6, 12 or 18)");
  const int right = zone.X0 + zone.size - 1, bottom = zone.Y0 + zone.size - 1;
  if (zone.X0 >= 1 && zone.Y0 >= 1 && right <= s_.map_width && bottom <= s_.map_height) return;
  problem(zone_text(z) + " covers " + square_text(zone.X0, zone.Y0) + " to " + square_text(right, bottom) +
              ", outside the " + std::to_string(s_.map_width) + " x " + std::to_string(s_.map_height) + " map",
          "move its origin or shrink it so that it lies on the map");
}

// Groups move along links; port attacks find a harbour through the zone
// that links to it. Sea zones link each other both ways.
void MapFileCheck::check_links(int z) {
  const Zone& zone = s_.zones[z];
  for (const int l : zone.links) {
    if (l == 0) continue;
    if (l > last_zone(s_)) {
      problem(zone_text(z) + " links to " + zone_text(l) + ", which the map does not have",
              "link only to listed zones");
      continue;
    }
    const auto& back = s_.zones[l].links;
    const bool mutual = std::find(back.begin(), back.end(), z) != back.end();
    if (z > kHomeZones && l > kHomeZones && !mutual) {
      problem(zone_text(z) + " links to " + zone_text(l) + " but not back",
              "add " + std::to_string(z) + " to the links of " + zone_text(l) + " or drop the link");
    }
  }
  check_link_order(z);
}

// A group leaving a zone draws among the first m links, m being the number
// of links to zones other than harbours: those links must come first.
void MapFileCheck::check_link_order(int z) {
  const Zone& zone = s_.zones[z];
  const auto open = [&](int l) { return l != 0 && l <= last_zone(s_) && !is_harbour(s_, l); };
  const auto m = std::count_if(zone.links.begin(), zone.links.end(), open);
  if (std::all_of(zone.links.begin(), zone.links.begin() + m, open)) return;
  problem(zone_text(z) + " lists its links as " + links_text(zone) + ": groups draw only among the first " +
              std::to_string(m) + ", so some open zone is never reached",
          "list the links to open sea zones first, then harbour zones, then zeros");
}

// Port attacks and garrisons find a port through the harbour zone that
// holds it.
void MapFileCheck::check_harbour(int p) {
  const Port& port = s_.ports[p];
  const std::string where = "port " + std::to_string(p) + " at " + square_text(port.column, port.row);
  if (port.zone == 0) {
    return problem(where + " lies in no harbour zone",
                   "add a sea zone of size 6 around it whose port field is " + std::to_string(p));
  }
  const Zone& zone = s_.zones[port.zone];
  const bool inside = port.column >= zone.X0 && port.column < zone.X0 + zone.size && port.row >= zone.Y0 &&
                      port.row < zone.Y0 + zone.size;
  if (!inside) {
    problem(where + " lies outside its harbour " + zone_text(port.zone),
            "move the harbour zone's origin so that the port is inside it");
  }
}

void check_map(const Tree& tree, int number, const std::vector<const ScenarioRecord*>& records, Findings& findings) {
  const std::string file = tree.name_of(map_file_name(number));
  const auto map = read_map(tree, number);
  if (!map) return;  // the catalogue check names missing map files
  if (map->refused) {
    findings.problem(file, after_file_name(map->error, file),
                     "bring the square inside the map, or the map size within 1..100: the game refuses the whole map");
  } else if (!map->error.empty()) {
    findings.problem(file, after_file_name(map->error, file), "correct the line: the game stops reading there");
  }
  for (const std::string& w : map->warnings) {
    findings.problem(file, after_file_name(w, file), "correct or remove the line: the game skips it");
  }
  findings.checked("maps");
  const auto plain = record_map_state(ScenarioRecord{}, *map);
  if (!plain || !map->error.empty()) return;  // what follows a stop would only echo it
  MapFileCheck(file, *map, *plain, findings).run();
  for (const ScenarioRecord* r : records) {
    if (const auto s = record_map_state(*r, *map)) check_record_on_map(file, *r, *s, findings);
  }
}

}  // namespace

void check_maps(const Tree& tree, Findings& findings) {
  for (const auto& [number, records] : records_by_map(tree)) check_map(tree, number, records, findings);
}

}  // namespace thalvane::validate
