// Picture files: BMP layouts written here byte by byte, round trips through
// our writers, and broken files that must give an error instead of a crash.
#include "platform/gfx/ImageIO.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/PixelHelpers.h"

namespace thalvane::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::gradient;

// Appends the lowest n bytes of the value, lowest first, as BMP stores its numbers: 0x0102 with n
// = 2 gives 02 01. Higher bytes are dropped.
void put(Bytes& out, std::uint32_t value, int n) {
  for (int i = 0; i < n; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// The tables below fill this by position, so the order of the fields must stay as it is.
struct BmpContent {
  int width = 0, height = 0;  // a negative height stores the rows top-down
  int bits = 8;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint32_t> masks;    // red, green, blue, after the header
  Bytes data;                          // the pixel rows as stored
};

// A BMP file with a 40-byte info header, made the way a paint program would.
Bytes bmp_file(const BmpContent& s) {
  // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes for each
  // mask and palette colour. With three colours that is 54 + 12 = 66.
  const std::uint32_t offset = 14 + 40 + std::uint32_t(s.masks.size() * 4 + s.palette.size() * 4);
  Bytes out{'B', 'M'};
  put(out, offset + std::uint32_t(s.data.size()), 4);
  put(out, 0, 4);
  put(out, offset, 4);
  // The info header's fields in file order, each with its size in bytes. A negative height goes
  // through the unsigned cast unchanged in its bits, so -2 is stored as FE FF FF FF.
  for (const auto& [value, n] : std::vector<std::pair<std::uint32_t, int>>{
           {40, 4}, {std::uint32_t(s.width), 4}, {std::uint32_t(s.height), 4}, {1, 2}, {std::uint32_t(s.bits), 2},
           {s.compression, 4}, {std::uint32_t(s.data.size()), 4}, {2835, 4}, {2835, 4},
           {std::uint32_t(s.palette.size()), 4}, {0, 4}})
    put(out, value, n);
  // The masks must come before the palette, straight after the info header, where a reader looks
  // for them when the compression is 3.
  for (const std::uint32_t m : s.masks) put(out, m, 4);
  for (const std::uint32_t c : s.palette) put(out, c, 4);  // blue, green, red, 0
  out.insert(out.end(), s.data.begin(), s.data.end());
  return out;
}

constexpr std::uint32_t kR = 0xFF0000, kG = 0x00FF00, kB = 0x0000FF, kW = 0xFFFFFF, kK = 0x000000;

// The height is not given: it follows from the number of expected pixels divided by the width.
struct Layout {
  const char* what;
  BmpContent content;
  int width;
  std::vector<std::uint32_t> top_down;  // expected 0xRRGGBB, rows from the top
};

TEST(ImageIO, ReadsEveryBmpLayout) {
  // In the first case the stored rows are 2 1 0 and 0 0 2, each padded to 4 bytes. Bottom-up, the
  // second is the top one, so red red blue comes before blue green red. In the run-length case 4 1
  // is four reds, 0 0 ends the row, 0 3 starts three single pixels with a padding byte, and 0 1
  // ends the picture; the fourth pixel of that row is never stored and stays at index 0.
  const Layout layouts[] = {
      {"8-bit bottom-up", {3, 2, 8, 0, {kR, kG, kB}, {}, {2, 1, 0, 0, 0, 0, 2, 0}}, 3, {kR, kR, kB, kB, kG, kR}},
      {"8-bit index past the palette is black", {2, 1, 8, 0, {kW}, {}, {0, 9, 0, 0}}, 2, {kW, kK}},
      {"4-bit top-down", {5, -2, 4, 0, {kK, kW, kR}, {}, {0x01, 0x21, 0x00, 0, 0x22, 0x20, 0x10, 0}}, 5,
       {kK, kW, kR, kW, kK, kR, kR, kR, kK, kW}},
      {"1-bit", {10, 1, 1, 0, {kK, kW}, {}, {0xA5, 0xC0, 0, 0}}, 10, {kW, kK, kW, kK, kK, kW, kK, kW, kW, kW}},
      {"24-bit with row padding", {1, 2, 24, 0, {}, {}, {0x03, 0x02, 0x01, 0, 0x30, 0x20, 0x10, 0}}, 1, {0x102030, 0x010203}},
      {"32-bit", {2, -1, 32, 0, {}, {}, {0x33, 0x22, 0x11, 0x99, 0, 0, 0xFF, 0}}, 2, {0x112233, kR}},
      {"32-bit colour masks", {1, 1, 32, 3, {}, {0xFF, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0}}, 1, {0x112233}},
      {"16-bit 5-5-5", {2, 1, 16, 0, {}, {}, {0x00, 0x7C, 0x1F, 0x00}}, 2, {kR, kB}},
      {"16-bit 5-6-5 masks", {1, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0, 0}}, 1, {kG}},
      {"run-length 8-bit", {4, 2, 8, 1, {kK, kR, kG}, {}, {4, 1, 0, 0, 0, 3, 2, 0, 2, 0, 0, 1}}, 4,
       {kG, kK, kG, kK, kR, kR, kR, kR}},
  };
  for (const auto& layout : layouts) {
    Bitmap picture;
    std::string error;
    // These are ASSERTs because the loops below index the expected pixels by the decoded size; a
    // wrong size would read past the list.
    ASSERT_TRUE(decode_bmp(bmp_file(layout.content), "T.BMP", picture, error)) << layout.what << ": " << error;
    ASSERT_EQ(picture.width(), layout.width) << layout.what;
    ASSERT_EQ(picture.width() * picture.height(), int(layout.top_down.size())) << layout.what;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(picture.at(x, y), 0xFF000000u | layout.top_down[std::size_t(y) * layout.width + x])
            << layout.what << " at " << x << "," << y;
  }
}

TEST(ImageIO, BrokenBmpFilesGiveTheFileAndTheFault) {
  // Two 24-bit pixels are 6 bytes, padded to 8, so three rows make 24 bytes and the file has 78.
  const Bytes good = bmp_file({2, 3, 24, 0, {}, {}, Bytes(24, 0x40)});
  // Returns a copy of the good file with n bytes overwritten, lowest first. The offsets used are
  // those of the BMP headers: 10 is where the pixels start, 14 the header size, 18 the width, 22
  // the height, 28 the bits per pixel and 30 the compression.
  const auto changed = [&](std::size_t at, std::uint32_t value, int n) {
    Bytes b = good;
    for (int i = 0; i < n; ++i) b[at + i] = std::uint8_t(value >> (8 * i));
    return b;
  };
  struct Case {
    Bytes bytes;
    std::string error;
  };
  // Rows in the messages count in stored order. Cutting 10 bytes leaves 14 of the 24: row 0 has
  // its 8, row 1 only 6. A height of 0x80000000 has no positive int, so the message must give its
  // size, 2147483648, without overflowing.
  const Case cases[] = {
      {{}, "not a BMP file"},
      {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a BMP file"},
      {Bytes(good.begin(), good.begin() + 30), "truncated header"},
      {Bytes(good.begin(), good.end() - 10), "truncated at row 1"},
      {Bytes(good.begin(), good.begin() + 54), "truncated at row 0"},
      {changed(10, 0xFFFFFFF0u, 4), "truncated at row 0"},
      {changed(14, 20, 4), "unknown BMP header size 20"},
      {changed(18, 0, 4), "unusable picture size 0 x 3"},
      {changed(18, 0x80000000u, 4), "unusable picture size -2147483648 x 3"},
      {changed(22, 0x80000000u, 4), "unusable picture size 2 x 2147483648"},
      {changed(18, 100000, 4), "unusable picture size 100000 x 3"},
      {changed(28, 7, 2), "unsupported 7 bits per pixel"},
      {changed(30, 2, 4), "unsupported compression 2"},
      {changed(30, 1, 4), "unsupported compression 1"},  // run-length coding is for 8 bits only
      {bmp_file({2, 2, 8, 1, {kR}, {}, {2, 0, 0, 0, 2}}), "truncated at row 1"},
      {bmp_file({2, 2, 8, 0, {kR, kG}, {}, {}}), "truncated at row 0"},
      {bmp_file({1, 1, 32, 3, {}, {}, {}}), "truncated colour masks"},
  };
  for (const auto& c : cases) {
    // Starts as a picture of 1 x 1, which none of the broken files describes as its size except
    // the one without masks, so a decoder that resizes too early is caught.
    Bitmap picture(1, 1, colors::red);
    std::string error;
    EXPECT_FALSE(decode_bmp(c.bytes, "BMP\\MR_OBJ.BMP", picture, error)) << c.error;
    EXPECT_EQ(error, "BMP\\MR_OBJ.BMP: " + c.error);
    EXPECT_EQ(picture.width(), 1) << "a failed read leaves the picture alone";
  }
  Bytes cut_palette = bmp_file({2, 2, 8, 0, {kR, kG, kB}, {}, {}});
  // The palette takes bytes 54 to 66. Cutting at 60 leaves one and a half of its three colours.
  cut_palette.resize(60);
  std::string error;
  Bitmap picture;
  EXPECT_FALSE(decode_bmp(cut_palette, "P.BMP", picture, error));
  EXPECT_EQ(error, "P.BMP: truncated palette");
}

TEST(ImageIO, BmpRoundTripIsExactAndTheSameEveryTime) {
  const Bitmap original = gradient(5, 3);  // 15 bytes a row: padded to 16
  const Bytes bytes = encode_bmp(original);
  // A 54-byte header without a palette and three padded rows: 54 + 48 = 102 bytes.
  EXPECT_EQ(bytes.size(), 54u + 16 * 3);
  EXPECT_EQ(bytes, encode_bmp(original));
  Bitmap back;
  std::string error;
  ASSERT_TRUE(decode_bmp(bytes, "R.BMP", back, error)) << error;
  EXPECT_TRUE(back == original);
}

// JPEG blurs sharp edges, so the colours change slowly here. The channels stay between 0 and 252,
// 0 and 235, and 81 and 191, so no value wraps around and makes an edge.
Bitmap smooth_picture() {
  Bitmap b(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) b.set(x, y, Color{std::uint8_t(4 * x), std::uint8_t(5 * y), std::uint8_t(128 + x - y)}.pixel());
  return b;
}

TEST(ImageIO, JpegRoundTripStaysCloseToTheOriginal) {
  const Bitmap original = smooth_picture();
  const Bytes bytes = encode_jpeg(original);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, encode_jpeg(original));
  Bitmap back;
  std::string error;
  // Goes through decode_image, which has to find out from the bytes that this is a JPEG.
  ASSERT_TRUE(decode_image(bytes, "P.JPG", back, error)) << error;
  ASSERT_EQ(back.width(), 64);
  ASSERT_EQ(back.height(), 48);
  long total = 0;
  int worst = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const Color a = original.color_at(x, y), b = back.color_at(x, y);
      // The differences are ints, so a channel that came back brighter gives a negative number and
      // not a wrapped one.
      for (const int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
        total += std::abs(d);
        worst = std::max(worst, std::abs(d));
      }
    }
  // The mean is taken over 64 x 48 x 3 = 9216 channel values. It limits the overall drift, while
  // the second check limits the single worst value.
  EXPECT_LT(double(total) / (64 * 48 * 3), 2.0);
  EXPECT_LT(worst, 20);
}

