// Bounded little-endian reading and writing.
#include "world/ByteIO.h"

namespace thalvane {

// Reads and writes integers at a movable position, building each wider value from the byte
// functions, so that bounds are handled in few places. Reading past the end gives zeros and sets
// the overrun flag, while the writer overwrites existing bytes and grows at the end.
std::uint8_t ByteReader::u8() {
  if (position_ >= bytes_.size()) {
    overrun_ = true;
    return 0;
  }
  return bytes_[position_++];
}

std::uint16_t ByteReader::u16() {
  // Read in its own statement because C++ does not fix which operand of | is evaluated first.
  const std::uint16_t low = u8();
  return static_cast<std::uint16_t>(low | (u8() << 8));
}

std::int16_t ByteReader::i16() { return static_cast<std::int16_t>(u16()); }

std::uint32_t ByteReader::u32() {
  const std::uint32_t low = u16();
  return low | (static_cast<std::uint32_t>(u16()) << 16);
}

std::int32_t ByteReader::i32() { return static_cast<std::int32_t>(u32()); }

void ByteReader::skip(std::size_t n) {
  if (n > remaining()) {
    overrun_ = true;
    position_ = bytes_.size();
  } else {
    position_ += n;
  }
}

void ByteReader::seek(std::size_t offset) {
  if (offset > bytes_.size()) {
    overrun_ = true;
    offset = bytes_.size();
  }
  position_ = offset;
}

void ByteWriter::u8(std::uint8_t v) {
  if (position_ == bytes_.size()) {
    bytes_.push_back(v);
  } else {
    bytes_[position_] = v;
  }
  ++position_;
}

void ByteWriter::u16(std::uint16_t v) {
  u8(static_cast<std::uint8_t>(v & 0xFF));
  u8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::u32(std::uint32_t v) {
  u16(static_cast<std::uint16_t>(v & 0xFFFF));
  u16(static_cast<std::uint16_t>(v >> 16));
}

void ByteWriter::zeros(std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) u8(0);
}

void ByteWriter::seek(std::size_t offset) {
  // Filling the gap with zeros keeps the position within the size, which u8() relies on when it
  // indexes.
  if (offset > bytes_.size()) bytes_.resize(offset, 0);
  position_ = offset;
}

}  // namespace thalvane
