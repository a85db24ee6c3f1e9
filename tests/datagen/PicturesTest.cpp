// The painted pictures in the data tree: every picture a screen asks for is
// there, in its format and at the size its screen draws; the transparent
// emblem and logo have no pale fringe; painting is repeatable to the byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GeneratedTree.h"
#include "datagen/pictures/Pictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen::scene {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

std::vector<std::uint8_t> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Expected {
  std::string path;
  int width, height;
};

// What the screens draw, at the sizes they are laid out for.
std::vector<Expected> screen_files() {
  std::vector<Expected> v = {
      {"BMP/MENI/uvod.bmp", 800, 600},    {"BMP/MENI/ZNAK.BMP", 180, 130},       {"BMP/MENI/LOGO.BMP", 180, 64},
      {"BMP/MENI/sareni.JPG", 800, 600},  {"BMP/MENI/TIRP.BMP", 798, 598},       {"BMP/MENI/KRATKITIRP.BMP", 799, 252},
      {"BMP/MENI/GOTOVnos.BMP", 800, 600}, {"BMP/MENI/GOTOVUSA.JPG", 800, 600},  {"BMP/MENI/GOTOVSCHAR.JPG", 800, 600},
      {"BMP/MENI/GOTOVENG.JPG", 800, 600}, {"BMP/MENI/GOTOVJAPAN.JPG", 800, 600}, {"BMP/MENI/AVIO.JPG", 346, 240},
      {"BMP/MENI/LUKA.JPG", 346, 240},    {"BMP/MENI/LUKAPC.JPG", 346, 240},     {"BMP/MENI/PORUKA.JPG", 346, 240},
      {"BMP/MENI/HQ.BMP", 800, 600},      {"BMP/MENI/GOTOVHOOD.BMP", 800, 600},  {"BMP/MENI/LEX.JPG", 800, 600},
      {"BMP/MENI/POBusa.JPG", 800, 600},  {"BMP/MENI/POBnem.JPG", 800, 600},     {"BMP/MENI/POBeng.JPG", 800, 600},
      {"BMP/MENI/POBjap.JPG", 800, 600},  {"BMP/MENI/PORAZ.JPG", 800, 600},      {"BMP/1/KIM.JPG", 248, 60},
      {"BMP/1/SPR.JPG", 248, 60},         {"BMP/1/NIM.JPG", 248, 60},
  };
  // Every picture code the picture screen can ask for.
  for (const char* code : {"U100", "U101", "U102", "U103", "U105", "U106", "U108", "U110", "U111", "U112", "U113",
                           "U116", "U117", "U118", "U119", "U120", "U121", "U122", "U123", "U124", "G101", "G102",
                           "G103", "G104", "G105", "G106", "G107", "G108", "G109", "G110", "G112", "G113", "G114",
                           "G115", "G116", "E101", "E102", "E103", "E104", "E105", "E106", "E107", "E108", "E109",
                           "E110", "E111", "E112", "J101", "J103", "J105", "J106", "J108", "J109", "J112"})
    v.push_back({std::string("BMP/1/") + code + ".JPG", kMissionPictureWidth, kMissionPictureHeight});
  return v;
}

bool is_jpeg_name(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".JPG"; }

TEST(Pictures, EveryScreenPictureIsInTheTreeInItsFormatAndSize) {
  for (const Expected& e : screen_files()) {
    SCOPED_TRACE(e.path);
    const auto bytes = read_file(generated_data_tree() / e.path);
    ASSERT_GT(bytes.size(), 2u) << "missing";
    Bitmap picture;
    std::string error;
    const bool decoded = is_jpeg_name(e.path) ? platform::decode_jpeg(bytes, e.path, picture, error)
                                              : platform::decode_bmp(bytes, e.path, picture, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(picture.width(), e.width);
    EXPECT_EQ(picture.height(), e.height);
  }
}

TEST(Pictures, TheTablesMakeNoOtherPictures) {
  std::vector<std::string> expected, made;
  for (const Expected& e : screen_files()) expected.push_back(e.path);
  for (const PaintedPicture& p : painted_pictures()) made.push_back(p.file.path);
  std::sort(expected.begin(), expected.end());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, expected);
}

// A picture drawn with transparency keeps its outline dark: a pale pixel
// next to the transparent white would show as a fringe on a dark screen.
TEST(Pictures, TransparentPicturesHaveAKeyCornerAndNoPaleFringe) {
  for (const auto& [picture, name] : {std::pair{paint_emblem(), "emblem"}, std::pair{paint_logo(), "logo"}}) {
    SCOPED_TRACE(name);
    const platform::Color key = platform::default_transparent_color(picture);
    ASSERT_EQ(key, platform::colors::white);
    int drawn = 0, pale_edges = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const platform::Color c = picture.color_at(x, y);
        if (c == key) continue;
        ++drawn;
        const bool edge = (x > 0 && picture.color_at(x - 1, y) == key) || (x + 1 < picture.width() && picture.color_at(x + 1, y) == key) ||
                          (y > 0 && picture.color_at(x, y - 1) == key) || (y + 1 < picture.height() && picture.color_at(x, y + 1) == key);
        if (edge && c.r + c.g + c.b > 3 * 100) ++pale_edges;
      }
    EXPECT_GT(drawn, picture.width() * picture.height() / 4);
    EXPECT_EQ(pale_edges, 0);
  }
}

// The same picture comes out of every painting, and of every build, the
// same to the byte: the tree the build wrote equals a fresh painting.
TEST(Pictures, PaintingIsRepeatableToTheByte) {
  const auto jobs = painted_pictures();
  for (const char* path : {"BMP/MENI/ZNAK.BMP", "BMP/MENI/sareni.JPG", "BMP/1/G105.JPG"}) {
    SCOPED_TRACE(path);
    const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const PaintedPicture& p) { return p.file.path == path; });
    ASSERT_NE(job, jobs.end());
    const auto first = encode_picture(job->paint(), job->file.format);
    EXPECT_EQ(encode_picture(job->paint(), job->file.format), first);
    EXPECT_EQ(read_file(generated_data_tree() / path), first);
  }
}

TEST(Pictures, APictureOfTheWrongSizeStopsTheWriting) {
  const fs::path dir = fs::temp_directory_path() / "thalvane-pictures-test";
  fs::remove_all(dir);
  const DataTree tree(dir);
  const std::vector<PaintedPicture> jobs = {{{"BMP/A.BMP", 4, 4, PictureFormat::bmp}, [] { return Bitmap(4, 4); }},
                                            {{"BMP/B.JPG", 4, 4, PictureFormat::jpeg}, [] { return Bitmap(2, 3); }}};
  try {
    write_pictures(tree, jobs);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("BMP/B.JPG"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(dir / "BMP/B.JPG"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace thalvane::datagen::scene
