// Little-endian bytes for the game's record files (scenario catalogue, unit
// records, saved games, hall of fame). The reader is bounded: a read past the
// end gives 0 and marks the reader overrun, so a short file is found by one
// test at the end instead of a check before every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/ShortString.h"

namespace thalvane {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t u8();
  std::uint16_t u16();
  std::int16_t i16();
  std::uint32_t u32();
  std::int32_t i32();
  // Moves on n bytes without reading them.
  void skip(std::size_t n);
  // Moves to an offset from the start; past the end marks the reader overrun.
  void seek(std::size_t offset);

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  // True once any read or move ran past the end.
  bool overrun() const { return overrun_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool overrun_ = false;
};

class ByteWriter {
 public:
  void u8(std::uint8_t v);
  void u16(std::uint16_t v);
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void u32(std::uint32_t v);
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void zeros(std::size_t n);
  // Moves to an offset from the start; the bytes up to it are zero-filled.
  void seek(std::size_t offset);

  std::size_t position() const { return position_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// A length-prefixed string of capacity N: the length byte, then N characters,
// all kept as they are.
template <std::size_t N>
ShortString<N> read_short_string(ByteReader& in) {
  ShortString<N> text;
  text.len = in.u8();
  for (auto& c : text.chars) c = static_cast<char>(in.u8());
  return text;
}

template <std::size_t N>
void write_short_string(ByteWriter& out, const ShortString<N>& text) {
  out.u8(text.len);
  for (char c : text.chars) out.u8(static_cast<std::uint8_t>(c));
}

// The two visitors of a record's fields: a record format lists its fields
// once, in order, in a function template called with either, so that
// reading and writing can never disagree about the layout.
struct FieldReading {
  ByteReader& in;
  void u8(std::uint8_t& v) { v = in.u8(); }
  void u16(std::uint16_t& v) { v = in.u16(); }
  template <std::size_t N>
  void text(ShortString<N>& v) {
    v = read_short_string<N>(in);
  }
  void padding(std::size_t n) { in.skip(n); }
};

struct FieldWriting {
  ByteWriter& out;
  void u8(std::uint8_t v) { out.u8(v); }
  void u16(std::uint16_t v) { out.u16(v); }
  template <std::size_t N>
  void text(const ShortString<N>& v) {
    write_short_string(out, v);
  }
  void padding(std::size_t n) { out.zeros(n); }
};

}  // namespace thalvane
