// The unit record's bytes: every field at its offset.
#include "world/UnitRecordIO.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

// A record whose every field holds a value no other field holds.
UnitRecord distinct_record() {
  UnitRecord u;
  // The two bytes differ so that their order shows: the low byte 0x01 comes first, at offset 0.
  u.id = 0x0201;
  u.X = 3, u.Y = 4, u.heading = 5, u.class_flag = 6;
  // The length takes offset 6 and the characters 7 to 21, so a full name ends with 'O' at 21.
  u.IME.len = 15;
  for (int i = 0; i < 15; ++i) u.IME.chars[i] = static_cast<char>('A' + i);
  u.STANJE = 23, u.X2 = 24, u.Y2 = 25, u.VID = 26;
  u.spare26 = {27, 28};
  u.X3 = 29, u.Y3 = 30, u.ZONA = 31, u.SEKTOR = 32, u.SINA = 33, u.GRUPA = 34;
  u.speed = 35, u.range_pattern = 36, u.oklop = 37, u.PALJBA = 38, u.TIP = 39, u.reserved39 = 40;
  u.POZADINA = 0xEA29;  // above 32767: unsigned
  // Stored as 0xFFFE, which gives 0xFE at offset 42 and 0xFF at 43.
  u.BMP = -2;
  u.spare44 = {45, 46};
  u.selected = 47, u.acted = 48, u.turnarounds = 49, u.reserved49 = 50;
  u.ISPOD = 0xEA61;  // 60001
  u.exists = 53, u.attacks_suffered = 54, u.port_artillery_hit = 55, u.pad55 = 56;
  return u;
}

TEST(UnitRecordIO, EveryFieldAtItsOffset) {
  ByteWriter out;
  write_unit_record(out, distinct_record());
  const auto& b = out.bytes();
  // Stops the test on a wrong size, because the loop below indexes up to offset 55.
  ASSERT_EQ(b.size(), static_cast<std::size_t>(kUnitRecordSize));
  const std::pair<int, int> single_bytes[] = {
      {0, 0x01},  {1, 0x02},  {2, 3},     {3, 4},     {4, 5},     {5, 6},     {6, 15},    {7, 'A'},
      {21, 'O'},  {22, 23},   {23, 24},   {24, 25},   {25, 26},   {26, 27},   {27, 28},   {28, 29},
      {29, 30},   {30, 31},   {31, 32},   {32, 33},   {33, 34},   {34, 35},   {35, 36},   {36, 37},
      {37, 38},   {38, 39},   {39, 40},   {40, 0x29}, {41, 0xEA}, {42, 0xFE}, {43, 0xFF}, {44, 45},
      {45, 46},   {46, 47},   {47, 48},   {48, 49},   {49, 50},   {50, 0x61}, {51, 0xEA}, {52, 53},
      {53, 54},   {54, 55},   {55, 56},
  };
  for (const auto& [offset, value] : single_bytes) EXPECT_EQ(b[offset], value) << "offset " << offset;
}

TEST(UnitRecordIO, ReadsBackWhatItWrote) {
  ByteWriter out;
  write_unit_record(out, distinct_record());
  // A second, default record follows so that reading the first must stop exactly at its end.
  write_unit_record(out, UnitRecord{});
  ByteReader in(out.bytes());
  const UnitRecord first = read_unit_record(in);
  ByteWriter again;
  write_unit_record(again, first);
  // Comparing bytes covers the spare and padding fields too, without naming each one.
  EXPECT_EQ(std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().begin() + kUnitRecordSize), again.bytes());
  EXPECT_EQ(first.POZADINA, 0xEA29);
  EXPECT_EQ(first.BMP, -2);
  EXPECT_EQ(first.IME.str(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(in.position(), static_cast<std::size_t>(kUnitRecordSize));
  // A zero here, not the first record's 3, shows that the second read began on the record
  // boundary.
  EXPECT_EQ(read_unit_record(in).X, 0);
  EXPECT_FALSE(in.overrun());
  // Reading exactly to the end is no overrun; only this third read, with no bytes left, sets the
  // flag.
  read_unit_record(in);
  EXPECT_TRUE(in.overrun());
}

}  // namespace
}  // namespace thalvane