TEST(ImageIO, BrokenJpegFilesGiveAnError) {
  const Bytes good = encode_jpeg(smooth_picture());
  Bytes huge = good;
  // Two length bytes and the precision lie between the marker and the sizes, so the height is at i
  // + 5 and the width at i + 7, high byte first. 0xEA60 makes both 60000. The bound keeps i + 8
  // inside the file.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // the frame header: height and width follow the precision
      huge[i + 5] = huge[i + 7] = 0xEA;
      huge[i + 6] = huge[i + 8] = 0x60;
      break;
    }
  Bytes scrambled = good;
  // Replaces 60 bytes with a fixed pattern, so the damage is the same on every run. The good file
  // has to be longer than 260 bytes for this.
  for (std::size_t i = 200; i < 260; ++i) scrambled[i] = std::uint8_t(i * 37);
  struct Case {
    const char* what;
    Bytes bytes;
    // Only the start of the message is compared. Where that is just the file name, the length
    // check below still demands a reason after it.
    std::string error_start;
  };
  const Case cases[] = {
      {"empty", {}, "C.JPG: not a JPEG file"},
      {"only the start marker", {0xFF, 0xD8, 0xFF}, "C.JPG: "},
      {"cut in the header", Bytes(good.begin(), good.begin() + 100), "C.JPG: "},
      {"cut in the pixels", Bytes(good.begin(), good.begin() + good.size() / 2), "C.JPG: "},
      {"too large", huge, "C.JPG: unusable picture size"},
      {"scrambled", scrambled, "C.JPG: "},
  };
  for (const auto& c : cases) {
    Bitmap picture;
    std::string error;
    EXPECT_FALSE(decode_jpeg(c.bytes, "C.JPG", picture, error)) << c.what;
    // rfind from position 0 can only match at the very start, so this asks whether the message
    // begins with the expected text.
    EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << c.what << ": " << error;
    EXPECT_GT(error.size(), std::string("C.JPG: ").size()) << c.what;
  }
}

