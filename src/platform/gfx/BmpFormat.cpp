// Windows bitmap files: the reader of every layout the pictures may come in
// and the 24-bit writer the data generator uses.
#include "platform/gfx/ImageIO.h"

#include <array>
#include <bit>
#include <utility>

#include "platform/gfx/ImageIO_local.h"

namespace thalvane::platform {
namespace {

using image_io::failure;

constexpr std::uint32_t kPlain = 0, kRle8 = 1, kMasks = 3;
constexpr std::size_t kFileHeader = 14;

// Bounds-checked little-endian reads from the bytes of a file.
struct Bytes {
  std::span<const std::uint8_t> data;
  bool has(std::size_t at, std::size_t n) const { return at <= data.size() && n <= data.size() - at; }
  std::uint32_t le(std::size_t at, int n) const {  // the caller has checked has(at, n)
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t(data[at + i]) << (8 * i);
    return v;
  }
};

struct BmpLayout {
  std::int64_t width = 0, height = 0;
  bool top_down = false;
  int bits = 0;
  std::uint32_t compression = kPlain;
  std::uint32_t colours_used = 0;
  std::size_t info_size = 0;
  std::size_t pixels_at = 0;
  std::vector<std::uint32_t> palette;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue of 16- and 32-bit pixels
};

// The file and info headers; the reason when they cannot be read.
std::string read_headers(const Bytes& b, BmpLayout& l) {
  if (!b.has(0, kFileHeader + 4) || b.data[0] != 'B' || b.data[1] != 'M') return "not a BMP file";
  l.pixels_at = b.le(10, 4);
  l.info_size = b.le(14, 4);
  if (l.info_size != 12 && l.info_size < 40) return "unknown BMP header size " + std::to_string(l.info_size);
  if (!b.has(kFileHeader, l.info_size)) return "truncated header";
  if (l.info_size == 12) {  // the old OS/2 header: 16-bit sizes, no compression
    l.width = b.le(18, 2);
    l.height = b.le(20, 2);
    l.bits = int(b.le(24, 2));
    return {};
  }
  l.width = std::int32_t(b.le(18, 4));
  l.height = std::int32_t(b.le(22, 4));
  l.bits = int(b.le(28, 2));
  l.compression = b.le(30, 4);
  l.colours_used = b.le(46, 4);
  return {};
}

std::string check_format(BmpLayout& l) {
  l.top_down = l.height < 0;
  if (l.top_down) l.height = -l.height;
  if (!image_io::size_allowed(l.width, l.height))
    return "unusable picture size " + std::to_string(l.width) + " x " + std::to_string(l.height);
  if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
    return "unsupported " + std::to_string(l.bits) + " bits per pixel";
  const bool plain = l.compression == kPlain;
  const bool rle8 = l.compression == kRle8 && l.bits == 8 && !l.top_down;
  const bool masks = l.compression == kMasks && (l.bits == 16 || l.bits == 32);
  if (!plain && !rle8 && !masks) return "unsupported compression " + std::to_string(l.compression);
  return {};
}

// The palette follows the info header (and the colour masks of a 40-byte one).
std::string read_palette(const Bytes& b, BmpLayout& l) {
  if (l.bits > 8) return {};
  const std::size_t entry = l.info_size == 12 ? 3 : 4;
  const std::size_t most = std::size_t(1) << l.bits;
  const std::size_t count = l.colours_used == 0 || l.colours_used > most ? most : l.colours_used;
  const std::size_t at = kFileHeader + l.info_size;
  if (!b.has(at, count * entry)) return "truncated palette";
  for (std::size_t i = 0; i < count; ++i) l.palette.push_back(0xFF000000u | b.le(at + i * entry, 3));
  return {};
}

std::string read_masks(const Bytes& b, BmpLayout& l) {
  if (l.bits == 16) l.masks = {0x7C00, 0x03E0, 0x001F};
  if (l.bits == 32) l.masks = {0xFF0000, 0xFF00, 0xFF};
  if (l.compression != kMasks) return {};
  if (!b.has(kFileHeader + 40, 12)) return "truncated colour masks";
  for (int i = 0; i < 3; ++i) l.masks[i] = b.le(kFileHeader + 40 + 4 * i, 4);
  return {};
}

// One channel of a masked pixel, scaled to 0..255.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t top = mask >> shift;
  return std::uint32_t(((value & mask) >> shift) * 255 / top);
}

std::uint32_t from_palette(const BmpLayout& l, std::uint32_t index) {
  return index < l.palette.size() ? l.palette[index] : 0xFF000000u;  // past the palette: black
}

// Pixel x of a row of the file.
std::uint32_t pixel_at(const BmpLayout& l, const std::uint8_t* row, std::int64_t x) {
  switch (l.bits) {
    case 1: return from_palette(l, (row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return from_palette(l, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    case 8: return from_palette(l, row[x]);
    case 24: return 0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
    default: break;
  }
  const std::size_t size = std::size_t(l.bits / 8);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t(row[size * x + i]) << (8 * i);
  return 0xFF000000u | (channel(value, l.masks[0]) << 16) | (channel(value, l.masks[1]) << 8) | channel(value, l.masks[2]);
}

// One row of the file into a row of the picture; the common 24-bit rows
// without the general pixel reader.
void decode_row(const BmpLayout& l, const std::uint8_t* row, std::uint32_t* out) {
  if (l.bits != 24) {
    for (std::int64_t x = 0; x < l.width; ++x) out[x] = pixel_at(l, row, x);
    return;
  }
  for (std::int64_t x = 0; x < l.width; ++x, row += 3)
    out[x] = 0xFF000000u | (std::uint32_t(row[2]) << 16) | (std::uint32_t(row[1]) << 8) | row[0];
}

// The picture row that file row k fills.
int picture_row(const BmpLayout& l, std::int64_t k) { return int(l.top_down ? k : l.height - 1 - k); }

std::string decode_plain(const Bytes& b, const BmpLayout& l, Bitmap& out) {
  const std::size_t stride = std::size_t((l.width * l.bits + 31) / 32 * 4);
  for (std::int64_t k = 0; k < l.height; ++k) {
    const std::size_t at = l.pixels_at + std::size_t(k) * stride;
    if (!b.has(at, stride)) return "truncated at row " + std::to_string(k);
    decode_row(l, b.data.data() + at, out.row(picture_row(l, k)));
  }
  return {};
}

// Run-length coded 8-bit rows: (count, index) runs, and escapes for the end
// of a row, the end of the picture, a jump, and a stretch of plain indices.
std::string decode_rle8(const Bytes& b, const BmpLayout& l, Bitmap& out) {
  std::size_t at = l.pixels_at;
  std::int64_t x = 0, k = 0;
  const auto put = [&](std::uint32_t index) {
    if (x < l.width && k < l.height) out.set(int(x), picture_row(l, k), from_palette(l, index));
    ++x;
  };
  while (k < l.height) {
    if (!b.has(at, 2)) return "truncated at row " + std::to_string(k);
    const std::uint32_t count = b.data[at], value = b.data[at + 1];
    at += 2;
    if (count > 0) {
      for (std::uint32_t i = 0; i < count; ++i) put(value);
    } else if (value == 0) {
      x = 0;
      ++k;
    } else if (value == 1) {
      return {};
    } else if (value == 2) {
      if (!b.has(at, 2)) return "truncated at row " + std::to_string(k);
      x += b.data[at];
      k += b.data[at + 1];
      at += 2;
    } else {
      if (!b.has(at, value)) return "truncated at row " + std::to_string(k);
      for (std::uint32_t i = 0; i < value; ++i) put(b.data[at + i]);
      at += value + (value & 1);  // stretches are padded to whole words
    }
  }
  return {};
}

std::string decode(const Bytes& b, Bitmap& out) {
  BmpLayout l;
  std::string what = read_headers(b, l);
  if (what.empty()) what = check_format(l);
  if (what.empty()) what = read_palette(b, l);
  if (what.empty()) what = read_masks(b, l);
  if (!what.empty()) return what;
  out = Bitmap(int(l.width), int(l.height), Color::from_pixel(l.palette.empty() ? 0 : l.palette[0]));
  return l.compression == kRle8 ? decode_rle8(b, l, out) : decode_plain(b, l, out);
}

}  // namespace

bool decode_bmp(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error) {
  Bitmap picture;
  const std::string what = decode(Bytes{bytes}, picture);
  if (!what.empty()) {
    error = failure(name, what);
    return false;
  }
  out = std::move(picture);
  return true;
}

std::vector<std::uint8_t> encode_bmp(const Bitmap& picture) {
  using image_io::put_le;
  const std::uint32_t stride = (std::uint32_t(picture.width()) * 3 + 3) / 4 * 4;
  const std::uint32_t image_size = stride * std::uint32_t(picture.height());
  const std::uint32_t header_size = kFileHeader + 40;
  constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch
  std::vector<std::uint8_t> out;
  out.reserve(header_size + image_size);
  out.push_back('B');
  out.push_back('M');
  for (const auto& [value, n] : {std::pair{header_size + image_size, 4}, {0u, 4}, {header_size, 4}, {40u, 4},
                                {std::uint32_t(picture.width()), 4}, {std::uint32_t(picture.height()), 4}, {1u, 2},
                                {24u, 2}, {kPlain, 4}, {image_size, 4}, {kPixelsPerMetre, 4}, {kPixelsPerMetre, 4},
                                {0u, 4}, {0u, 4}})
    put_le(out, value, n);
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) put_le(out, picture.at(x, y) & 0xFFFFFFu, 3);  // blue, green, red
    out.resize(out.size() + (stride - std::uint32_t(picture.width()) * 3), 0);
  }
  return out;
}

}  // namespace thalvane::platform
