// The hall of fame record's bytes: every field at its offset.
#include "world/HallOfFameRecordIO.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// A record whose every field holds a value no other field holds.
HallOfFameRecord distinct_record() {
  HallOfFameRecord r;
  // Both strings are filled to their full length, so their last characters, 'o' and 'Y', mark
  // where each field ends.
  r.name.len = 15;
  for (int i = 0; i < 15; ++i) r.name.chars[i] = static_cast<char>('a' + i);
  r.nation = 17, r.key = 18;
  r.mission.len = 25;
  for (int i = 0; i < 25; ++i) r.mission.chars[i] = static_cast<char>('A' + i);
  r.game_type = 44, r.reserved = 45;
  // The two bytes differ so that their order shows: the low byte 0xB2 goes to offset 46 and 0xC1
  // to 47.
  r.score = 0xC1B2;
  r.major_victories = 48, r.victories = 49, r.minor_victories = 50, r.rank = 51;
  return r;
}

TEST(HallOfFameRecordIO, EveryFieldAtItsOffset) {
  ByteWriter out;
  write_hall_of_fame_record(out, distinct_record());
  const auto& b = out.bytes();
  ASSERT_EQ(b.size(), static_cast<std::size_t>(kHallOfFameRecordSize));
  // For each string the length byte and the first and last characters are checked: the name takes
  // offsets 0 to 15, the mission 18 to 43. Offset 51 is the last of the 52 bytes.
  const std::pair<int, int> single_bytes[] = {
      {0, 15},  {1, 'a'}, {15, 'o'}, {16, 17},   {17, 18},   {18, 25},  {19, 'A'}, {43, 'Y'},
      {44, 44}, {45, 45}, {46, 0xB2}, {47, 0xC1}, {48, 48}, {49, 49},  {50, 50},  {51, 51},
  };
  for (const auto& [offset, value] : single_bytes) EXPECT_EQ(b[offset], value) << "offset " << offset;
}

TEST(HallOfFameRecordIO, ReadsBackWhatItWroteAndMarksAShortInput) {
  ByteWriter out;
  write_hall_of_fame_record(out, distinct_record());
  ByteReader in(out.bytes());
  const HallOfFameRecord back = read_hall_of_fame_record(in);
  ByteWriter again;
  write_hall_of_fame_record(again, back);
  EXPECT_EQ(out.bytes(), again.bytes());
  EXPECT_EQ(back.mission.str(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_FALSE(in.overrun());
  // The first read used up the whole input, so this one starts at the end and must set the flag.
  read_hall_of_fame_record(in);
  EXPECT_TRUE(in.overrun());
}

}  // namespace
}  // namespace thalvane
