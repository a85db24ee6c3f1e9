// Writing 16-bit PCM mono WAV files.
#include "datagen/sounds/Wav.h"

#include <string_view>

namespace thalvane::datagen {

namespace {

void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Shifting and masking put the low byte first whatever the host's byte order, so 0x1234 goes out
// as 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_wav(std::span<const std::int16_t> samples, int sample_rate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sample_rate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt block, 8 of the data
  // heading and the samples.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);  // size of the PCM format block
  put_u16(out, 1);   // PCM
  put_u16(out, kChannels);
  put_u32(out, rate);
  put_u32(out, rate * kChannels * kBytesPerSample);
  put_u16(out, kChannels * kBytesPerSample);
  put_u16(out, kBytesPerSample * 8);
  put_tag(out, "data");
  // With two bytes to a sample this is even, so the block needs no padding byte.
  put_u32(out, data_bytes);
  // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is written as FE FF.
  for (std::int16_t s : samples) put_u16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace thalvane::datagen
