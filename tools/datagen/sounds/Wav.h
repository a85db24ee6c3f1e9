// RIFF WAVE files of 16-bit PCM mono samples, as the game's effects are kept.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thalvane::datagen {

// The whole file: the 44-byte header (RIFF, fmt, data) and the samples,
// little-endian.
std::vector<std::uint8_t> encode_wav(std::span<const std::int16_t> samples, int sample_rate);

}  // namespace thalvane::datagen
