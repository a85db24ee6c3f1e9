// Any bytes given to the BMP reader give a picture or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/ImageIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  thalvane::platform::Bitmap picture;
  std::string error;
  thalvane::platform::decode_bmp(std::span(data, size), "FUZZ.BMP", picture, error);
  return 0;
}
