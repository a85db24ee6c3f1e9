// The scenario record's bytes: every field at its offset.
#include "world/ScenarioRecordIO.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// Fills the text to its full capacity with consecutive characters, so that a shift by one byte
// changes what is found at each offset. From 'a', 25 characters end in 'y'. The first character
// must leave room for N - 1 more codes.
template <std::size_t N>
ShortString<N> full_text(char first) {
  ShortString<N> text;
  text.len = static_cast<std::uint8_t>(N);
  for (std::size_t i = 0; i < N; ++i) text.chars[i] = static_cast<char>(first + i);
  return text;
}

// The eleven fields get consecutive values in the order of their bytes: 91 gives 91 to 101, and
// 102 gives 102 to 112, so the two goals of a record never share a value.
VictoryRecord distinct_victory(std::uint8_t first) {
  VictoryRecord v;
  v.mission_type = first;
  v.thresholds = {static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                  static_cast<std::uint8_t>(first + 3)};
  v.byte4 = first + 4, v.goal_type = first + 5, v.goal_count = first + 6, v.escort_port = first + 7;
  v.escorted = first + 8, v.byte9 = first + 9, v.turns = first + 10;
  return v;
}

// A record whose fields hold values that tell them apart.
ScenarioRecord distinct_record() {
  ScenarioRecord r;
  // Single bytes mostly hold their offset plus 1: the key at offset 2 is 3, and the reserved byte
  // at 167 is 168. A field that moved is then easy to trace.
  r.number = 0x0102, r.key = 3, r.kind = 4;
  r.name = full_text<25>('a');
  r.text1 = full_text<10>('A');
  r.player_nation = 42, r.computer_nation = 43;
  r.text2 = full_text<10>('K');
  for (int i = 0; i < 16; ++i) r.campaign_missions[i] = static_cast<std::uint8_t>(55 + i);
  // In a two-byte number the two halves differ, which exposes a swapped byte order: 0x4948 must
  // appear as 0x48 at offset 72 and 0x49 at 73.
  r.map_number = 0x4948, r.texture_row = 75;
  r.check_a = 0x4D4C, r.check_b = 0x4F4E, r.starting_points = 0x5150, r.port_guns = 0x5352;
  r.gun_class = 85, r.byte85 = 86, r.byte86 = 87, r.port_attack_interval = 88, r.restriction = 89, r.garrison_flag = 90;
  r.victory1 = distinct_victory(91);
  r.victory2 = distinct_victory(102);
  r.named_ship1 = full_text<15>('!');
  r.named_ship2 = full_text<15>('0');
  r.named_ship1_type = 145, r.named_ship2_type = 146, r.deployment_class1 = 147, r.deployment_class2 = 148;
  for (int i = 0; i < 6; ++i) {
    // Three bytes per placement: slot 0 holds 149 to 151 and slot 5 holds 164 to 166.
    const auto b = static_cast<std::uint8_t>(149 + 3 * i);
    r.fixed_placements[i] = {b, static_cast<std::uint8_t>(b + 1), static_cast<std::uint8_t>(b + 2)};
  }
  r.fixed_heading = 167, r.reserved = 168;
  return r;
}

TEST(ScenarioRecordIO, EveryFieldAtItsOffset) {
  ByteWriter out;
  write_scenario_record(out, distinct_record());
  const auto& b = out.bytes();
  ASSERT_EQ(b.size(), static_cast<std::size_t>(kScenarioRecordSize));
  // A text takes one length byte and then its full capacity, so the name fills offsets 4 to 29 and
  // text1 starts at 30. Numbers are stored low byte first. Offsets 70, 71 and 75 belong to no
  // field and are written as 0. Longer runs are checked at their ends.
  const std::pair<int, int> cases[] = {
      {0, 0x02},   {1, 0x01},   {2, 3},      {3, 4},      {4, 25},     {5, 'a'},    {29, 'y'},   {30, 10},
      {31, 'A'},   {40, 'J'},   {41, 42},    {42, 43},    {43, 10},    {44, 'K'},   {53, 'T'},   {54, 55},
      {69, 70},    {70, 0},     {71, 0},     {72, 0x48},  {73, 0x49},  {74, 75},    {75, 0},     {76, 0x4C},
      {77, 0x4D},  {78, 0x4E},  {79, 0x4F},  {80, 0x50},  {81, 0x51},  {82, 0x52},  {83, 0x53},  {84, 85},
      {85, 86},    {86, 87},    {87, 88},    {88, 89},    {89, 90},    {90, 91},    {91, 92},    {93, 94},
      {94, 95},    {95, 96},    {96, 97},    {97, 98},    {98, 99},    {99, 100},   {100, 101},  {101, 102},
      {111, 112},  {112, 15},   {113, '!'},  {127, '/'},  {128, 15},   {129, '0'},  {143, '>'},  {144, 145},
      {145, 146},  {146, 147},  {147, 148},  {148, 149},  {149, 150},  {150, 151},  {165, 166},  {166, 167},
      {167, 168},
  };
  for (const auto& [offset, value] : cases) EXPECT_EQ(b[offset], value) << "offset " << offset;
}

TEST(ScenarioRecordIO, ReadsBackWhatItWroteAndIgnoresPadding) {
  ByteWriter out;
  write_scenario_record(out, distinct_record());
  std::vector<std::uint8_t> bytes = out.bytes();
  // The padding is spoiled before reading. Since the record written again equals the first output,
  // the reader must have skipped these bytes and the writer must have put zeros back.
  bytes[70] = bytes[71] = bytes[75] = 0xAA;
  ByteReader in(bytes);
  const ScenarioRecord back = read_scenario_record(in);
  EXPECT_FALSE(in.overrun());
  ByteWriter again;
  write_scenario_record(again, back);
  EXPECT_EQ(again.bytes(), out.bytes());
  EXPECT_EQ(back.name.str(), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(back.victory2, distinct_victory(102));
  EXPECT_EQ(back.fixed_placements[5], (FixedPlacement{164, 165, 166}));

  // The first 100 bytes end just before offset 100, the turn limit of side 1's goal. Reading past
  // the end raises the overrun flag and the read still returns, so a caller has to ask for the
  // flag before using the record.
  ByteReader short_input(std::span<const std::uint8_t>(bytes).first(100));
  read_scenario_record(short_input);
  EXPECT_TRUE(short_input.overrun());
}

}  // namespace
}  // namespace thalvane
