// Laying out and linking the zones of a map.
#include "datagen/maps/MapZones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "world/GameState.h"

namespace thalvane::datagen {
namespace {

// The squares x0..x1, y0..y1 of a zone.
struct Box {
  int x0, y0, x1, y1;
};

Box box_of(int X0, int Y0, int size) { return {X0, Y0, X0 + size - 1, Y0 + size - 1}; }

// Squares of sea between two ranges (0 when they touch or overlap), and how
// much they overlap.
int gap(int a0, int a1, int b0, int b1) { return std::max({b0 - a1 - 1, a0 - b1 - 1, 0}); }
int overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0) + 1; }

// Zones side by side, with at most six squares between them, facing each
// other over at least six squares.
bool beside(const Box& a, const Box& b) {
  constexpr int kReach = 6;
  const bool across = gap(a.x0, a.x1, b.x0, b.x1) <= kReach && overlap(a.y0, a.y1, b.y0, b.y1) >= kReach;
  const bool along = gap(a.y0, a.y1, b.y0, b.y1) <= kReach && overlap(a.x0, a.x1, b.x0, b.x1) >= kReach;
  return across || along;
}

double distance_to_box(const Box& b, double x, double y) {
  const double dx = std::max({b.x0 - x, x - b.x1, 0.0}), dy = std::max({b.y0 - y, y - b.y1, 0.0});
  return std::sqrt(dx * dx + dy * dy);
}

class ZoneList {
 public:
  explicit ZoneList(std::vector<BuiltZone> zones) : zones_(std::move(zones)) {}

  BuiltZone& zone(int number) { return zones_[number - 1]; }
  Box box(int number) {
    const BuiltZone& z = zone(number);
    return box_of(z.X0, z.Y0, z.size == 0 ? kHomeBlock : z.size);
  }
  int link_count(int number) {
    const auto& links = zone(number).links;
    return static_cast<int>(std::count_if(links.begin(), links.end(), [](std::uint8_t l) { return l != 0; }));
  }
  void link(int from, int to) {
    auto& links = zone(from).links;
    if (std::find(links.begin(), links.end(), to) != links.end()) return;
    if (link_count(from) == kZoneLinks)
      throw std::runtime_error("zone " + std::to_string(from) + " has five links already");
    links[link_count(from)] = static_cast<std::uint8_t>(to);
  }
  void link_both(int a, int b) {
    link(a, b);
    link(b, a);
  }
  std::vector<BuiltZone> take() { return std::move(zones_); }

 private:
  std::vector<BuiltZone> zones_;
};

BuiltZone home_zone(const MapDesign& design, int nation) {
  BuiltZone z;
  z.number = nation;
  for (const HomeSite& home : design.homes)
    if (home.nation == nation) {
      z.X0 = static_cast<std::uint8_t>(home.column);
      z.Y0 = static_cast<std::uint8_t>(home.row);
      z.nation = static_cast<std::uint8_t>(nation);
    }
  return z;
}

bool sea_at(const LandMap& land, int column, int row) { return land.inside(column, row) && !land.at(column, row).land; }

// Steps a garrison walk takes from its start to a square free for a
// two-square ship; many when it runs off the map first.
int walk_length(const LandMap& land, int column, int row, int step) {
  constexpr int kFar = 9;
  for (int steps = 0; steps < kFar; ++steps, column += step)
    if (sea_at(land, column, row) && sea_at(land, column, row - 1)) return steps;
  return kFar;
}

// How well a 6 x 6 harbour zone at (X0, Y0) serves its port: garrison starts
// close to the sea, much sea, the port near the middle.
double harbour_score(const LandMap& land, int X0, int Y0, const PortSite& port) {
  double score = 0;
  for (const GarrisonStart& g : kGarrisonStarts) score -= 4.0 * walk_length(land, X0 + g.dx, Y0 + g.dy, g.step);
  for (int r = Y0; r < Y0 + kHarbourZoneSize; ++r)
    for (int c = X0; c < X0 + kHarbourZoneSize; ++c) score += sea_at(land, c, r) ? 1 : 0;
  const double centre = (kHarbourZoneSize - 1) / 2.0;
  return score - 0.5 * (std::abs(port.column - X0 - centre) + std::abs(port.row - Y0 - centre));
}

