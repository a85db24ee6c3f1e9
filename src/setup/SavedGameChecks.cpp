// Range checks of saved games.
#include "setup/SavedGameChecks.h"

#include <array>

#include "world/ByteIO.h"
#include "world/TypeCatalogue.h"
#include "world/UnitRecordIO.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Tests a decoded save against fixed limits and returns the first fault as text, or an empty
// string. The header goes first, because its slot counts decide which unit records are expected
// and its group count limits the ships' groups. Units are then read one at a time and checked
// before they are kept. Tests that compare records with each other run once the list is complete.
// Limits that depend on the map's real size are tested later, during the load.
constexpr int kLastTerrainCode = 59999;
// A terrain code holds its tile in the hundreds, so 59999 gives 599 as the highest tile.
constexpr int kLastTile = kLastTerrainCode / 100;

// One value with its inclusive limits and the words that name it in a message.
struct RangeCheck {
  const char* what;
  int value, low, high;
};

// The order of the table decides which fault is reported when several values are wrong. A class of
// 3 where 1..2 is allowed reads "port 5: its class is 3, outside 1..2".
template <std::size_t N>
std::string first_out_of_range(const RangeCheck (&checks)[N], const std::string& where = "") {
  for (const RangeCheck& c : checks) {
    if (c.value < c.low || c.value > c.high) {
      return where + c.what + " is " + std::to_string(c.value) + ", outside " + std::to_string(c.low) + ".." +
             std::to_string(c.high);
    }
  }
  return "";
}

// Must pass before the other checks: the losses count bounds the loop over a fixed table in
// check_losses, and the slot counts set how many records read_saved_units asks for.
std::string check_game_values(const SavedGame& v) {
  const RangeCheck checks[] = {
      {"the game type", v.game_type, GAME_DEATH_MATCH, GAME_CAMPAIGN},
      {"the player's nation", v.player_nation, NATION_USA, NATION_JAPAN},
      {"the computer's nation", v.computer_nation, NATION_USA, NATION_JAPAN},
      {"the difficulty", v.difficulty, CADET, ADMIRAL},
      {"the scenario number", v.scenario_number, 1, kScenarioCount},
      {"the map number", v.map_number, 1, 65535},
      {"the sign of the production points", v.points_negative, 0, 1},
      {"the player's slot count", v.BrBROD, 0, kMaxSlots},
      {"the computer's slot count", v.Br_PC_BROD, 0, kMaxSlots},
      {"the group count", v.group_count, 0, kMaxGroups},
      {"the losses count", v.losses.count, 0, kMaxLosses},
      {"the ghost marker count", v.ghosts[0].column, 0, kMaxGhosts},
      {"the campaign's mission position", v.campaign.position, 0, kCampaignEntries},
  };
  return first_out_of_range(checks);
}

std::string check_port(const SavedPort& p, int number) {
  // A held port needs class 1 or 2, since the load works out its tile from the class; one without
  // a holder may also have 0.
  const RangeCheck checks[] = {
      {"holder", p.holder, 0, 2},
      {"first holder", p.first_holder, 0, 2},
      {"class", p.port_class, p.holder == 0 ? 0 : 1, 2},
  };
  return first_out_of_range(checks, "port " + std::to_string(number) + ": its ");
}

// A listed marker lies on a square and keeps the tile it covers, which the
// end of the next player phase puts back; entry 0 holds only the count, and
// the entries past the count are empty, as hiding the enemy leaves them.
std::string check_ghost(const SavedGame& v, int k) {
  const GhostMarker& g = v.ghosts[static_cast<std::size_t>(k)];
  const bool listed = k >= 1 && k <= v.ghosts[0].column;
  // With a count of 3, entries 1 to 3 need a column and row of at least 1, and every field of
  // entry 4 onwards must be 0.
  const int low = listed ? 1 : 0, high = listed ? kMapCapacity : 0;
  const RangeCheck checks[] = {
      {"column", g.column, k == 0 ? 0 : low, k == 0 ? kMaxGhosts : high},
      {"row", g.row, low, high},
      {"tile", g.value, 0, listed ? kLastTile : 0},
      {"terrain", v.ghost_terrain[static_cast<std::size_t>(k)], 0, listed ? kLastTerrainCode : 0},
  };
  return first_out_of_range(checks, "ghost marker " + std::to_string(k) + ": its ");
}

// The losses screen draws every listed loss by its type and side.
std::string check_losses(const LossesList& losses) {
  for (int k = 0; k < losses.count; ++k) {
    const Loss& loss = losses.entries[static_cast<std::size_t>(k)];
    const RangeCheck checks[] = {{"type", loss.type, 1, kMaxTypeCode}, {"side", loss.side, 1, 2}};
    // Losses are stored from 0, but the message counts them from 1.
    if (auto error = first_out_of_range(checks, "loss " + std::to_string(k + 1) + ": its "); !error.empty())
      return error;
  }
  return "";
}

