// Fuzzing the check of the effect files: any bytes given to the WAV walker
// get an answer, never a read outside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/validate/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  thalvane::validate::wave_file_fault(std::span(data, size));
  return 0;
}