BuiltZone harbour_zone(const LandMap& land, const PortSite& port, int number, int port_number) {
  BuiltZone z;
  z.number = number;
  z.size = kHarbourZoneSize;
  z.port = static_cast<std::uint8_t>(port_number);
  double best = -std::numeric_limits<double>::max();
  const int last_x = land.width() - kHarbourZoneSize + 1, last_y = land.height() - kHarbourZoneSize + 1;
  for (int Y0 = std::max(1, port.row - 5); Y0 <= std::min(port.row, last_y); ++Y0)
    for (int X0 = std::max(1, port.column - 5); X0 <= std::min(port.column, last_x); ++X0) {
      const double score = harbour_score(land, X0, Y0, port);
      if (score <= best) continue;
      best = score;
      z.X0 = static_cast<std::uint8_t>(X0);
      z.Y0 = static_cast<std::uint8_t>(Y0);
    }
  return z;
}

// Sea zones by their distance from a point, nearest first.
std::vector<int> sea_zones_by_distance(ZoneList& zones, int first, int last, double x, double y) {
  std::vector<int> order;
  for (int z = first; z <= last; ++z) order.push_back(z);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return distance_to_box(zones.box(a), x, y) < distance_to_box(zones.box(b), x, y);
  });
  return order;
}

void link_sea_zones(ZoneList& zones, int first, int last) {
  for (int a = first; a <= last; ++a)
    for (int b = a + 1; b <= last; ++b)
      if (beside(zones.box(a), zones.box(b))) zones.link_both(a, b);
}

// A harbour zone joins the nearest sea zone around its port that can take one more link.
void link_harbour(ZoneList& zones, int harbour, int first_sea, int last_sea, const PortSite& port) {
  for (int z : sea_zones_by_distance(zones, first_sea, last_sea, port.column, port.row)) {
    if (zones.link_count(z) == kZoneLinks) continue;
    zones.link_both(harbour, z);
    return;
  }
  throw std::runtime_error("no sea zone can take the harbour zone " + std::to_string(harbour));
}

// A home zone leads to every sea zone it touches, at least the nearest.
void link_home(ZoneList& zones, int home, int first_sea, int last_sea) {
  const Box b = zones.box(home);
  const double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
  for (int z : sea_zones_by_distance(zones, first_sea, last_sea, cx, cy)) {
    const Box s = zones.box(z);
    const bool touches = gap(b.x0, b.x1, s.x0, s.x1) <= 1 && gap(b.y0, b.y1, s.y0, s.y1) <= 1;
    if ((zones.link_count(home) == 0 || touches) && zones.link_count(home) < kZoneLinks) zones.link(home, z);
  }
}

}  // namespace

std::vector<BuiltZone> build_zones(const MapDesign& design, const LandMap& land) {
  std::vector<BuiltZone> list;
  for (int nation = 1; nation <= kHomeZones; ++nation) list.push_back(home_zone(design, nation));
  for (const ZoneSite& site : design.zones)
    list.push_back({static_cast<int>(list.size()) + 1, static_cast<std::uint8_t>(site.size),
                    static_cast<std::uint8_t>(site.column), static_cast<std::uint8_t>(site.row)});
  const int first_sea = kHomeZones + 1, last_sea = static_cast<int>(list.size());
  for (std::size_t p = 0; p < design.ports.size(); ++p)
    list.push_back(harbour_zone(land, design.ports[p], static_cast<int>(list.size()) + 1, static_cast<int>(p) + 1));
  ZoneList zones(std::move(list));
  link_sea_zones(zones, first_sea, last_sea);
  for (std::size_t p = 0; p < design.ports.size(); ++p)
    link_harbour(zones, last_sea + 1 + static_cast<int>(p), first_sea, last_sea, design.ports[p]);
  for (const HomeSite& home : design.homes) link_home(zones, home.nation, first_sea, last_sea);
  return zones.take();
}

}  // namespace thalvane::datagen