// Fields that index the grid or a table, for a ship's record and for a
// second square's.
std::string check_unit_fields(const UnitRecord& u, bool second_square) {
  const std::string where = (second_square ? "the second square of unit " : "unit ") + std::to_string(u.id) + ": ";
  // Some limits depend on the record itself. A unit with X above 0 also needs Y of at least 1.
  // POZADINA may reach the unit ids only for an aircraft parked on a unit. ISPOD is either 0 or a
  // unit id, so a value between 0 and the first id is refused.
  const RangeCheck squares[] = {
      {"X", u.X, 0, kMapCapacity},
      {"Y", u.Y, u.X == 0 ? 0 : 1, kMapCapacity},
      {"heading", u.heading, 0, 7},
      {"POZADINA", u.POZADINA, 0, !second_square && parks_on_a_unit(u) ? kLastUnitId : kLastTerrainCode},
      {"ISPOD", u.ISPOD, u.ISPOD == 0 ? 0 : kFirstUnitId, u.ISPOD == 0 ? 0 : kLastUnitId},
  };
  // A second square stops here; its type is compared with its ship's in check_pictures.
  if (auto error = first_out_of_range(squares, where); !error.empty() || second_square) return error;
  const RangeCheck fields[] = {
      {"X2", u.X2, 0, kMapCapacity},        {"Y2", u.Y2, 0, kMapCapacity},     {"X3", u.X3, 0, kMapCapacity},
      {"Y3", u.Y3, 0, kMapCapacity},        {"ZONA", u.ZONA, 0, kMaxZones},    {"SEKTOR", u.SEKTOR, 0, kMaxSectors},
      {"SINA", u.SINA, 0, kRailsPerSector}, {"GRUPA", u.GRUPA, 0, kMaxGroups}, {"TIP", u.TIP, 0, kMaxTypeCode},
  };
  return first_out_of_range(fields, where);
}

// The ids the records must carry, in order.
std::vector<int> expected_ids(const SavedGame& save) {
  std::vector<int> ids;
  const auto add_side = [&](int base, int slots) {
    for (int k = 1; k <= slots; ++k) ids.push_back(base + k);
  };
  // With BrBROD 2 and Br_PC_BROD 1 the list is PLAYER_BASE + 1, PLAYER_BASE + 2, COMPUTER_BASE +
  // 1. Second squares are not in it, because only a ship's type, read later, tells whether it has
  // one.
  add_side(PLAYER_BASE, save.BrBROD);
  add_side(COMPUTER_BASE, save.Br_PC_BROD);
  return ids;
}

// The computer's groups are rebuilt from their ships after a load: every
// ship's group must be one of the game's, with room for its living ships.
std::string check_groups(const SavedGame& save) {
  std::array<int, kMaxGroups + 1> living{};
  for (const UnitRecord& u : save.units) {
    if (u.id <= COMPUTER_BASE || is_second_square(u.id) || is_port_artillery(u.TIP)) continue;
    const std::string where = "unit " + std::to_string(u.id) + ": ";
    // Tighter than the limit in check_unit_fields: in a game with 4 groups, a GRUPA of 5 is
    // refused here.
    const RangeCheck checks[] = {{"GRUPA", u.GRUPA, 0, save.group_count}};
    if (auto error = first_out_of_range(checks, where); !error.empty()) return error;
    // Group 0 means no group and is not counted, and a destroyed ship takes no room. The message
    // names the first ship that no longer fits.
    if (u.GRUPA != 0 && u.exists && ++living[u.GRUPA] > kMaxGroupMembers)
      return where + "group " + std::to_string(u.GRUPA) + " has " + std::to_string(kMaxGroupMembers) +
             " ships in play already";
  }
  return "";
}

// A unit in play shows its type's picture row, its second square the row
// after it, and the second square is of the ship's type.
std::string check_pictures(const SavedGame& save) {
  // Built on the first call and kept for later loads.
  static const TypeCatalogue types;
  const UnitRecord* ship = nullptr;
  for (const UnitRecord& u : save.units) {
    // Relies on the record order: a ship comes before its second square, so the pointer is set
    // before it is used and still names the right ship.
    if (!is_second_square(u.id)) ship = &u;
    if (!ship->exists) continue;
    const bool second = is_second_square(u.id);
    // A ship whose type has picture row 12 needs BMP 12, and its second square 13.
    const int row = second ? ship->BMP + 1 : types.type(u.TIP).picture_row;
    const std::string where = "unit " + std::to_string(u.id) + ": ";
    if (u.BMP != row) return where + "BMP is " + std::to_string(u.BMP) + ", not " + std::to_string(row);
    if (second && u.TIP != ship->TIP)
      return where + "TIP is " + std::to_string(u.TIP) + ", not its ship's " + std::to_string(ship->TIP);
  }
  return "";
}

}  // namespace

std::string check_saved_header(const SavedGame& save) {
  if (auto error = check_game_values(save); !error.empty()) return error;
  for (int p = 1; p <= kMaxPorts; ++p) {
    if (auto error = check_port(save.ports[static_cast<std::size_t>(p)], p); !error.empty()) return error;
  }
  for (int k = 0; k < kGhostEntries; ++k) {
    if (auto error = check_ghost(save, k); !error.empty()) return error;
  }
  return check_losses(save.losses);
}

std::string read_saved_units(std::span<const std::uint8_t> bytes, SavedGame& save) {
  ByteReader in(bytes);
  const auto read_one = [&](int id, bool second) -> std::string {
    // Testing for zero is enough, because decode_saved_game has already refused a file that is not
    // made of whole records.
    if (in.remaining() == 0) return "the file ends before the record of unit " + std::to_string(id);
    UnitRecord u = read_unit_record(in);
    if (u.id != id) {
      return "the record of unit " + std::to_string(id) + " holds id " + std::to_string(u.id);
    }
    if (auto error = check_unit_fields(u, second); !error.empty()) return error;
    save.units.push_back(u);
    return "";
  };
  for (int id : expected_ids(save)) {
    if (auto error = read_one(id, false); !error.empty()) return error;
    if (!is_two_square(save.units.back().TIP)) continue;
    // The second square carries its ship's id plus 100: slot 3 of a side is followed by base +
    // 103.
    if (auto error = read_one(id + 100, true); !error.empty()) return error;
  }
  if (in.remaining() != 0) {
    return std::to_string(in.remaining() / kUnitRecordSize) + " records follow the last unit";
  }
  if (auto error = check_pictures(save); !error.empty()) return error;
  return check_groups(save);
}

}  // namespace thalvane
