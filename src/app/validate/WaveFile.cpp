// Walking the chunks of a RIFF/WAVE file.
#include "app/validate/WaveFile.h"

#include <cstring>
#include <optional>

namespace thalvane::validate {

namespace {

// The checks run from the outside in: the header and its byte count, one walk that keeps the first
// "fmt " and the first "data" chunk, then the format fields, then the presence of samples. The
// first fault ends the check and is returned as text. Chunk bodies are views into the caller's
// bytes, not copies.
struct Chunk {
  std::span<const std::uint8_t> body;
  bool found = false;
};

// Little-endian, so the last byte is shifted in first: bytes 2C 01 give 1 << 8 | 0x2C = 300.
// Nothing is bounds-checked here; callers test the length beforehand.
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = v << 8 | b[at + k];
  return v;
}

bool tag_is(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// The chunks after the 12-byte RIFF header; a chunk running past the end
// of the file makes the walk fail.
std::optional<std::string> find_chunks(std::span<const std::uint8_t> b, Chunk& fmt, Chunk& data) {
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = le(b, at + 4, 4);
    // The loop condition keeps this subtraction from wrapping, whereas at + 8 + size could
    // overflow a 32-bit size_t.
    if (size > b.size() - at - 8)
      return "chunk \"" + std::string(b.begin() + at, b.begin() + at + 4) + "\" runs past the end of the file";
    Chunk* chunk = tag_is(b, at, "fmt ") ? &fmt : tag_is(b, at, "data") ? &data : nullptr;
    if (chunk && !chunk->found) *chunk = {b.subspan(at + 8, size), true};
    // An odd-sized chunk is followed by a pad byte: size 5 advances by 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::string format_fault(std::span<const std::uint8_t> f) {
  if (f.size() < 16) return "the \"fmt \" chunk is shorter than 16 bytes";
  const std::uint32_t format = le(f, 0, 2), channels = le(f, 2, 2), rate = le(f, 4, 4), bits = le(f, 14, 2);
  if (format != 1) return "the samples are not PCM (format " + std::to_string(format) + ")";
  if (channels < 1 || channels > 2) return std::to_string(channels) + " channels";
  if (bits != 8 && bits != 16) return std::to_string(bits) + " bits per sample";
  if (rate == 0) return "a sample rate of 0";
  return {};
}

}  // namespace

std::string wave_file_fault(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || !tag_is(b, 0, "RIFF") || !tag_is(b, 8, "WAVE")) return "not a RIFF/WAVE file";
  // The count leaves out the first 8 bytes of the file; a smaller count than the file holds
  // passes.
  if (le(b, 4, 4) > b.size() - 8) return "the RIFF header counts more bytes than the file holds";
  Chunk fmt, data;
  if (const auto fault = find_chunks(b, fmt, data)) return *fault;
  if (!fmt.found) return "there is no \"fmt \" chunk";
  if (const std::string fault = format_fault(fmt.body); !fault.empty()) return fault;
  if (!data.found || data.body.empty()) return "there are no samples (no \"data\" chunk, or an empty one)";
  return {};
}

}  // namespace thalvane::validate
