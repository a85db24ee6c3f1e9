// Little-endian reading and writing, and the reader's bound.
#include "world/ByteIO.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

TEST(ByteIO, WritesLittleEndian) {
  ByteWriter out;
  // The values are chosen so that each byte shows its own place: the low byte of 0x0302 comes
  // first, and the bytes then count 1, 2, 3 and later 4, 5, 6, 7.
  out.u8(0x01);
  out.u16(0x0302);
  out.i16(-2);
  out.u32(0x07060504);
  out.i32(-1);
  // Negative numbers are stored in two's complement, so -2 becomes 0xFE, 0xFF and -1 becomes four
  // 0xFF. The thirteen bytes are 1 + 2 + 2 + 4 + 4, with no padding between values.
  const std::vector<std::uint8_t> expected = {1, 2, 3, 0xFE, 0xFF, 4, 5, 6, 7, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(out.bytes(), expected);

  ByteReader in(out.bytes());
  EXPECT_EQ(in.u8(), 0x01);
  EXPECT_EQ(in.u16(), 0x0302);
  EXPECT_EQ(in.i16(), -2);
  EXPECT_EQ(in.u32(), 0x07060504u);
  EXPECT_EQ(in.i32(), -1);
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_FALSE(in.overrun());
}

TEST(ByteIO, ReadingPastTheEndGivesZeroAndIsReported) {
  const std::vector<std::uint8_t> bytes = {0x34, 0x12, 0x56};
  ByteReader in(bytes);
  EXPECT_EQ(in.u16(), 0x1234);
  EXPECT_EQ(in.u16(), 0x0056);  // the missing high byte reads as 0
  // Only the flag tells a cut value from a real 0x0056, so a caller has to ask for it after
  // reading.
  EXPECT_TRUE(in.overrun());
  EXPECT_EQ(in.u8(), 0);

  ByteReader skipping(bytes);
  skipping.skip(3);
  // Standing exactly at the end, position 3 of 3 bytes, is no overrun; the first step beyond it
  // is, even though no value was read.
  EXPECT_FALSE(skipping.overrun());
  skipping.skip(1);
  EXPECT_TRUE(skipping.overrun());

  ByteReader seeking(bytes);
  seeking.seek(2);
  EXPECT_EQ(seeking.u8(), 0x56);
  seeking.seek(4);
  EXPECT_TRUE(seeking.overrun());
}

TEST(ByteIO, WriterSeeksAndZeroFills) {
  ByteWriter out;
  out.seek(4);
  out.u16(0xBEEF);
  // Seeking back overwrites in place and cuts nothing: the two bytes at 4 and 5 stay, and the
  // position is 2 although six bytes are held.
  out.seek(1);
  out.u8(9);
  const std::vector<std::uint8_t> expected = {0, 9, 0, 0, 0xEF, 0xBE};
  EXPECT_EQ(out.bytes(), expected);
  EXPECT_EQ(out.position(), 2u);
}

TEST(ByteIO, ShortStringsKeepEveryByte) {
  ShortString<5> text;
  text.chars = {'a', 'b', 'c', 'd', 'e'};
  text.len = 2;  // "ab", with stale characters behind it
  ByteWriter out;
  write_short_string(out, text);
  const std::vector<std::uint8_t> expected = {2, 'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(out.bytes(), expected);
  ByteReader in(out.bytes());
  const auto back = read_short_string<5>(in);
  EXPECT_EQ(back.str(), "ab");
  EXPECT_EQ(back.chars, text.chars);
}

}  // namespace
}  // namespace thalvane
