// The 17 place-name sets, as the game stores them (cut to 12 characters).
#include "world/PlaceNames.h"

#include <array>
#include <string_view>

namespace thalvane {

namespace {

using NameSet = std::array<std::string_view, kPlacesPerSet>;

// Both indexes are one less than the game's numbers: texture row 8, place 4 is kPlaceNames[7][3],
// "Baharu". An empty string holds its place, so the gap before "Baharu" must stay, or every later
// name would move to another port. "Pearl Harbou" and "San Francisc" are the stored spellings at
// the 12-character limit.
constexpr std::array<NameSet, kPlaceNameSets> kPlaceNames = {{
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf", "", ""},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King", "", ""},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo", "", ""},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey", "", ""},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo", "", ""},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "", "", "", ""},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais", "", "", "", ""},
    {"Singapore", "Kuala Lumpur", "", "Baharu", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa", "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao", "", "", "", ""},
    {"Pearl Harbou", "Honolulu", "Wailuku", "Hilo", "Mauna", "", "", "", "", ""},
    {"Spit", "Sand Island", "Eastern Isle", "", "", "", "", "", "", ""},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk", "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi", "", "", "", "", ""},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa", "", "", "", ""},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland", "", "", ""},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa", "", "", ""},
}};

}  // namespace

std::string place_name_in_set(int texture_row, int p) {
  // The test has to come before the subtraction below. A record whose texture row is still 0 would
  // otherwise index row -1.
  if (texture_row < 1 || texture_row > kPlaceNameSets || p < 1 || p > kPlacesPerSet) return "";
  return std::string(kPlaceNames[texture_row - 1][p - 1]);
}

std::string place_name(const GameState& s, int p) { return place_name_in_set(s.scenario.texture_row, p); }

std::string port_name(const GameState& s, int p) {
  // This bound is the port table's, not the name set's. Ports above 10 pass it, get an empty
  // string from place_name and so are written by their square.
  if (p < 1 || p > kMaxPorts) return "Port " + std::to_string(p);
  const Port& port = s.ports[p];
  const std::string prefix = port.port_class == 1 ? "Major Port " : "Port ";
  const std::string name = place_name(s, p);
  // The division drops the remainder: with a count of 7 ports 1 to 3 can show names, and with 0 or
  // 1 none can.
  if (p <= s.named_places_count / 2 && !name.empty()) return prefix + name;
  return prefix + std::to_string(port.column) + "-" + std::to_string(port.row);
}

}  // namespace thalvane
