// Reading, checking and writing the hall of fame tables.
#include "world/HallOfFameFile.h"

#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "world/GameState.h"
#include "world/HallOfFameRecordIO.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

namespace {

// Turns table files into checked tables and tables back into bytes. Reading loads the whole file,
// then parses it place by place, checking each record against the table's rules and the place
// above it. The first fault ends the parse, and its text is joined to the file and place in the
// error. Writing makes none of these checks: it serialises the places in order and replaces the
// file through the atomic writer.
constexpr int kLowestRank = 28;
constexpr int kCampaignMissions = 15;  // a campaign wins at most one medal per mission

std::string out_of(const char* what, int value, int low, int high) {
  return what + std::string(" ") + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
         std::to_string(high);
}

// Why a filled place of table t could not have been written by the game.
std::string filled_place_fault(const HallOfFameRecord& r, int table) {
  if (r.game_type != table) return "holds game type " + std::to_string(r.game_type) + " in table " + std::to_string(table);
  if (r.nation < NATION_USA || r.nation > NATION_JAPAN) return out_of("nation", r.nation, NATION_USA, NATION_JAPAN);
  // The length byte is read from the file unchanged, so it can exceed the characters the field
  // holds.
  if (r.name.len > r.name.capacity) return out_of("name length", r.name.len, 0, 15);
  if (r.mission.len > r.mission.capacity) return out_of("mission name length", r.mission.len, 0, 25);
  if (r.reserved != 0) return "has reserved byte " + std::to_string(r.reserved);
  if (r.rank < 1 || r.rank > kLowestRank) return out_of("rank", r.rank, 1, kLowestRank);
  // The byte counts are added as int, so large values cannot wrap round to a total that passes:
  // 255 + 1 + 0 gives 256.
  const int medals = r.major_victories + r.victories + r.minor_victories;
  const int most = table == GAME_CAMPAIGN ? kCampaignMissions : 1;
  if (medals > most) return "has " + std::to_string(medals) + " medals, and a " +
                            (table == GAME_CAMPAIGN ? "campaign" : "mission") + " wins at most " + std::to_string(most);
  return {};
}

// Needs the place before to be read already, since scores are compared downwards. Equal scores
// pass. An empty place holds score 0, so a later place with any higher score is refused, which
// keeps scoring entries from following a gap.
std::string place_fault(const HallOfFameTable& t, int place, int table) {
  const HallOfFameRecord& r = t[place - 1];
  if (r.game_type == 0 && r.score != 0) return "is empty but holds score " + std::to_string(r.score);
  if (place > 1 && r.score > t[place - 2].score) {
    return "has score " + std::to_string(r.score) + ", above the " + std::to_string(t[place - 2].score) +
           " of the place before";
  }
  return r.game_type == 0 ? std::string() : filled_place_fault(r, table);
}

}  // namespace

std::string hall_of_fame_file_name(int table) { return "/BAZE/SK" + std::to_string(table) + ".OBJ"; }

HallOfFameFileResult parse_hall_of_fame(std::span<const std::uint8_t> bytes, int table, std::string_view file_name) {
  const std::string file(file_name);
  constexpr std::size_t kSize = kHallOfFamePlaces * kHallOfFameRecordSize;
  // Demanding exactly 15 * 52 = 780 bytes up front gives each pass of the loop a full record to
  // read.
  if (bytes.size() != kSize) {
    return {{}, file + ": " + std::to_string(bytes.size()) + " bytes, and a hall of fame table is 15 places of 52"};
  }
  HallOfFameFileResult result;
  ByteReader in(bytes);
  for (int place = 1; place <= kHallOfFamePlaces; ++place) {
    result.table[place - 1] = read_hall_of_fame_record(in);
    const std::string fault = place_fault(result.table, place, table);
    // Returns a fresh zeroed table, so places read before the fault do not reach the caller.
    if (!fault.empty()) return {{}, file + ": place " + std::to_string(place) + " " + fault + "; the table is damaged"};
  }
  return result;
}

HallOfFameFileResult read_hall_of_fame(const platform::BaseDirectory& base, int table) {
  const auto path = base.find(hall_of_fame_file_name(table));
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing; the default result
  // has an empty error, so ok() is true.
  if (!std::filesystem::exists(path, ec)) return {};
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) return {{}, path.string() + ": cannot be read"};
  return parse_hall_of_fame(bytes, table, path.string());
}

std::vector<std::uint8_t> hall_of_fame_bytes(const HallOfFameTable& table) {
  ByteWriter out;
  for (const HallOfFameRecord& r : table) write_hall_of_fame_record(out, r);
  return out.bytes();
}

bool write_hall_of_fame(const platform::BaseDirectory& base, int table, const HallOfFameTable& entries,
                        std::string& error) {
  // The complete byte image is built in memory before the writer is called.
  return platform::write_file_atomically(base.for_writing(hall_of_fame_file_name(table)), hall_of_fame_bytes(entries),
                                         error);
}

}  // namespace thalvane
