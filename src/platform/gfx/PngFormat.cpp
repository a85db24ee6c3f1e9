// PNG pictures through libpng, for screenshots, contact sheets and the
// desktop icon. Only the header, the pixels and the end are written, so the
// same picture always gives the same bytes.
#include "platform/gfx/ImageIO.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace thalvane::platform {
namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

// libpng reports errors by a long jump back here; this frame holds no C++ object.
// channels is 3 (RGB) or 4 (RGBA, the alpha from the pixel's top byte).
bool run_write(png_structp png, png_infop info, const Bitmap* picture, int channels, png_bytep row,
               std::vector<std::uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, append, no_flush);
  png_set_IHDR(png, info, png_uint_32(picture->width()), png_uint_32(picture->height()), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  for (int y = 0; y < picture->height(); ++y) {
    const std::uint32_t* in = picture->row(y);
    for (int x = 0; x < picture->width(); ++x) {
      png_bytep at = row + channels * x;
      at[0] = png_byte(in[x] >> 16);
      at[1] = png_byte(in[x] >> 8);
      at[2] = png_byte(in[x]);
      if (channels == 4) at[3] = png_byte(in[x] >> 24);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

std::vector<std::uint8_t> encode(const Bitmap& picture, int channels) {
  if (picture.empty()) return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> out;
  std::vector<png_byte> row(std::size_t(picture.width()) * std::size_t(channels));
  const bool ok = info && run_write(png, info, &picture, channels, row.data(), &out);
  png_destroy_write_struct(&png, &info);
  if (!ok) out.clear();
  return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Bitmap& picture) { return encode(picture, 3); }

std::vector<std::uint8_t> encode_png_with_alpha(const Bitmap& picture) { return encode(picture, 4); }

// "x" opens only a file that does not exist yet, so that two writers never
// share one name.
std::string save_png(const Bitmap& picture, const std::filesystem::path& file, bool keep_existing) {
  const std::vector<std::uint8_t> png = encode_png(picture);
  if (png.empty()) return "the picture could not be encoded";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), keep_existing ? "wbx" : "wb"),
                                                           std::fclose);
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  const bool written = std::fwrite(png.data(), 1, png.size(), out.get()) == png.size() && std::fflush(out.get()) == 0;
  return written ? "" : "cannot write " + file.string() + ": " + std::strerror(errno);
}

}  // namespace thalvane::platform
