// Mission values, ranks and rank names.
#include "rules/Ranks.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "rules/Rounding.h"

namespace thalvane {

namespace {

// Turns a score into a rank by cutting a reference total into equal bands and finding the band the
// score falls in. For a mission the total is its value, built from the enemy fleet and the minor
// ports; for a campaign it is the sum over the entries not marked as defeats. RankName looks a
// rank number up in the nation's text file.
constexpr int kMissionBands = 13;
constexpr int kCampaignBands = 28;
constexpr std::size_t kRankCodeWidth = 6;
constexpr std::size_t kRankNameWidth = 23;

// 29 - n for the first band b = 1..bands-1 whose threshold round(total b /
// bands) the score is below (n = bands when it is below none).
int rank_in_bands(long long score, long long total, int bands) {
  for (int b = 1; b < bands; ++b) {
    // With a total of 1300 and 13 bands the thresholds are 100, 200, 300 and so on; a score of 250
    // is first below the third, giving 29 - 3 = 26.
    if (score < rounded_ratio(total * b, bands)) return 29 - b;
  }
  return 29 - bands;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A rank line: the rank number, then a 6-character field, then the name.
bool rank_line(const std::string& line, int rank, std::string& name) {
  // A blank line finds no position; the minimum turns that into the line's end, so the number
  // parse sees an empty range and fails.
  const std::size_t at = std::min(line.size(), line.find_first_not_of(" \t"));
  int number = 0;
  const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), number);
  if (error != std::errc{} || number != rank) return false;
  const auto after_number = static_cast<std::size_t>(end - line.data());
  // The field is counted from the last digit, so the name starts one column later after a
  // two-digit rank. The minimum keeps substr from throwing on a short line.
  name = trimmed(line.substr(std::min(line.size(), after_number + kRankCodeWidth), kRankNameWidth));
  return true;
}

}  // namespace

int MissionValue(Game& g) {
  GameState& s = g.s;
  int minor_ports = 0;
  // The first holder decides, so a port counts even after it has changed hands.
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p)
    minor_ports += s.ports[p].first_holder == 2 && s.ports[p].port_class == 2;
  // This must precede the sum below, and as MissionRank calls this method, asking for the rank
  // clears the fleet value too.
  if (s.victory[1].mission_type == MISSION_DESTROY_ALL) s.computer_fleet_value = 0;
  // A fleet value of 1000 and 3 minor ports give 70 + 24 + 550 = 644; the product is widened first
  // so that it cannot overflow an int.
  return static_cast<int>(rounded_ratio(static_cast<long long>(s.computer_fleet_value) * 7, 100)) + 8 * minor_ports +
         550;
}

int MissionRank(Game& g) { return rank_in_bands(g.s.BOD, MissionValue(g), kMissionBands); }

int CampaignRank(const Game& g) {
  long long total = 0;
  for (int m = 1; m <= kCampaignEntries; ++m) {
    if (g.s.campaign.missions[m].result != RESULT_DEFEAT) total += g.s.campaign.missions[m].value;
  }
  return rank_in_bands(g.s.campaign.score, total, kCampaignBands);
}

std::string RankName(const Game& g, int nation, int rank) {
  if (nation < NATION_USA || nation > NATION_JAPAN) return {};
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(g.base.find("\\BAZE\\RANK\\" + std::to_string(nation) + "RANK.TXT"), bytes, error))
    return {};
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::string line, name;
  while (std::getline(lines, line)) {
    if (rank_line(line, rank, name)) return name;
  }
  return {};
}

}  // namespace thalvane