TEST(ImageIO, PngIsReadableByLibpngAndCarriesNoTime) {
  const Bitmap original = gradient(37, 11);
  const Bytes bytes = encode_png(original);
  EXPECT_EQ(bytes, encode_png(original));
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), std::begin("tIME"), std::end("tIME") - 1), bytes.end());
  png_image image{};
  // libpng's simplified reader refuses an image whose version is not set, so this comes before the
  // first call.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Reading the header fills in the file's own format; overwriting it here asks libpng to convert
  // to plain RGB. It must be done before the buffer is sized, since PNG_IMAGE_SIZE depends on the
  // format.
  image.format = PNG_FORMAT_RGB;
  ASSERT_EQ(image.width, 37u);
  ASSERT_EQ(image.height, 11u);
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which the offset 3 * (y * 37 + x) below relies
  // on.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 37; ++x) {
      const std::uint8_t* p = rgb.data() + 3 * (std::size_t(y) * 37 + x);
      EXPECT_EQ((Color{p[0], p[1], p[2]}), original.color_at(x, y));
    }
}

// The desktop icon's edges are soft: each pixel's opacity must survive.
TEST(ImageIO, PngWithAlphaKeepsEachPixelsOpacity) {
  // The loop puts a different opacity in the top byte of each pixel: x * 30 + y goes from 0 to 8 *
  // 30 + 4 = 244 and so fits in 8 bits. The first pixel is fully transparent, and its colour must
  // survive as well.
  Bitmap original = gradient(9, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) original.set(x, y, (original.at(x, y) & 0xFFFFFFu) | std::uint32_t(x * 30 + y) << 24);
  const Bytes bytes = encode_png_with_alpha(original);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Has to be asked before the next line replaces the file's own format with the one wanted for
  // reading.
  EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA);
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) {
      const std::uint8_t* p = rgba.data() + 4 * (std::size_t(y) * 9 + x);
      // libpng gives the bytes as red, green, blue, opacity; they are put together again as
      // 0xAARRGGBB, the order the bitmap keeps.
      EXPECT_EQ(std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2], original.at(x, y));
    }
}

TEST(ImageIO, LoadsFilesAndNamesTheOnesItCannotRead) {
  // The process number keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("thalvane-imageio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const Bitmap original = gradient(4, 4);
  for (const auto& [file, bytes] : {std::pair{"a.bmp", encode_bmp(original)}, {"b.jpg", encode_jpeg(original)}}) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load_image opens the file.
    std::ofstream(folder / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Bitmap picture;
    std::string error;
    EXPECT_TRUE(load_image(folder / file, "", picture, error)) << error;
    EXPECT_EQ(picture.width(), 4);
  }
  std::ofstream(folder / "c.txt") << "hello";
  Bitmap picture;
  std::string error;
  // The name given here, and not the path on disk, must stand in the message.
  EXPECT_FALSE(load_image(folder / "c.txt", "BMP\\C.BMP", picture, error));
  EXPECT_EQ(error, "BMP\\C.BMP: neither a BMP nor a JPEG file");
  EXPECT_FALSE(load_image(folder / "missing.bmp", "", picture, error));
  EXPECT_NE(error.find("missing.bmp"), std::string::npos) << error;
  // The checks above are all EXPECTs, so a failed one still reaches this line and the folder is
  // removed.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace thalvane::platform
