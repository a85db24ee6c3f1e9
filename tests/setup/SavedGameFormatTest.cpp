// The saved game's records at their offsets, and the checks of its reader.
#include <gtest/gtest.h>

#include "setup/SavedGameFormat.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {
namespace {

// Records are counted from 1 and are 56 bytes long, so record 2, offset 40 is byte 96. Reading
// with at() throws when a file is too short, rather than reading past its end.
int u8_at(const std::vector<std::uint8_t>& bytes, int record, int offset) {
  return bytes.at(static_cast<std::size_t>((record - 1) * 56 + offset));
}
// Two-byte values have their low byte first: 1610 is stored as 74, then 6, since 6 * 256 + 74 =
// 1610.
int u16_at(const std::vector<std::uint8_t>& bytes, int record, int offset) {
  return u8_at(bytes, record, offset) | (u8_at(bytes, record, offset + 1) << 8);
}

// A state whose every saved value differs from its neighbours.
GameState distinct_state() {
  GameState s;
  // The turn of 300 does not fit its single byte in record 1, which is expected to hold the
  // remainder 300 - 256 = 44.
  s.TIP_IGRE = GAME_CAMPAIGN, s.GVREME = 300, s.group_count = 7, s.BR_SCEN = 30, s.difficulty = ADMIRAL;
  s.IDX_SCEN = 150, s.player_nation = NATION_GERMANY, s.computer_nation = NATION_BRITAIN;
  // The negative points are saved in two parts, the amount 35 at offset 40 and a sign of 1 at
  // offset 24 of record 1.
  s.PARE_JA = -35, s.PARE_PC = 1234, s.BB_MAPE = 311, s.BOD = 4321, s.computer_fleet_value = 999;
  s.victory[1].escorted = 3;
  s.losses.count = 2, s.losses.spare = 9;
  // Entry 100 lies far past the count of 2 and still has its place in record 19: the losses table
  // is saved whole, six entries to a record from record 3 on.
  s.losses.entries[0] = {43, 1}, s.losses.entries[1] = {56, 2}, s.losses.entries[100] = {80, 2};
  s.campaign.key = 205, s.campaign.number = 51, s.campaign.position = 4, s.campaign.name.set("KRIEGSMARINE");
  s.campaign.carried_points = 77, s.campaign.score = 2500, s.campaign.finished = 1, s.campaign.reserved = 4660;
  // Campaign mission m goes to record 20 + m, so these two test both ends, records 21 and 36.
  s.campaign.missions[1] = {3, 700, 610}, s.campaign.missions[16] = {1, 5, 6};
  s.ports[1] = {5, 6, 2, 1, 7, 1, 1};
  s.ports[2] = {9, 9, 1, 2, 0, 2, 0};
  s.ports[25] = {40, 40, 2, 2, 0, 2, 1};
  s.ports[3] = {0, 0, 2, 2, 0, 1, 0};  // column 0: not saved
  // The column of entry 0 is no square but the number of markers in use. It is saved in record 50,
  // and marker 1 follows in record 51 together with the grid code of its square, set below.
  s.ghosts.entries[0].column = 1;
  s.ghosts.entries[1] = {12, 13, 5};
  s.grid[12][13] = 1610;
  return s;
}

// With no units the file is the fixed header of 79 records. The offsets are checked one by one,
// because an encoder and decoder that shared a wrong offset would still pass the round trip at the
// end.
TEST(SavedGameRecords, HoldTheGameVariablesAtTheirOffsets) {
  const auto bytes = encode_saved_game(snapshot_game(distinct_state(), 300));
  ASSERT_EQ(bytes.size(), 79u * 56u);
  // Ports lie two to a record from 37 on, so port 25 is in record 49. Port 3 has column 0 and
  // leaves zeros in record 38, though its other fields are set.
  const struct {
    int record, offset, width, value;
  } fields[] = {
      {1, 2, 1, 3},      {1, 3, 1, 44},     {1, 22, 1, 7},  {1, 23, 1, 30},    {1, 24, 1, 1},    {1, 28, 1, 3},
      {1, 29, 1, 150},   {1, 36, 1, 2},     {1, 37, 1, 3},  {1, 40, 2, 35},    {1, 42, 2, 1234}, {1, 50, 2, 311},
      {1, 53, 1, 0},     {1, 54, 1, 0},     {2, 3, 1, 3},   {2, 40, 2, 4321},  {2, 42, 2, 999},  {3, 2, 1, 2},
      {3, 3, 1, 9},      {3, 23, 1, 43},    {3, 29, 1, 1},  {3, 40, 2, 56},    {3, 42, 2, 2},    {19, 54, 1, 80},
      {19, 22, 1, 2},    {20, 0, 2, 205},   {20, 2, 1, 51}, {20, 3, 1, 4},     {20, 6, 1, 12},   {20, 7, 1, 'K'},
      {20, 40, 2, 77},   {20, 42, 2, 2500}, {20, 47, 1, 1}, {20, 50, 2, 4660}, {21, 2, 1, 3},    {21, 40, 2, 700},
      {21, 50, 2, 610},  {36, 2, 1, 1},     {37, 2, 1, 1},  {37, 38, 1, 2},    {37, 40, 2, 1},   {37, 47, 1, 1},
      {37, 3, 1, 2},     {37, 42, 2, 1},    {37, 44, 1, 2}, {38, 2, 1, 0},     {38, 38, 1, 0},   {49, 2, 1, 2},
      {49, 38, 1, 2},    {49, 47, 1, 1},    {50, 2, 1, 1},  {51, 2, 1, 12},    {51, 3, 1, 13},   {51, 40, 2, 5},
      {51, 42, 2, 1610}, {52, 42, 2, 0},
  };
  for (const auto& f : fields) {
    const int value = f.width == 1 ? u8_at(bytes, f.record, f.offset) : u16_at(bytes, f.record, f.offset);
    EXPECT_EQ(value, f.value) << "record " << f.record << " offset " << f.offset;
  }
  const auto decoded = decode_saved_game(bytes);
  ASSERT_TRUE(decoded.save) << decoded.error;
  // Encoding the decoded game again must give the same bytes, so the reader may lose no saved
  // value.
  EXPECT_EQ(encode_saved_game(*decoded.save), bytes);
  EXPECT_EQ(decoded.save->points_negative, 1);
  EXPECT_EQ(decoded.save->points, 35);
}

// Two player units and one computer unit take four records, because type 63 covers two squares.
// Its second square, 60101, comes directly after 60001 and before 60002.
TEST(SavedGameRecords, FollowTheUnitsWithSecondSquares) {
  GameState s = distinct_state();
  s.BrBROD = 2, s.Br_PC_BROD = 1;
  unit(s, 60001) = UnitRecord{};
  // The square (12, 13) is that of ghost marker 1 in distinct_state, whose tile 5 therefore
  // replaces the hundreds of this terrain in the file.
  unit(s, 60001).TIP = 63, unit(s, 60001).X = 12, unit(s, 60001).Y = 13, unit(s, 60001).POZADINA = 1432;
  unit(s, 60001).exists = 1, unit(s, 60001).IME.set("IOWA");
  UnitRecord& second = unit(s, 60101);
  second.X = 11, second.Y = 13, second.heading = 0, second.VID = 1, second.TIP = 63, second.POZADINA = 21;
  second.BMP = 3, second.ISPOD = 60002, second.ZONA = 9;  // ZONA is not a second square's field
  unit(s, 60002).TIP = 43, unit(s, 60201).TIP = 46;
  const auto bytes = encode_saved_game(snapshot_game(s, 0));
  ASSERT_EQ(bytes.size(), (79u + 4u) * 56u);
  EXPECT_EQ(u16_at(bytes, 80, 0), 60001);
  EXPECT_EQ(u8_at(bytes, 80, 6), 4) << "the name's length";
  EXPECT_EQ(u16_at(bytes, 80, 40), 532) << "the ghost marker's hundreds: 1432 - 1400 + 500";
  const struct {
    // The last row reads offset 30, where a unit's ZONA is stored. It must be 0 although the state
    // holds 9.
    int offset, width, value;
  } second_fields[] = {{0, 2, 60101}, {2, 1, 11},  {3, 1, 13}, {4, 1, 0},      {25, 1, 1},
                       {38, 1, 63},   {40, 2, 21}, {42, 2, 3}, {50, 2, 60002}, {30, 1, 0}};
  for (const auto& f : second_fields) {
    const int value = f.width == 1 ? u8_at(bytes, 81, f.offset) : u16_at(bytes, 81, f.offset);
    EXPECT_EQ(value, f.value) << "second square, offset " << f.offset;
  }
  EXPECT_EQ(u16_at(bytes, 82, 0), 60002);
  EXPECT_EQ(u16_at(bytes, 83, 0), 60201);
}

// With no markers counted the result is the special value for none. With three counted, markers 1
// and 3 both match (4, 5) and the later one wins: 1437 - 1400 + 900 = 937. Marker 2 is one row off
// and plays no part.
TEST(SavedGameRecords, GhostAdjustedTerrainTakesTheLastMatchingMarker) {
  GameState s;
  UnitRecord& u = unit(s, 60001);
  u.X = 4, u.Y = 5, u.POZADINA = 1437;
  EXPECT_EQ(ghost_adjusted_terrain(s, 60001), kNoGhostTerrain);
  s.ghosts.entries[0].column = 3;
  s.ghosts.entries[1] = {4, 5, 2};
  s.ghosts.entries[2] = {4, 6, 7};
  s.ghosts.entries[3] = {4, 5, 9};
  EXPECT_EQ(ghost_adjusted_terrain(s, 60001), 937);
  s.ghosts.entries[0].column = 2;
  EXPECT_EQ(ghost_adjusted_terrain(s, 60001), 237) << "entry 3 is past the count";
}

// A valid file to damage: header of distinct_state, no units.
std::vector<std::uint8_t> valid_bytes() {
  // The two units fill records 80 and 81, the ones damaged by the cases below. Unit 60001 needs a
  // square and the picture row of its type to pass the reader, while 60201 gets just a type and
  // passes as well.
  GameState s = distinct_state();
  s.BrBROD = 1, s.Br_PC_BROD = 1;
  unit(s, 60001).TIP = 43, unit(s, 60001).X = 3, unit(s, 60001).Y = 4, unit(s, 60001).exists = 1;
  unit(s, 60001).BMP = TypeCatalogue().type(43).picture_row;
  unit(s, 60201).TIP = 43;
  return encode_saved_game(snapshot_game(s, 5));
}

TEST(SavedGameReader, RefusesValuesOutsideTheirRanges) {
  // Writes one byte straight into the encoded file, past any check in the encoder. The inner
  // function captures by value, as the arguments are gone by the time it runs.
  const auto set8 = [](int record, int offset, int value) {
    return [=](std::vector<std::uint8_t>& b) { b[(record - 1) * 56 + offset] = static_cast<std::uint8_t>(value); };
  };
  // Damaging one byte of a two-byte value changes the number reported. A 3 in the high byte of
  // tile 5 gives 3 * 256 + 5 = 773, and a 2 in the low byte of id 60001 gives 59906. The limits
  // can depend on other fields: 60201 may not be in group 8 because the state has 7 groups.
  const struct {
    // The cases mix functions from set8 with separate lambdas, each of a different type, so a
    // std::function is needed to hold them in one array.
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* error_part;
  } cases[] = {
      {set8(1, 2, 0), "the game type is 0"},
      {set8(1, 2, 4), "the game type is 4"},
      {set8(1, 36, 5), "the player's nation is 5"},
      {set8(1, 37, 0), "the computer's nation is 0"},
      {set8(1, 28, 4), "the difficulty is 4"},
      {set8(1, 23, 77), "the scenario number is 77"},
      {set8(1, 24, 2), "the sign of the production points"},
      {[](auto& b) { b[50] = b[51] = 0; }, "the map number is 0"},
      {set8(1, 53, 101), "the player's slot count is 101"},
      {set8(1, 22, 21), "the group count is 21"},
      {set8(3, 2, 102), "the losses count is 102"},
      {set8(3, 41, 1), "record 3 holds 312 at offset 40"},
      {set8(50, 2, 30), "the ghost marker count is 30"},
      {set8(20, 3, 17), "mission position is 17"},
      {set8(37, 38, 3), "port 1: its holder is 3"},
      {set8(37, 2, 0), "port 1: its class is 0"},
      {set8(37, 43, 1), "record 37 holds 257 at offset 42"},
      {set8(51, 2, 101), "ghost marker 1: its column is 101"},
      {set8(51, 43, 250), "ghost marker 1: its terrain is 64074"},
      {set8(51, 41, 3), "ghost marker 1: its tile is 773, outside 0..599"},
      {set8(52, 3, 4), "ghost marker 2: its row is 4, outside 0..0"},  // past the count
      {set8(50, 3, 1), "ghost marker 0: its row is 1"},
      {set8(3, 23, 0), "loss 1: its type is 0"},
      {set8(3, 42, 3), "loss 2: its side is 3"},
      {set8(80, 0, 2), "the record of unit 60001 holds id 59906"},
      {set8(80, 2, 101), "unit 60001: X is 101"},
      {set8(80, 3, 0), "unit 60001: Y is 0"},
      {set8(80, 4, 8), "unit 60001: heading is 8"},
      {set8(80, 30, 26), "unit 60001: ZONA is 26"},
      {set8(80, 31, 31), "unit 60001: SEKTOR is 31"},
      {set8(80, 32, 4), "unit 60001: SINA is 4"},
      {set8(80, 33, 21), "unit 60001: GRUPA is 21"},
      {set8(80, 38, 151), "unit 60001: TIP is 151"},
      {set8(80, 41, 240), "unit 60001: POZADINA is 61440"},
      {set8(80, 51, 1), "unit 60001: ISPOD is 256"},
      {set8(80, 42, 99), "unit 60001: BMP is 99"},
      {set8(81, 33, 8), "unit 60201: GRUPA is 8, outside 0..7"},
      {[](auto& b) { b.resize(b.size() + 56); }, "1 records follow the last unit"},
      {[](auto& b) { b.resize(b.size() - 56); }, "the file ends before the record of unit 60201"},
      {[](auto& b) { b.resize(b.size() - 1); }, "is not a whole number of records"},
      {[](auto& b) { b.resize(78 * 56); }, "fewer than the 79"},
      {set8(80, 38, 63), "the record of unit 60101 holds id 60201"},  // a two-square ship needs its second record
  };
  for (const auto& c : cases) {
    auto bytes = valid_bytes();
    // The untouched file must pass first, so that the refusal below can come from the single
    // change alone. Each case starts from new bytes to keep the damage from adding up.
    ASSERT_TRUE(decode_saved_game(bytes).save);
    c.damage(bytes);
    const auto decoded = decode_saved_game(bytes);
    EXPECT_FALSE(decoded.save) << c.error_part;
    // Comparing a part of the message also shows that the intended check refused the file and not
    // another one that happened to fail earlier.
    EXPECT_NE(decoded.error.find(c.error_part), std::string::npos) << decoded.error;
  }
}

}  // namespace
}  // namespace thalvane
