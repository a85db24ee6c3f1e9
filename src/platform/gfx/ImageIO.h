// Reading and writing picture files. Readers take the bytes of a whole file
// (or the file itself), check every size before using it, and on failure
// return false with an error that names the file and what is wrong with it.
// Writers give the same bytes for the same picture on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace thalvane::platform {

// A Windows bitmap: 1, 4 and 8 bits with a palette (8 bits also run-length
// coded), 16 and 32 bits with or without colour masks, and 24 bits; rows
// bottom-up or top-down. name is the file as errors should call it.
bool decode_bmp(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error);
// A baseline or progressive JPEG picture, colour or grey.
bool decode_jpeg(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error);
// A BMP or a JPEG picture, told apart by their first bytes.
bool decode_image(std::span<const std::uint8_t> bytes, std::string_view name, Bitmap& out, std::string& error);
// Reads file whole and decodes it; errors name it by name (the path when name is empty).
bool load_image(const std::filesystem::path& file, std::string_view name, Bitmap& out, std::string& error);

// A 24-bit bottom-up Windows bitmap.
std::vector<std::uint8_t> encode_bmp(const Bitmap& picture);
// A JPEG picture (JFIF, no time stamps); empty if the library fails.
std::vector<std::uint8_t> encode_jpeg(const Bitmap& picture, int quality = 90);
// An 8-bit RGB PNG picture without time or text chunks; empty if the library fails.
std::vector<std::uint8_t> encode_png(const Bitmap& picture);
// An 8-bit RGBA PNG picture, each pixel's top byte its opacity (255 opaque).
std::vector<std::uint8_t> encode_png_with_alpha(const Bitmap& picture);
// Writes picture as an RGB PNG file; "" when written, else why not. With
// keep_existing an existing file is never replaced: that fails instead.
std::string save_png(const Bitmap& picture, const std::filesystem::path& file, bool keep_existing = false);

// The largest picture the readers accept: each side and the pixel count.
constexpr int kLargestImageSide = 16384;
constexpr std::int64_t kLargestImagePixels = std::int64_t(1) << 24;

}  // namespace thalvane::platform
