// JPEG pictures through libjpeg. The library reports errors by a long jump,
// so each call into it happens in a function whose frame holds no C++
// object; its warnings (corrupt or truncated data) count as errors.
#include "platform/gfx/ImageIO.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/gfx/ImageIO_local.h"

namespace thalvane::platform {
namespace {

// Turns JPEG bytes into a Bitmap and back. decode_jpeg and encode_jpeg hold the picture or row
// buffer and the library's struct, and pass pointers to run_decompress and run_compress, which set
// the jump target and do the coding. An error there goes to on_error, which keeps its text in
// JpegErrors and jumps back to the setjmp of the running function. That function returns a
// failure, and its caller destroys the library's struct on either outcome.
struct JpegErrors {
  jpeg_error_mgr manager;  // first, so that the library's pointer is ours
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void on_error(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void on_message(j_common_ptr info, int level) {
  if (level < 0) on_error(info);  // a warning: the data is corrupt or cut short
}

void install(JpegErrors& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = on_error;
  errors.manager.emit_message = on_message;
  errors.message[0] = '\0';
}

enum class Outcome { done, failed, too_large };

Outcome run_decompress(jpeg_decompress_struct* info, JpegErrors* errors, std::span<const std::uint8_t> bytes, Bitmap* out) {
  // Comes before the library calls below because on_error jumps here; setjmp then returns a second
  // time, with 1, and the decoding is given up.
  if (setjmp(errors->jump)) return Outcome::failed;
  jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(info, TRUE);
  // Checked before memory is taken for the picture: 16384 x 1024 is exactly the 1 << 24 pixels
  // allowed, and one more row is refused.
  if (!image_io::size_allowed(info->image_width, info->image_height)) return Outcome::too_large;
  // Set after the header is read, which fills in defaults, and before the start, which acts on
  // them. Grey pictures are widened to RGB too, so the row always has three bytes per pixel.
  info->out_color_space = JCS_RGB;
  info->dct_method = JDCT_ISLOW;
  jpeg_start_decompress(info);
  *out = Bitmap(int(info->output_width), int(info->output_height));
  // Taken from the library's own pool, so jpeg_destroy_decompress frees it even after a jump out
  // of the loop.
  JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, info->output_width * 3, 1);
  while (info->output_scanline < info->output_height) {
    const int y = int(info->output_scanline);
    jpeg_read_scanlines(info, row, 1);
    for (int x = 0; x < out->width(); ++x)
      out->set(x, y, Color{row[0][3 * x], row[0][3 * x + 1], row[0][3 * x + 2]}.pixel());
  }
  jpeg_finish_decompress(info);
  return Outcome::done;
}

bool run_compress(jpeg_compress_struct* info, JpegErrors* errors, const Bitmap* picture, int quality, JSAMPROW row,
                  unsigned char** buffer, unsigned long* size) {
  if (setjmp(errors->jump)) return false;
  jpeg_mem_dest(info, buffer, size);
  info->image_width = JDIMENSION(picture->width());
  info->image_height = JDIMENSION(picture->height());
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  // Reads in_color_space and resets the quality and DCT method, so it must stand between them.
  jpeg_set_defaults(info);
  jpeg_set_quality(info, quality, TRUE);
  info->dct_method = JDCT_ISLOW;
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    const std::uint32_t* in = picture->row(int(info->next_scanline));
    for (int x = 0; x < picture->width(); ++x) {
      const Color c = Color::from_pixel(in[x]);
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

}  // namespace

bool decode_jpeg(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
    error = image_io::failure(name, "not a JPEG file");
    return false;
  }
  JpegErrors errors;
  install(errors);
  jpeg_decompress_struct info;
  info.err = &errors.manager;
  jpeg_create_decompress(&info);
  // Filled apart from out, so that a failure halfway leaves the caller's bitmap as it was.
  Bitmap picture;
  const Outcome outcome = run_decompress(&info, &errors, bytes, &picture);
  jpeg_destroy_decompress(&info);
  if (outcome == Outcome::done) {
    out = std::move(picture);
    return true;
  }
  error = image_io::failure(name, outcome == Outcome::too_large ? "unusable picture size" : errors.message);
  return false;
}

std::vector<std::uint8_t> encode_jpeg(const Bitmap& picture, int quality) {
  if (picture.empty()) return {};
  JpegErrors errors;
  install(errors);
  jpeg_compress_struct info;
  info.err = &errors.manager;
  jpeg_create_compress(&info);
  std::vector<JSAMPLE> row(std::size_t(picture.width()) * 3);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = run_compress(&info, &errors, &picture, quality, row.data(), &buffer, &size);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> out;
  if (ok) out.assign(buffer, buffer + size);
  // With buffer null at the start the library allocates the output with malloc, and
  // jpeg_destroy_compress leaves it to the caller.
  std::free(buffer);
  return out;
}

}  // namespace thalvane::platform
