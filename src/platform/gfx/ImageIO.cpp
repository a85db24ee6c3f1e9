// Picking the reader by a file's first bytes, and reading files whole.
#include "platform/gfx/ImageIO.h"

#include "platform/core/AtomicFile.h"
#include "platform/gfx/ImageIO_local.h"

namespace thalvane::platform {

// Two bytes choose the reader, FF D8 for decode_jpeg and the letters BM for decode_bmp; load_image
// reads the whole file first and then makes the same choice.
bool decode_image(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error) {
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return decode_jpeg(bytes, name, out, error);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decode_bmp(bytes, name, out, error);
  error = image_io::failure(name, "neither a BMP nor a JPEG file");
  return false;
}

bool load_image(const std::filesystem::path& file, std::string_view name, Bitmap& out, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(file, bytes, error)) return false;
  // With an empty name the view points into file's own path string, which the caller keeps alive
  // throughout the call.
  return decode_image(bytes, name.empty() ? std::string_view(file.native()) : name, out, error);
}

}  // namespace thalvane::platform
