// Whether bytes are a RIFF/WAVE file of PCM samples the sound output plays.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace thalvane::validate {

// Empty when the bytes hold a "fmt " chunk of PCM (format 1, 1 or 2
// channels, 8 or 16 bits, a sample rate) and a "data" chunk with samples,
// every chunk inside the file; else what is wrong.
std::string wave_file_fault(std::span<const std::uint8_t> bytes);

}  // namespace thalvane::validate
